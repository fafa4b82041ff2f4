#pragma once
// The booted game with the shipped tutorials on the main, pre-match and post-match screens: the prepared
// player of the main-screen tests (consent, terms, trusted clock, profile edited before "main" is first
// shown), plus readers for the live sequences, their "ftueStep" reports and the completions saved in the
// profile file.
//
//     class FriendIntroTest : public ScreenTutorialsFixture {};
//     TEST_F(FriendIntroTest, ...) {
//         ASSERT_TRUE(BootToMain(AtLevel(1)));
//         ASSERT_TRUE(RunUntilStep("friendIntro", 1));
//     }
#include <functional>
#include <string>
#include <vector>

#include "profile/Profile.h"
#include "screens/MainScreen.h"
#include "tests/screens/MainScreenFixture.h"
#include "tutorials/TutorialManager.h"
#include "tutorials/TutorialSequence.h"
#include "tutorials/TutorialVisual.h"

namespace TutorialsTest {

class ScreenTutorialsFixture : public ScreensTest::MainScreenFixture {
protected:
    using State = Corvane::TutorialSequence::State;

    // A profile preparation that sets the player's level (and whatever `more` adds).
    static std::function<void(Corvane::Profile&)> AtLevel(int level, std::function<void(Corvane::Profile&)> more = {}) {
        return [level, more](Corvane::Profile& profile) {
            profile.player().SetLevel(level);
            if (more) more(profile);
        };
    }

    // As BootToMain, but shows `screen` (as a fresh history) after the preparation, without the main screen.
    bool BootToScreen(const std::string& screen, const std::function<void(Corvane::Profile&)>& prepare) {
        if (screen == "main") return BootToMain(prepare);
        if (!BootPrepared(prepare)) return false;
        Corvane::ScreenManager::instance->SetScreen(screen, Corvane::Params(), true);
        Step();
        return CurrentScreen() == screen;
    }

    static Corvane::TutorialSequence* Sequence(const std::string& id) {
        Corvane::TutorialManager* manager = Corvane::TutorialManager::instance.get();
        return manager ? manager->GetSequence(id) : nullptr;
    }
    static Corvane::MainScreen* Main() { return ScreenOf<Corvane::MainScreen>("main"); }

    // Whether the sequence is in STEP with `index` current.
    static bool InStep(const std::string& id, int index) {
        const Corvane::TutorialSequence* sequence = Sequence(id);
        return sequence && sequence->state() == State::STEP && sequence->currentStep() == index;
    }
    // Steps until the sequence shows step `index`; the seconds it took, or a negative number when it did not
    // within `seconds`.
    double RunUntilStep(const std::string& id, int index, double seconds = 5.0) {
        const double frame = runtime().options().frameTime;
        for (int i = 0; i * frame <= seconds; ++i) {
            if (InStep(id, index)) return i * frame;
            Step();
        }
        return -1.0;
    }
    bool RunUntilDone(const std::string& id, double seconds = 5.0) {
        return RunUntil([&] { return Sequence(id) && Sequence(id)->state() == State::DONE; }, seconds);
    }
    // The visuals of the current step that rest visible or are on their way.
    static bool StepVisualsShown(const std::string& id) {
        const Corvane::TutorialSequence* sequence = Sequence(id);
        const Corvane::TutorialStep* step = sequence ? sequence->currentStepObject() : nullptr;
        if (!step || step->visuals().empty() || !step->node().activeInHierarchy()) return false;
        for (const Corvane::TutorialVisual* visual : step->visuals())
            if (!visual->visible()) return false;
        return true;
    }
    static bool Blocks(const std::string& id) {
        const Corvane::TutorialSequence* sequence = Sequence(id);
        return sequence && sequence->background() && sequence->background()->node().activeInHierarchy() &&
               sequence->background()->blockClicks();
    }
    static bool Dims(const std::string& id) {
        const Corvane::TutorialSequence* sequence = Sequence(id);
        return sequence && sequence->background() && sequence->background()->alphaTarget() > 0.5f;
    }

    // "ftueStep" reports as "<ftueSequenceName>: <ftueStepName>" in order.
    std::vector<std::string> StepReports() const {
        std::vector<std::string> out;
        for (const auto& report : Events("ftueStep")) {
            if (!report.parameters) continue;
            std::string sequence;
            std::string step;
            for (const auto& [key, value] : report.parameters->entries()) {
                const auto* text = std::get_if<std::string>(&value);
                if (!text) continue;
                if (key == "ftueSequenceName") sequence = *text;
                if (key == "ftueStepName") step = *text;
            }
            out.push_back(sequence + ": " + step);
        }
        return out;
    }
    // The ids saved as completed in the profile file.
    static std::vector<std::string> SavedCompleted() {
        std::vector<std::string> ids;
        const Corvane::Json completed = Saved("tutorials/completed");
        if (completed.is_array())
            for (const auto& id : completed)
                if (id.is_string()) ids.push_back(id.get<std::string>());
        return ids;
    }
    static bool SavedAsCompleted(const std::string& id) {
        for (const std::string& saved : SavedCompleted())
            if (saved == id) return true;
        return false;
    }
    // Taps the first active sequence's background where nothing is lifted (the screen's centre).
    static void TapBackground() {
        Engine::Vector2 centre;
        if (TestSupport::UiDriver::ScreenCentre("Tutorials", centre)) TestSupport::UiDriver::TapAt(centre);
    }
    // A tap where the node is, whatever covers it.
    static void TapOver(std::string_view path) {
        Engine::Vector2 point;
        if (TestSupport::UiDriver::ScreenCentre(path, point))
            TestSupport::UiDriver::TapAt(point);
        else
            ADD_FAILURE() << "no '" << path << "' on screen";
    }
};

}  // namespace TutorialsTest

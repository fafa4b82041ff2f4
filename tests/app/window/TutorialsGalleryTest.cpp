// The menu and post-match tutorials drawn in the window, step by step, as a player sees them. With
// $TESSAVALE_WINDOW_SHOTS set, every picture is kept there as "<sequence id>-<step index>" (docs/tutorials/
// holds the pictures of the game). Steps without visuals (the settling steps) show the bare screen and are
// not kept.
#include <functional>
#include <string>
#include <vector>

#include "boot/BootTrace.h"
#include "boot/GameComponents.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/BuildSettings.h"
#include "foundation/OnlineTimeManager.h"
#include "match/Level.h"
#include "profile/Profile.h"
#include "profile/ProgressGateManager.h"
#include "tests/app/window/WindowTestFixture.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TimeServiceReply.h"
#include "tests/support/UiDriver.h"
#include "tutorials/TutorialManager.h"
#include "tutorials/TutorialSequence.h"
#include "ui/navigation/ScreenManager.h"

namespace WindowTests {
namespace {

using Corvane::ProgressGate;
using Corvane::ProgressGateManager;
using State = Corvane::TutorialSequence::State;

// Boots the real game once per case, puts the profile into the state that case needs, opens its
// screen and walks one tutorial sequence step by step. For each step the test waits until the
// sequence reports it as current, lets it settle, captures the window and then taps its way on as
// the case's list of ways says. The case's id ties it all together: it finds the sequence, names
// the pictures and names the test.
struct GalleryCase {
    const char* id;
    const char* screen;
    int level;
    // Runs once the level is set and before the screen opens, so whatever it changes is in place
    // when the screen appears. Empty when the level alone is enough.
    std::function<void(Corvane::Profile&)> prepare;
    // How the player gets past each step, by index ("" for a tap on the dim).
    std::vector<std::string> ways;
};

class TutorialsGalleryTest : public WindowTest, public ::testing::WithParamInterface<GalleryCase> {
protected:
    // Goes through the manager's static instance, so it can be called only once the game has
    // booted.
    Corvane::TutorialSequence* Sequence() const {
        return Corvane::TutorialManager::instance->GetSequence(GetParam().id);
    }
    // Steps frames until the sequence stands on step `index`, for at most 600 frames, which is 10
    // seconds at 1/60 s each.
    bool RunUntilShown(int index) {
        for (int frame = 0; frame < 600; ++frame) {
            const Corvane::TutorialSequence* sequence = Sequence();
            if (sequence->state() == State::STEP && sequence->currentStep() == index) return true;
            // A finished sequence, or one already past `index`, ends the wait at once. The step
            // was missed, and further frames would only delay the failure.
            if (sequence->state() == State::DONE || sequence->currentStep() > index) return false;
            Step(1);
        }
        return false;
    }
};

TEST_P(TutorialsGalleryTest, EachStepShowsOverItsScreen) {
    const GalleryCase& c = GetParam();
    // A trusted clock, for the free booster box.
    TestSupport::LoopbackServer timeServer;
    timeServer.Script("/",
                      TestSupport::LoopbackServer::Reply::With(TestSupport::TimeReply("2026-03-05 10:00:00.000000")));
    Engine::BuildSettings::Set(Corvane::OnlineTimeManager::HOST_SETTING, timeServer.Url(""));
    // Unsets the host on every way out, including the early return of a failed ASSERT. Being
    // declared after the server, it is destroyed before it, so the setting never outlives the
    // server it points to.
    struct HostReset {
        ~HostReset() { Engine::BuildSettings::Unset(Corvane::OnlineTimeManager::HOST_SETTING); }
    } hostReset;
    Corvane::BootTrace trace;
    Corvane::RegisterGameComponents();
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Boot"));
    // Up to 10 seconds for the boot to name its first screen; the loop stops at the first one.
    for (int frame = 0; frame < 600 && Corvane::BootTrace::CurrentScreen().empty(); ++frame) Step(1);
    Corvane::Profile& profile = Corvane::Profile::instance();
    profile.settings().general().SetConsent(Corvane::Consent::GRANTED);
    profile.player().SetTermsAccepted(true);
    ProgressGateManager::SetOpen(ProgressGate::MAIN_SCREEN, true);
    profile.player().SetLevel(c.level);
    if (c.prepare) c.prepare(profile);
    // Gives the clock up to 5 seconds to become ready before the screen opens.
    for (int frame = 0; frame < 300 && !Corvane::OnlineTimeManager::instance->ready(); ++frame) Step(1);
    Corvane::ScreenManager::instance->SetScreen(c.screen, Corvane::Params(), true);

    int kept = 0;
    // Starts at step 1, so step 0 is neither waited for nor captured, and the first entry of
    // `ways` is a placeholder that is never read.
    for (int index = 1; index < static_cast<int>(Sequence()->steps().size()); ++index) {
        ASSERT_TRUE(RunUntilShown(index)) << "step " << index;
        // 45 frames are 0.75 seconds.
        Step(45);  // the visuals have appeared and the hand taps
        const Engine::RgbaImage shot = Capture();
        if (!Sequence()->currentStepObject()->empty()) {
            Keep(shot, std::string(c.id) + "-" + std::to_string(index));
            ++kept;
        }
        // An index beyond the list counts as "", a tap on the dim.
        const std::string way = index < static_cast<int>(c.ways.size()) ? c.ways[index] : "";
        // "end" stops after this step's picture is taken, without tapping. With {"", "", "end"},
        // step 1 is tapped away and step 2 is the last one seen.
        if (way == "end") break;
        if (way.empty()) {
            Engine::Vector2 centre;
            ASSERT_TRUE(TestSupport::UiDriver::ScreenCentre("Tutorials", centre));
            TestSupport::UiDriver::TapAt(centre);
        } else {
            ASSERT_TRUE(TestSupport::UiDriver::Tap(way)) << way;
        }
    }
    // Fails a case whose steps all came without visuals, which would otherwise pass having shown
    // nothing.
    EXPECT_GT(kept, 0);
}

void BoostersOpen(Corvane::Profile& p) {
    ProgressGateManager::SetOpen(ProgressGate::BOOSTERS, true);
    ProgressGateManager::SetOpen(ProgressGate::PRE_MATCH, true);
    p.boosters().Add(Corvane::BoosterType::LIGHTNING_STORM, 3);
}

// The result is written straight into the level's statistics, with no match played. If no level is
// found, only the boosters are set up.
void Lost(Corvane::Profile& p) {
    BoostersOpen(p);
    if (auto* level = Engine::SceneManager::FindComponentOfType<Corvane::Level>(true))
        level->stats().result = Corvane::LevelResult::OPPONENT_WON;
}

void Streak(Corvane::Profile& p) {
    BoostersOpen(p);
    // Three wins in a row are what the rising star status takes.
    p.player().stats().currentWinStreak = 3;
    if (auto* level = Engine::SceneManager::FindComponentOfType<Corvane::Level>(true))
        level->stats().result = Corvane::LevelResult::PLAYER_WON;
}

// The last argument names each test after its id, so ids must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Sequences, TutorialsGalleryTest,
    ::testing::Values(GalleryCase{"friendIntro", "main", 1, {}, {"", "", "end"}},
                      GalleryCase{"finalMatch", "main", 7, BoostersOpen, {"", "", "end"}},
                      GalleryCase{"partingWords", "main", 8, BoostersOpen, {"", "", "", "end"}},
                      GalleryCase{
                          "boosterUnlocked",
                          "main",
                          2,
                          [](Corvane::Profile& p) { p.boosters().Add(Corvane::BoosterType::LIGHTNING_STORM, 3); },
                          {"", "end"}},
                      GalleryCase{"boosterSelection", "preMatch", 2, BoostersOpen, {"", "end"}},
                      GalleryCase{"zeroBoosters",
                                  "main",
                                  3,
                                  [](Corvane::Profile& p) {
                                      ProgressGateManager::SetOpen(ProgressGate::BOOSTERS, true);
                                      // Adding 0 leaves the booster unlocked with none in stock.
                                      p.boosters().Add(Corvane::BoosterType::LIGHTNING_STORM, 0);
                                  },
                                  {"", "end"}},
                      GalleryCase{"nicknameSelection", "main", 4, BoostersOpen, {"", "", "ChooseButton", "", "end"}},
                      GalleryCase{"avatarSelection", "main", 5, BoostersOpen, {"", "", "ChooseButton", "", "end"}},
                      GalleryCase{"freeBoosterBox",
                                  "main",
                                  6,
                                  [](Corvane::Profile& p) {
                                      BoostersOpen(p);
                                      ProgressGateManager::SetOpen(ProgressGate::FREE_BOOSTER_BOX, true);
                                  },
                                  {"", "end"}},
                      GalleryCase{"matchLost", "postMatch", 5, Lost, {"", "end"}},
                      GalleryCase{"risingStar", "postMatch", 5, Streak, {"", "end"}}),
    [](const auto& info) { return std::string(info.param.id); });

}  // namespace
}  // namespace WindowTests

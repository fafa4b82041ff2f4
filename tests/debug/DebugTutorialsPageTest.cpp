// The tutorials page on the booted game: the switches and the two buttons over the tutorial manager.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "debug/DebugToggleSwitchControl.h"
#include "debug/DebugTutorialsPopup.h"
#include "foundation/AnalyticsManager.h"
#include "foundation/Utils.h"
#include "profile/Profile.h"
#include "tests/debug/DebugPagesFixture.h"
#include "tests/support/RecordingAnalyticsLogger.h"
#include "tutorials/TutorialManager.h"
#include "tutorials/TutorialSequence.h"
#include "ui/navigation/ScreenManager.h"
#include "ui/widgets/ToggleSwitch.h"

namespace DebugTest {
namespace {

using Corvane::Profile;
using Corvane::TutorialManager;
using Corvane::TutorialSequence;

class DebugTutorialsPageTest : public DebugPagesFixture {
protected:
    // Steps frames until `done` holds, at most `seconds` of frames; whether it held.
    bool RunUntil(const std::function<bool()>& done, double seconds = 5.0) {
        const int frames = static_cast<int>(seconds / runtime().options().frameTime) + 1;
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
};

TEST_F(DebugTutorialsPageTest, MarkingAllCompleteRecordsEverySequenceAndIncompleteArmsThemAgain) {
    ASSERT_TRUE(BootUnlocked());
    TutorialManager& tutorials = *TutorialManager::instance;
    ASSERT_FALSE(tutorials.properties().empty());
    const std::string first = tutorials.properties().front().id;
    OpenPage<Corvane::DebugTutorialsPopup>();
    const std::string row = Corvane::Utils::ToTitleCase(first);
    ASSERT_NE(Row<Corvane::DebugToggleSwitchControl>(row), nullptr);

    ASSERT_TRUE(Tap("Mark All Complete"));
    for (const auto& entry : tutorials.properties())
        EXPECT_TRUE(Profile::instance().tutorials().IsCompleted(entry.id)) << entry.id;
    EXPECT_TRUE(Row<Corvane::DebugToggleSwitchControl>(row)->toggle()->isOn());
    EXPECT_TRUE((*SavedProfile())["tutorials"].dump().find(first) != std::string::npos);

    ASSERT_TRUE(Tap("Mark All Incomplete"));
    EXPECT_TRUE(Profile::instance().tutorials().completed().empty());
    EXPECT_FALSE(Row<Corvane::DebugToggleSwitchControl>(row)->toggle()->isOn());
    // A new instance waits for its trigger again.
    const TutorialSequence* again = tutorials.GetSequence(first);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->state(), TutorialSequence::State::WAITING_FOR_ACTIVATION);
}

TEST_F(DebugTutorialsPageTest, MarkingAllIncompleteRunsTheFriendIntroAgainOnTheMainScreenAtLevelOne) {
    ASSERT_TRUE(BootUnlocked());
    TutorialManager& tutorials = *TutorialManager::instance;
    ASSERT_TRUE(Profile::instance().tutorials().IsCompleted("friendIntro"));
    auto* analytics = Corvane::AnalyticsManager::instance->AddLogger<TestSupport::RecordingAnalyticsLogger>();
    ASSERT_NE(analytics, nullptr);
    Profile::instance().player().SetLevel(1);
    Corvane::ProgressGateManager::SetOpen(Corvane::ProgressGate::MAIN_SCREEN, true);

    OpenPage<Corvane::DebugTutorialsPopup>();
    ASSERT_TRUE(Tap("Mark All Incomplete"));
    ASSERT_FALSE(Profile::instance().tutorials().IsCompleted("friendIntro"));
    popups().Close();
    Corvane::ScreenManager::instance->SetScreen("main", Corvane::Params(), true);
    ASSERT_TRUE(RunUntil([&] {
        const TutorialSequence* sequence = tutorials.GetSequence("friendIntro");
        return sequence && sequence->state() == TutorialSequence::State::STEP;
    }));
    EXPECT_EQ(CurrentScreen(), "main");
    // Its speech is reported again (a player without boosters is also handed the zero-boosters lesson).
    std::vector<std::string> steps;
    for (const auto& report : analytics->reports()) {
        if (report.name != "ftueStep" || !report.parameters) continue;
        std::string sequence, step;
        for (const auto& [key, value] : report.parameters->entries()) {
            const auto* text = std::get_if<std::string>(&value);
            if (text && key == "ftueSequenceName") sequence = *text;
            if (text && key == "ftueStepName") step = *text;
        }
        if (sequence == "Friend Intro") steps.push_back(step);
    }
    EXPECT_EQ(steps, std::vector<std::string>{"00 Friend Intro"});
}

}  // namespace
}  // namespace DebugTest

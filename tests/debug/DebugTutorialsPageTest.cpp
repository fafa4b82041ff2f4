// The tutorials page on the booted game: the switches and the two buttons over the tutorial manager.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "debug/DebugToggleSwitchControl.h"
#include "debug/DebugTutorialsPopup.h"
#include "foundation/Utils.h"
#include "profile/Profile.h"
#include "tests/debug/DebugPagesFixture.h"
#include "tutorials/TutorialManager.h"
#include "tutorials/TutorialSequence.h"
#include "ui/widgets/ToggleSwitch.h"

namespace DebugTest {
namespace {

using Corvane::Profile;
using Corvane::TutorialManager;
using Corvane::TutorialSequence;

class DebugTutorialsPageTest : public DebugPagesFixture {};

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

}  // namespace
}  // namespace DebugTest

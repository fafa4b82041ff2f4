// The nickname and avatar tutorials on the booted game: the popup over the dim, the ways past it, the new
// avatar highlighted, and what the play step lets the player press.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/AvatarSelectionPopupElement.h"
#include "screens/PlayerAvatar.h"
#include "tests/tutorials/ScreenTutorialsFixture.h"
#include "tutorials/AvatarSelectionTutorial.h"
#include "ui/navigation/PopupManager.h"

namespace TutorialsTest {
namespace {

using TestSupport::UiDriver;

// Follows the nickname and avatar lessons from the intro speech through a popup and a feedback or
// highlight step to a last step on the main screen. ToPopupStep taps the intro away, then each
// test acts on the popup that PopupManager reports as current. Closing that popup is what moves a
// lesson on, after which a background tap leads to the last step. The nickname lesson is run for
// two ways of closing, while the avatar popup must resist Escape and a tap outside its window.
class IdentityTutorialsTest : public ScreenTutorialsFixture {
protected:
    // Taps the intro away and waits for the popup step.
    void ToPopupStep(const std::string& id) {
        ASSERT_GE(RunUntilStep(id, 1), 0.0);
        // Half a second must pass before the tap, because a speech ignores taps that come sooner.
        RunFor(0.5);
        TapBackground();
        ASSERT_GE(RunUntilStep(id, 2), 0.0);
    }
    // Meant for use while a popup is open: the tests check CurrentPopup() first and then
    // dereference the result.
    Corvane::Popup* Top() { return Corvane::PopupManager::instance->GetCurrentPopup(); }
};

struct NicknameCase {
    const char* name;
    // The button that closes the popup; both choices must lead to the same feedback step and the
    // same reports.
    const char* button;
};

class NicknamePopupTest : public IdentityTutorialsTest, public ::testing::WithParamInterface<NicknameCase> {};

TEST_P(NicknamePopupTest, ThePopupOverTheDimMovesOnWhenClosedWhateverTheChoice) {
    ASSERT_TRUE(BootToMain(AtLevel(4)));
    ToPopupStep("nicknameSelection");
    ASSERT_EQ(CurrentPopup(), "nicknameSelection");
    EXPECT_TRUE(Dims("nicknameSelection"));
    // The dim shows but must not block, since the player has to reach the popup's buttons. Step 3
    // blocks again because a tap on the background ends it.
    EXPECT_FALSE(Blocks("nicknameSelection"));
    EXPECT_TRUE(Sequence("nicknameSelection")->InSpotlight(&Top()->node()));
    RunFor(0.5);
    EXPECT_TRUE(InStep("nicknameSelection", 2));  // no tap on the dim leads on: the popup's closing does

    ASSERT_TRUE(UiDriver::Tap(GetParam().button));
    ASSERT_GE(RunUntilStep("nicknameSelection", 3, 1.0), 0.0);
    EXPECT_EQ(CurrentPopup(), "");
    // Found by name because the popup is no longer the current one, so Top() cannot supply it.
    EXPECT_FALSE(Sequence("nicknameSelection")->InSpotlight(UiDriver::Find("NicknameSelectionPopup")));
    EXPECT_TRUE(Dims("nicknameSelection"));
    EXPECT_TRUE(Blocks("nicknameSelection"));
    RunFor(0.5);
    TapBackground();
    // Checked straight after the tap, with no further frames run: this change of step has no
    // delay.
    ASSERT_TRUE(InStep("nicknameSelection", 4));
    EXPECT_FALSE(Dims("nicknameSelection"));
    // The play step of this lesson refuses the avatar button, unlike the last step of the avatar
    // lesson, which is completed by it.
    EXPECT_FALSE(Corvane::TutorialManager::instance->IsButtonAllowed("PlayerAvatar"));
    EXPECT_TRUE(Corvane::TutorialManager::instance->IsButtonAllowed("SettingsButton"));
    // Reports are numbered from 00 at step 1, so step 4 is reported as 03; the starting step 0
    // leaves none.
    EXPECT_EQ(StepReports(),
              (std::vector<std::string>{
                  "Nickname Selection: 00 Nickname Intro", "Nickname Selection: 01 Nickname Selection Popup",
                  "Nickname Selection: 02 Nickname Feedback", "Nickname Selection: 03 Click On Play"}));
}

INSTANTIATE_TEST_SUITE_P(Closings, NicknamePopupTest,
                         ::testing::Values(NicknameCase{"Cancelled", "CloseButton"},
                                           NicknameCase{"Confirmed", "ChooseButton"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(IdentityTutorialsTest, TheAvatarPopupCannotBeClosedAndTheNewAvatarShowsBeforeItIsHighlighted) {
    ASSERT_TRUE(BootToMain(AtLevel(5)));
    auto* tutorial = dynamic_cast<Corvane::AvatarSelectionTutorial*>(Sequence("avatarSelection"));
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->triggerLevel(), 5);
    ToPopupStep("avatarSelection");
    ASSERT_EQ(CurrentPopup(), "avatarSelection");
    EXPECT_FALSE(UiDriver::IsShown("AvatarSelectionPopup/Window/CloseButton"));
    // Two ways of dismissing a popup are tried, then half a second is run so that a closing
    // started by either would show.
    ASSERT_TRUE(UiDriver::Key("Escape"));
    UiDriver::TapAt(Engine::Vector2(10.0f, 10.0f));  // the popups' dimmer, in a corner the window leaves free
    RunFor(0.5);
    EXPECT_EQ(CurrentPopup(), "avatarSelection");
    EXPECT_TRUE(InStep("avatarSelection", 2));

    // Another owned avatar, chosen.
    Corvane::AvatarSelectionPopupElement* other = nullptr;
    const std::string before = Corvane::Profile::instance().player().avatar();
    // Takes the first element that is owned and differs from the current avatar; choosing the
    // current one again could not show that the profile and the picture change.
    for (auto* element : Top()->node().GetComponentsInChildren<Corvane::AvatarSelectionPopupElement>(false))
        if (element->owned() && element->avatar().id != before) {
            other = element;
            break;
        }
    ASSERT_NE(other, nullptr);
    other->OnSelectClicked();
    // Read before the choice is confirmed, as the comparison below needs the picture of the old
    // avatar.
    const auto oldPicture = tutorial->playerAvatar()->avatar()->texture();
    ASSERT_TRUE(UiDriver::Tap("ChooseButton"));
    ASSERT_EQ(Corvane::Profile::instance().player().avatar(), other->avatar().id);
    // The main screen's picture changes as the popup step is left, before the highlight step shows.
    EXPECT_NE(tutorial->playerAvatar()->avatar()->texture(), oldPicture);
    // The picture must already be new while the highlight step is still pending, so that the old
    // avatar is not what gets highlighted.
    EXPECT_FALSE(InStep("avatarSelection", 3));
    ASSERT_GE(RunUntilStep("avatarSelection", 3, 1.0), 0.0);
    EXPECT_TRUE(tutorial->InSpotlight(&tutorial->playerAvatar()->node()));
    EXPECT_TRUE(Blocks("avatarSelection"));

    RunFor(0.5);
    TapBackground();
    ASSERT_TRUE(InStep("avatarSelection", 4));
    EXPECT_FALSE(tutorial->InSpotlight(&tutorial->playerAvatar()->node()));
    for (const char* button : {"PlayButton", "SettingsButton", "PlayerAvatar", "BonusFTUEButton"})
        EXPECT_TRUE(Corvane::TutorialManager::instance->IsButtonAllowed(button)) << button;

    ASSERT_TRUE(UiDriver::Tap("PlayerAvatar"));
    ASSERT_TRUE(RunUntilDone("avatarSelection", 0.5));
    EXPECT_TRUE(SavedAsCompleted("avatarSelection"));
    // The tap that ends the lesson also keeps its normal effect of leaving the main screen.
    EXPECT_NE(CurrentScreen(), "main");
}

}  // namespace
}  // namespace TutorialsTest

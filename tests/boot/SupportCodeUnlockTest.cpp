// The whole game's debug lock behind the settings: the player's own code typed into the support code
// popup opens it, and only then does the settings' hidden debug button open the debug menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "debug/Cheats.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "profile/Profile.h"
#include "tests/support/GameFixture.h"
#include "tests/support/UiDriver.h"
#include "ui/navigation/PopupManager.h"

namespace {

using TestSupport::UiDriver;

class SupportCodeUnlockTest : public TestSupport::GameFixture {
protected:
    void TearDown() override {
        Engine::TouchScreenKeyboard::SetSupported(std::nullopt);
        GameFixture::TearDown();
    }
    static std::string CurrentPopup() { return Corvane::PopupManager::instance->currentPopupName(); }
};

TEST_F(SupportCodeUnlockTest, ThePlayersOwnCodeOpensTheLockAndThenTheDebugButtonOpensTheMenu) {
    ASSERT_TRUE(game().Boot());
    Corvane::Profile::instance().settings().general().SetConsent(Corvane::Consent::GRANTED);
    Corvane::Profile::instance().player().SetTermsAccepted(true);
    Engine::TouchScreenKeyboard::SetSupported(false);
    Step(3);
    ASSERT_FALSE(Corvane::Cheats::unlocked());
    Corvane::PopupManager::instance->Show("settings");
    RunFor(0.6);
    ASSERT_TRUE(UiDriver::Tap("DebugButton"));
    EXPECT_EQ(CurrentPopup(), "settings");  // shut: nothing

    ASSERT_TRUE(UiDriver::Tap("SupportCodeButton"));
    RunFor(0.6);
    std::string code = Corvane::Cheats::GetUnlockCode("", true);
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char ch) { return std::toupper(ch); });
    ASSERT_TRUE(UiDriver::Type("SupportCodeInput", " " + code + " "));  // as a player might type it
    ASSERT_TRUE(UiDriver::Tap("RedeemButton"));
    EXPECT_TRUE(Corvane::Cheats::unlocked());
    EXPECT_EQ(CurrentPopup(), "userSupportFeedback");
    ASSERT_TRUE(UiDriver::Tap("userSupportFeedback/Window/ConfirmButton"));
    EXPECT_EQ(CurrentPopup(), "settings");
    RunFor(0.6);
    ASSERT_TRUE(UiDriver::Tap("DebugButton"));
    EXPECT_EQ(CurrentPopup(), "debug");
}

}  // namespace

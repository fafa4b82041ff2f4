// The general page's frame-rate meter and link, and the progress-gates page, on the booted game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "debug/DebugFpsMeter.h"
#include "debug/DebugGeneralPopup.h"
#include "debug/DebugProgressGatesPopup.h"
#include "debug/DebugToggleSwitchControl.h"
#include "engine/core/SceneManager.h"
#include "profile/Profile.h"
#include "profile/ProgressGateManager.h"
#include "services/attribution/DeepLinkManager.h"
#include "tests/debug/DebugPagesFixture.h"
#include "ui/widgets/ToggleSwitch.h"

namespace DebugTest {
namespace {

using Corvane::ProgressGate;
using Corvane::ProgressGateManager;
using TestSupport::UiDriver;

// Checks what two debug pages leave behind in the running game, beyond their own rows. The
// frame-rate meter is a node at the top of the scene that the general page switches on and off, so
// it has to survive the page and be found again by the next one. The gates page changes many gates
// with one tap, and the test follows the announcements, the saves and the effect on the next
// start.
class DebugGeneralPageTest : public DebugPagesFixture {
protected:
    // Counts the root nodes that have a meter at or below them, so two meters under one root would
    // count as one.
    static int Meters() {
        int count = 0;
        for (Engine::Node* root : Engine::SceneManager::GetActiveScene()->roots())
            if (root->GetComponentInChildren<Corvane::DebugFpsMeter>(true)) ++count;
        return count;
    }
};

TEST_F(DebugGeneralPageTest, OneFrameRateMeterOutlivesTheMenuAndIsSwitchedOffAgain) {
    ASSERT_TRUE(BootUnlocked());
    OpenPage<Corvane::DebugGeneralPopup>();
    ASSERT_TRUE(Tap("FPS Meter/Toggle"));
    RunFor(1.0);
    // This pointer is used again after the page has closed, which works only because the node does
    // not belong to the page.
    Engine::Node* meter = Corvane::DebugGeneralPopup::fpsMeter();
    ASSERT_NE(meter, nullptr);
    EXPECT_TRUE(meter->activeInHierarchy());
    EXPECT_EQ(meter->parent(), nullptr);  // at the top of the scene, not under the page
    EXPECT_EQ(meter->GetComponentInChildren<Corvane::DebugFpsMeter>()->framesPerSecond(), 60);

    ASSERT_TRUE(UiDriver::Tap("CloseButton"));
    RunFor(1.0);
    EXPECT_EQ(CurrentPopup(), "");
    EXPECT_TRUE(meter->activeInHierarchy());

    OpenPage<Corvane::DebugGeneralPopup>();
    // A newly opened page has to show the switch as on, so its state comes from the living meter
    // and not from the page that was closed.
    EXPECT_TRUE(Row<Corvane::DebugToggleSwitchControl>("FPS Meter")->toggle()->isOn());
    ASSERT_TRUE(Tap("FPS Meter/Toggle"));
    RunFor(1.0);
    // Switching off keeps the same node and only makes it inactive. Switching on again must reuse
    // it: a second meter would make the count below 2.
    EXPECT_EQ(Corvane::DebugGeneralPopup::fpsMeter(), meter);
    EXPECT_FALSE(meter->activeSelf());
    ASSERT_TRUE(Tap("FPS Meter/Toggle"));
    RunFor(1.0);
    EXPECT_EQ(Meters(), 1);
}

TEST_F(DebugGeneralPageTest, TheLinkShowsWithoutItsSchemeOrAsADash) {
    ASSERT_TRUE(BootUnlocked());
    EXPECT_EQ(Corvane::DebugGeneralPopup::FormatLink(), "-");
    Corvane::DeepLinkManager::instance->url = "https://play.example.com/invite?c=42";
    EXPECT_EQ(Corvane::DebugGeneralPopup::FormatLink(), "play.example.com/invite?c=42");
    OpenPage<Corvane::DebugGeneralPopup>();
    EXPECT_EQ(UiDriver::TextOf("Link/Value"), "play.example.com/invite?c=42");
    EXPECT_EQ(UiDriver::TextOf("Debug Build/Value"), "False");
}

class DebugProgressGatesPageTest : public DebugPagesFixture {};

TEST_F(DebugProgressGatesPageTest, ResetClosesEveryGateOnceAndTheNextStartGoesIntoAMatch) {
    ASSERT_TRUE(BootUnlocked());
    OpenPage<Corvane::DebugProgressGatesPopup>();
    EXPECT_EQ(RowTitles(),
              (std::vector<std::string>{"Reset", "Open All", "Main Screen", "Pre Match", "Match Start Ui",
                                        "Round Feedback", "Turn Feedback", "Boosters", "Bonus Items", "Combo",
                                        "Free Booster Box", "Emotes", "Bonus Ftue", "Daily Tasks"}));
    ASSERT_TRUE(Tap("Open All"));
    // All gates are open at this point, so Reset has a change to announce for each of the twelve.
    std::vector<ProgressGate> announced;
    int savesBefore = saves();
    {
        // The block ends the subscription right after the tap, so the list holds only what Reset
        // announced.
        Engine::Subscription heard = ProgressGateManager::OnProgressGateChanged.Subscribe(
            nullptr, [&](ProgressGate gate) { announced.push_back(gate); });
        ASSERT_TRUE(Tap("Reset"));
    }
    ASSERT_EQ(announced.size(), 12u);
    // The announcement at position i must carry the gate whose value is i, so the third one has
    // value 2. This proves the order and rules out duplicates.
    for (std::size_t i = 0; i < announced.size(); ++i) EXPECT_EQ(static_cast<int>(announced[i]), static_cast<int>(i));
    EXPECT_EQ(saves() - savesBefore, 12);
    EXPECT_FALSE(Row<Corvane::DebugToggleSwitchControl>("Main Screen")->toggle()->isOn());

    const auto next = Restart();
    for (int i = 0; i < 120 && TestSupport::Game::CurrentScreen() != "match"; ++i) next->Step();
    // Checked again because the loop above also ends after 120 frames without a match.
    EXPECT_EQ(TestSupport::Game::CurrentScreen(), "match");
}

}  // namespace
}  // namespace DebugTest

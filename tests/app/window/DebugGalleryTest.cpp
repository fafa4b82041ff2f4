// The debug menu drawn in the window: its main page, and a page with one row of every kind. With
// $TESSAVALE_WINDOW_SHOTS set, the pictures are kept there (docs/debug/ holds them).
#include <memory>
#include <string>

#include "boot/BootTrace.h"
#include "boot/GameComponents.h"
#include "debug/Cheats.h"
#include "debug/DebugButtonControl.h"
#include "debug/DebugColorControl.h"
#include "debug/DebugDateTimeControl.h"
#include "debug/DebugFloatSliderControl.h"
#include "debug/DebugHeaderControl.h"
#include "debug/DebugIntSliderControl.h"
#include "debug/DebugLabelControl.h"
#include "debug/DebugPopupBase.h"
#include "debug/DebugRadioButtonsControl.h"
#include "debug/DebugRangeSliderControl.h"
#include "debug/DebugSpacerControl.h"
#include "debug/DebugTextInputControl.h"
#include "debug/DebugTimeSpanControl.h"
#include "debug/DebugToggleGroupControl.h"
#include "debug/DebugToggleSwitchControl.h"
#include "debug/DebugValueControl.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/ScrollRect.h"
#include "profile/Profile.h"
#include "tests/app/window/WindowTestFixture.h"
#include "ui/navigation/PopupManager.h"

namespace WindowTests {
namespace {

using namespace Corvane;

// Boots the game in the window, opens either the debug menu or a page built here, and checks
// chosen pixels of the captured frames. Boot() carries the scene to its first named screen and
// settles the profile before the cheats are unlocked, and a test opens its popup only after that.
// EveryRowPage feeds its rows from its own fields or from constants, so the pictures don't depend
// on profile values. Each picture follows the same path: show or scroll, step some frames,
// capture, keep, then test pixels.
const Rgb WINDOW{17, 17, 19};  // the menu's own background, #111113

// One row of every kind, on values of its own.
class EveryRowPage final : public DebugPopupBase {
public:
    std::string title() const override { return "Every Row"; }
    void CreateControls(Engine::Transform* parent) override {
        // Rows are created from top to bottom in three headed sections. The second test looks for
        // the switch at a fixed point, so a row added or removed above it calls for new
        // coordinates there.
        DebugSpacerControl::Create(parent);
        DebugHeaderControl::Create(parent, "Show and tap");
        DebugLabelControl::Create(
            parent, "Player id", [] { return std::string("k3v9-qw2m-7tah"); }, true, false);
        DebugLabelControl::Create(parent, "A caption under the values", DebugLabelControl::Style::CAPTION, false,
                                  false);
        DebugButtonControl::Create(
            parent, "Grant 100 coins", [] {}, false, false);
        DebugButtonControl::Create(
            parent, "Reset profile", [] {}, {}, DebugButtonControl::Style::CRITICAL, false, false);
        // The getter reads m_on, which starts true; the pixel check on the switch's green relies
        // on that start value.
        DebugToggleSwitchControl::Create(
            parent, "Sound effects", [this] { return m_on; }, [this](bool on) { m_on = on; }, false, false);
        DebugTextInputControl::Create(
            parent, "Nickname", "Type a name", [] { return std::string("Brightfox"); }, [](const std::string&) {},
            DebugTextInputControl::Style::NORMAL, false, true);
        DebugSpacerControl::Create(parent);
        DebugHeaderControl::Create(parent, "Choose");
        // Labels and values are paired by position, so both lists need the same length and order.
        // m_choice starts at 1, which stands for "Normal" here. The setter dereferences get<int>()
        // directly, which holds because the values offered are built from ints.
        DebugToggleGroupControl::Create(
            parent, {"Easy", "Normal", "Hard"}, {DebugData(0), DebugData(1), DebugData(2)},
            [this] { return DebugData(m_choice); }, [this](const DebugData& d) { m_choice = *d.get<int>(); }, true,
            false);
        // Shares m_choice with the toggle group above: the start value 1 means "B" here, and a
        // pick in either row changes what the other's getter returns.
        DebugRadioButtonsControl::Create(
            parent, "Segment", {"A", "B", "C"}, {DebugData(0), DebugData(1), DebugData(2)},
            [this] { return DebugData(m_choice); }, [this](const DebugData& d) { m_choice = *d.get<int>(); }, false,
            true);
        DebugSpacerControl::Create(parent);
        DebugHeaderControl::Create(parent, "Edit");
        DebugValueControl::Create(
            parent, "Coins", [this] { return m_coins; }, [this](int v) { m_coins = v; }, true, false);
        DebugIntSliderControl::Create(
            parent, "Trophies", [this] { return m_trophies; }, [this](int v) { m_trophies = v; }, 0, 500, 10, false,
            false);
        DebugFloatSliderControl::Create(
            parent, "Turn time", [this] { return m_time; }, [this](float v) { m_time = v; }, 0.0f, 60.0f, false, false);
        // One Vector2Int carries both ends of the range: {40, 120} lies inside the limits 9 and
        // 240.
        DebugRangeSliderControl::Create(
            parent, "Items per board", [this] { return m_range; }, [this](Engine::Vector2Int v) { m_range = v; }, 9,
            240, false, false);
        // A constant date and an empty setter keep this row the same in every picture, whatever
        // the day of the run.
        DebugDateTimeControl::Create(
            parent, "Sale ends", [] { return Engine::DateTime(2027, 3, 14, 18, 30, 0); },
            [](const Engine::DateTime&) {}, false, false);
        // Minus 90 minutes is a negative span of an hour and a half, so the row is drawn with a
        // signed value.
        DebugTimeSpanControl::Create(
            parent, "Clock offset", [] { return Engine::TimeSpan::FromMinutes(-90); }, [](const Engine::TimeSpan&) {},
            {}, false, false);
        DebugColorControl::Create(
            parent, "Highlight",
            [] {
                return Engine::Color32{255, 159, 10, 255};
            },
            [](const Engine::Color32&) {}, false, true);
    }

private:
    // The rows' lambdas capture `this` and read these fields later, so the page has to outlive its
    // rows.
    bool m_on = true;
    int m_choice = 1;
    int m_coins = 1250;
    int m_trophies = 320;
    float m_time = 25.0f;
    Engine::Vector2Int m_range{40, 120};
};

class DebugGalleryTest : public WindowTest {
protected:
    // Boots in the window with the lock open and nothing else to show.
    void Boot() {
        // Components are registered before the scene loads, so that the scene can find them by
        // then.
        RegisterGameComponents();
        ASSERT_TRUE(Engine::SceneManager::LoadScene("Boot"));
        // Stops at the first frame with a named screen. The cap of 600 frames turns a stuck boot
        // into a failed assertion below instead of an endless loop.
        for (int frame = 0; frame < 600 && BootTrace::CurrentScreen().empty(); ++frame) Step(1);
        ASSERT_FALSE(BootTrace::CurrentScreen().empty());
        Profile::instance().settings().general().SetConsent(Consent::GRANTED);
        Profile::instance().player().SetTermsAccepted(true);
        Step(5);
        Cheats::SetUnlocked(true);
    }
};

TEST_F(DebugGalleryTest, TheMainPageListsItsEntriesInFourCards) {
    BootTrace trace;
    // A fatal assertion inside Boot() returns only from Boot(); this wrapper ends the test as
    // well, before PopupManager is used.
    ASSERT_NO_FATAL_FAILURE(Boot());
    PopupManager::instance->Show("debug", {}, Params(), false);
    Step(60);
    ASSERT_EQ(PopupManager::instance->currentPopupName(), "debug");
    const Engine::RgbaImage shot = Capture();
    Keep(shot, "debug");
    // Screen points count from the bottom-left corner, so a larger y is higher up. The last
    // argument is the colour tolerance.
    EXPECT_TRUE(PixelIs(shot, 45, 320, WINDOW, 3));          // the menu's background beside the cards
    EXPECT_TRUE(PixelIs(shot, 67, 497, {94, 92, 230}, 12));  // the first entry's indigo icon square
}

TEST_F(DebugGalleryTest, APageShowsOneRowOfEveryKind) {
    BootTrace trace;
    ASSERT_NO_FATAL_FAILURE(Boot());
    // Held by shared_ptr: the test keeps its own reference to the end while the popup receives the
    // page under the "content" parameter.
    auto page = std::make_shared<EveryRowPage>();
    PopupManager::instance->Show("debugEntry", {}, "content", DebugPopupBase::Content(page));
    Step(60);
    ASSERT_EQ(PopupManager::instance->currentPopupName(), "debugEntry");
    const Engine::RgbaImage shot = Capture();
    Keep(shot, "debugEveryRow");
    EXPECT_TRUE(PixelIs(shot, 45, 320, WINDOW, 3));
    EXPECT_TRUE(PixelIs(shot, 264, 364, {50, 215, 75}, 40));  // the switch, on

    // Scrolled to the end: the value editors.
    auto* scroll = PopupManager::instance->GetPopup("debugEntry")->node().GetComponentInChildren<Engine::ScrollRect>();
    // Fatal, because the pointer is dereferenced on the next line.
    ASSERT_NE(scroll, nullptr);
    // Zero is the bottom end of the vertical scroll range and one is the top.
    scroll->SetVerticalNormalizedPosition(0.0f);
    Step(10);
    const Engine::RgbaImage editors = Capture();
    Keep(editors, "debugEveryRowEditors");
    // This point lies beside the cards, so it shows the same background at either end of the
    // scroll.
    EXPECT_TRUE(PixelIs(editors, 45, 320, WINDOW, 3));
}

}  // namespace
}  // namespace WindowTests

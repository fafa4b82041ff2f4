// The extra gestures of buttons: a long press that fires once while the finger is down, quick taps counted
// by their gaps, and a repeating button whose schedule runs on the monotonic clock.
#include <vector>

#include <gtest/gtest.h>

#include "engine/time/DateTime.h"
#include "engine/time/Time.h"
#include "tests/ui/WidgetTestFixture.h"
#include "ui/widgets/LongPressDetector.h"
#include "ui/widgets/MultiTapDetector.h"
#include "ui/widgets/RepeatingButton.h"

namespace WidgetTests {
namespace {

class ButtonGestureTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        canvas = MakeCanvas("Canvas");
    }
    Engine::Node* canvas = nullptr;
    const Engine::Vector2 centre = Screen({0, 0});
};

// ---- long press -----------------------------------------------------------------------------------------

TEST_F(ButtonGestureTest, ALongPressFiresOnceOnTheFirstFrameAfterTheThreshold) {
    auto* detector =
        MakeBox("DebugLabel", canvas, {0, 0}, {300, 120})->node().AddComponent<Corvane::LongPressDetector>();
    int fired = 0;
    detector->onLongPress.AddListener([&] { ++fired; });
    Step();

    Down(centre);  // the press starts on this frame
    Step(63);
    EXPECT_EQ(fired, 0);
    Step();  // exactly 1 s held: not more than the threshold yet
    EXPECT_EQ(fired, 0);
    Step();
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(detector->isPointerDown());  // while the finger is still down
    Frames(2.0);
    EXPECT_EQ(fired, 1);  // once per press
    Up(centre);

    // A press let go early fires nothing; the next long one fires again, paused game or not.
    Down(centre);
    Frames(0.5);
    Up(centre);
    Frames(2.0);
    EXPECT_EQ(fired, 1);
    runtime().clock().SetTimeScale(0);
    Down(centre);
    Frames(1.1);
    EXPECT_EQ(fired, 2);
    Up(centre);
}

TEST_F(ButtonGestureTest, SlidingOffEndsALongPress) {
    auto* detector =
        MakeBox("DebugLabel", canvas, {0, 0}, {300, 120})->node().AddComponent<Corvane::LongPressDetector>();
    int fired = 0;
    detector->onLongPress.AddListener([&] { ++fired; });
    Step();
    Down(centre);
    Frames(0.5);
    Move(Screen({0, 500}));
    Frames(1.0);
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(detector->isPointerDown());
    Up(Screen({0, 500}));
}

// ---- multi-tap ------------------------------------------------------------------------------------------

TEST_F(ButtonGestureTest, TapsCountOnlyWhileEachGapStaysWithinTheInterval) {
    auto* detector =
        MakeBox("HiddenCorner", canvas, {0, 0}, {200, 200})->node().AddComponent<Corvane::MultiTapDetector>();
    std::vector<int> reached;
    detector->onMultiTap.AddListener([&](int count) { reached.push_back(count); });
    Step(30);

    // A tap is two frames (down, then up with the click); the gaps below are between clicks.
    const struct {
        int gapFrames;  // 1/64 s each
        int tapsAfter;
        std::size_t events;
    } steps[] = {
        {0, 1, 0},   // the first tap
        {13, 0, 1},  // 0.20 s later: a double tap, the count starts over
        {13, 1, 1},  // a new first tap
        {19, 1, 1},  // 0.30 s later: too late, this one is a new first tap
        {16, 0, 2},  // 0.25 s: exactly the interval still counts
    };
    for (const auto& s : steps) {
        if (s.gapFrames > 2) Step(s.gapFrames - 2);
        Tap(centre);
        EXPECT_EQ(detector->taps(), s.tapsAfter) << s.gapFrames;
        EXPECT_EQ(reached.size(), s.events) << s.gapFrames;
    }
    EXPECT_EQ(reached, (std::vector<int>{2, 2}));
}

TEST_F(ButtonGestureTest, AFrameExactlyTheIntervalAfterATapKeepsTheCount) {
    auto* detector =
        MakeBox("HiddenCorner", canvas, {0, 0}, {200, 200})->node().AddComponent<Corvane::MultiTapDetector>();
    Step(30);
    Tap(centre);
    ASSERT_EQ(detector->taps(), 1);
    Step(16);  // 0.25 s after the click: not more than the interval yet
    EXPECT_EQ(detector->taps(), 1);
    Step();  // past it
    EXPECT_EQ(detector->taps(), 0);
}

TEST_F(ButtonGestureTest, TheGapNotTheWholeSequenceIsLimited) {
    auto* detector =
        MakeBox("HiddenCorner", canvas, {0, 0}, {200, 200})->node().AddComponent<Corvane::MultiTapDetector>();
    detector->tapCount = 3;
    std::vector<int> reached;
    detector->onMultiTap.AddListener([&](int count) { reached.push_back(count); });
    Step(30);
    for (int i = 0; i < 3; ++i) {
        Tap(centre);
        Step(11);  // 0.2 s from click to click; 0.4 s for the three
    }
    EXPECT_EQ(reached, (std::vector<int>{3}));
}

// ---- repeating button -----------------------------------------------------------------------------------

class RepeatingButtonTest : public ButtonGestureTest {
protected:
    RepeatingButtonTest() { frameTime = 1.0 / 60.0; }
    void SetUp() override {
        ButtonGestureTest::SetUp();
        button = MakeBox("PlusButton", canvas, {0, 0}, {120, 120})->node().AddComponent<Corvane::RepeatingButton>();
        button->onRepeated.AddListener([this](int count) {
            times.push_back(Engine::Time::realtimeSinceStartup());
            counts.push_back(count);
        });
        button->onClick.AddListener([this] { ++clicks; });
        Step();
    }
    Corvane::RepeatingButton* button = nullptr;
    std::vector<double> times;
    std::vector<int> counts;
    int clicks = 0;
};

TEST_F(RepeatingButtonTest, AHeldButtonRepeatsFasterUpToFivePerSecond) {
    Down(centre);
    const double pressed = Engine::Time::realtimeSinceStartup();
    Frames(1.5);
    // The device's wall clock jumping back an hour changes nothing: holds are timed on the monotonic clock.
    runtime().deviceClock().SetUtcNow(runtime().deviceClock().UtcNow().AddHours(-1));
    Frames(0.25);
    Up(centre);
    const double expected[] = {0, 0.40, 0.667, 0.883, 1.083, 1.283, 1.483, 1.683};
    ASSERT_EQ(times.size(), std::size(expected));
    for (std::size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i] - pressed, expected[i], 0.002) << i;
    EXPECT_EQ(counts, std::vector<int>(std::size(expected), 1));
    EXPECT_EQ(clicks, 1);  // the button's own click on release
    Frames(1.0);
    EXPECT_EQ(times.size(), std::size(expected));  // released: no more
}

TEST_F(RepeatingButtonTest, AFrameThatCoversSeveralIntervalsFiresOnceWithTheirCount) {
    button->minimumRepeatRate = button->maximumRepeatRate = 4;
    button->step = 1;
    Down(centre);
    runtime().Step(0.5);  // rate 4, half a second since the last repeat
    EXPECT_EQ(counts, (std::vector<int>{1, 2}));
    // 0.55 s more: 2.2 intervals fire as 2, and the 0.2 left over carries into the next repeat.
    runtime().Step(0.55);
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 2}));
    button->step = 10;    // the debug number control's coarse step
    runtime().Step(0.3);  // 0.05 s carried + 0.3 s = 1.4 intervals
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 2, 14}));
    Up(centre);
}

TEST_F(RepeatingButtonTest, SlidingOffStopsTheRepeats) {
    Down(centre);
    Frames(0.5);
    Move(Screen({0, 600}));
    const std::size_t seen = counts.size();
    Frames(1.0);
    EXPECT_EQ(counts.size(), seen);
    EXPECT_FALSE(button->pressed());
    Up(Screen({0, 600}));
    EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace WidgetTests

// The turn timer on a real match of 20 s turns, read frame by frame: the label fading in, the fill
// following the clock, grey without input, the penalty shrink, and the local countdown with its loop and
// ticks. Smoothed values are the critically damped smoothing worked by hand for 1/60 s frames.
#include <gtest/gtest.h>

#include "tests/support/MatchHudHarness.h"

namespace {

using Corvane::Level;
using State = Corvane::Level::State;

class TurnTimerTest : public TestSupport::MatchHudHarness {
protected:
    Corvane::TurnTimerElement& Bar(int seat) { return *m_turnTimer->element(seat); }
    static Engine::Color32 Colour(const Engine::Graphic* g) { return Engine::Color32::FromColor(g->color()); }
};

TEST_F(TurnTimerTest, ATurnStartShowsAFullBarAndFadesTheLabelIn) {
    ASSERT_TRUE(StartMatch());
    ASSERT_EQ(level().turnDuration, 20.0f);
    for (int seat : {0, 1}) {
        SCOPED_TRACE(seat);
        ASSERT_TRUE(RunToTurnStart(seat));
        Corvane::TurnTimerElement& bar = Bar(seat);
        EXPECT_TRUE(bar.fill()->node().activeSelf());
        EXPECT_FALSE(Bar(1 - seat).fill()->node().activeSelf());
        EXPECT_FLOAT_EQ(bar.fill()->fillAmount(), 1.0f);
        EXPECT_EQ(bar.text()->text(), seat == 0 ? "Your turn" : "Opponent's turn");
        // T 0.1 from 0 to 1: 0.044459, 0.144008, 0.263858 after one, two, three frames; 0.593571 after six.
        EXPECT_NEAR(bar.text()->color().a, 0.044459f, 1e-4f);
        Step();
        EXPECT_NEAR(bar.text()->color().a, 0.144008f, 1e-4f);
        Step();
        EXPECT_NEAR(bar.text()->color().a, 0.263858f, 1e-4f);
        Step(3);
        EXPECT_NEAR(bar.text()->color().a, 0.593571f, 1e-4f);
    }
}

TEST_F(TurnTimerTest, TheFillFollowsTheClockAndGreysWithoutInput) {
    ASSERT_TRUE(StartMatch());
    ASSERT_TRUE(RunToTurnStart(0));
    RunFor(2.0);
    // A clock running at 1/20 of the bar per second: the smoothing (T 0.1) trails by T x speed = 0.005.
    const float share = level().timeRemaining / 20.0f;
    EXPECT_NEAR(Bar(0).fill()->fillAmount(), share + 0.005f, 5e-4f);
    EXPECT_EQ(Colour(Bar(0).fill()), Engine::Color32(255, 255, 255, 255));
    level().player(0)->SetPaused(true);  // no input: grey
    Step();
    EXPECT_EQ(Colour(Bar(0).fill()), Engine::Color32(128, 128, 128, 255));
    level().player(0)->SetPaused(false);
    Step();
    EXPECT_EQ(Colour(Bar(0).fill()), Engine::Color32(255, 255, 255, 255));
}

TEST_F(TurnTimerTest, APenaltyShowsTheOldLengthInLightGreyWhileTheHighlightShrinksLinearly) {
    ASSERT_TRUE(StartMatch());
    ASSERT_TRUE(RunToTurnStart(0));
    RunFor(1.0);
    float before = 0.0f;
    bool penalised = false;
    Engine::Subscription s = Level::OnPenalty.Subscribe(nullptr, [&](Level&) {
        penalised = true;
        before = Bar(0).fill()->fillAmount();
    });
    ASSERT_TRUE(FillTheBar());
    ASSERT_TRUE(RunUntil([&] { return penalised; }, 5));
    EXPECT_EQ(Bar(0).state(), Corvane::TurnTimerElement::State::PENALTY);
    EXPECT_EQ(Colour(Bar(0).fill()), Engine::Color32(192, 192, 192, 255));
    EXPECT_NEAR(Bar(0).fill()->fillAmount(), before, 1e-6f);  // the old length stays
    Step(8);  // 0.15 s into the penalty: half-way from the old length to the new one
    const float now = level().timeRemaining / 20.0f;
    EXPECT_NEAR(Bar(0).fillHighlight()->fillAmount(), before + (now - before) * 0.5f, 0.003f);
    EXPECT_NEAR(Bar(0).fill()->fillAmount(), before, 1e-6f);
    Step(10);  // 0.3 s: both snap to the new length
    EXPECT_EQ(Bar(0).state(), Corvane::TurnTimerElement::State::IDLE);
    EXPECT_NEAR(Bar(0).fill()->fillAmount(), level().timeRemaining / 20.0f, 0.002f);
    EXPECT_NEAR(Bar(0).fillHighlight()->fillAmount(), Bar(0).fill()->fillAmount(), 1e-6f);
}

TEST_F(TurnTimerTest, TheLocalTurnCountsTheLastThreeSecondsDownWithALoopAndThreeTicks) {
    Corvane::Profile::instance().settings().audio().SetEffectsVolume(0.6f);
    ASSERT_TRUE(StartMatch());
    ASSERT_TRUE(RunToTurnStart(0));
    ASSERT_TRUE(RunUntil([&] { return level().timeRemaining < 3.2f; }, 20));
    sounds().Take();
    std::vector<std::string> texts;
    bool loopFromFirstFrame = false;
    bool wasUnder = false;
    while (level().state() == State::TURN) {
        Step();
        const bool under = level().timeRemaining < 3.0f && level().timeRemaining > 0.0f;
        if (under && !wasUnder) {
            const Corvane::SoundEffect* loop = Bar(0).lowTimeWarningSound().get();
            loopFromFirstFrame = loop && std::abs(loop->volume() - 0.6f) < 1e-4f;
        }
        wasUnder = wasUnder || under;
        const std::string text = Bar(0).text()->text();
        if (texts.empty() || texts.back() != text) texts.push_back(text);
    }
    EXPECT_TRUE(loopFromFirstFrame);
    EXPECT_EQ(texts, (std::vector<std::string>{"Your turn", "3", "2", "1", "0"}));
    EXPECT_EQ(sounds().Count("timerLowTick"), 3);
    EXPECT_EQ(sounds().Count("timerLowBackground"), 1);
    ASSERT_TRUE(RunUntilState(State::TURN_OUTRO, 1));
    Step();
    EXPECT_FALSE(Bar(0).lowTimeWarningSound());  // ended at the turn's end

    // The opponent's turn has no countdown, loop or ticks whatever its clock shows.
    sounds().Take();
    ASSERT_TRUE(RunToTurnStart(1));
    ASSERT_TRUE(RunUntilState(State::TURN_OUTRO, 25));
    EXPECT_EQ(sounds().Count("timerLowTick"), 0);
    EXPECT_EQ(sounds().Count("timerLowBackground"), 0);
    EXPECT_EQ(Bar(1).text()->text(), "Opponent's turn");
}

TEST_F(TurnTimerTest, TheLoopIsSilentWhileTheClockStandsAndEndsWhenExtraTimeLiftsTheClock) {
    ASSERT_TRUE(StartMatch());
    ASSERT_TRUE(RunToTurnStart(0));
    ASSERT_TRUE(RunUntil([&] { return level().timeRemaining <= 2.5f; }, 20));
    ASSERT_TRUE(Bar(0).lowTimeWarningSound());
    level().timerTicking = false;
    sounds().Take();
    Step(30);
    EXPECT_FLOAT_EQ(Bar(0).lowTimeWarningSound()->volume(), 0.0f);
    EXPECT_EQ(sounds().Count("timerLowTick"), 0);
    level().timerTicking = true;
    Step();
    EXPECT_GT(Bar(0).lowTimeWarningSound()->volume(), 0.0f);

    // Extra time from 2.5 s to 6 s: "Your turn" at once, the loop gone the next frame.
    level().timeRemaining = 6.0f;
    Level::OnExtraTimeAwarded.Raise(level());
    EXPECT_EQ(Bar(0).text()->text(), "Your turn");
    EXPECT_TRUE(Bar(0).lowTimeWarningSound());
    Step();
    EXPECT_FALSE(Bar(0).lowTimeWarningSound());
    EXPECT_EQ(Bar(0).text()->text(), "Your turn");
}

TEST_F(TurnTimerTest, AHiddenTimerLeavesNoLoopBehind) {
    ASSERT_TRUE(StartMatch());
    ASSERT_TRUE(RunToTurnStart(0));
    ASSERT_TRUE(RunUntil([&] { return level().timeRemaining < 2.0f; }, 20));
    Corvane::SoundEffect* loop = Bar(0).lowTimeWarningSound().get();
    ASSERT_NE(loop, nullptr);
    m_turnTimer->node().SetActive(false);
    EXPECT_EQ(loop->state(), Corvane::SoundEffect::State::STOPPED);
}

}  // namespace

// The scan wave over a real seeded pile, played as the HUD plays it when the local player's turn begins.
#include <algorithm>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "match/BoardScanAnimation.h"
#include "match/Level.h"
#include "tests/support/MatchFixture.h"

namespace {

using Corvane::BoardScanAnimation;
using Corvane::Item;
using Corvane::Level;
using Mode = Corvane::BoardScanAnimation::Mode;
using ScanState = Corvane::BoardScanAnimation::State;
using State = Corvane::Level::State;

// Checks the wave by stepping a real level frame by frame and reading three things it touches: its
// own state, the alpha of the items and the level's turn clock. StartFirstTurn brings the level to
// the local player's turn; each wave test then calls Play itself and follows the wave from
// ANIMATING, or from DELAY, back to IDLE. The clock is shared between level and wave, so the tests
// read it before Play and compare it later.
class BoardScanAnimationTest : public TestSupport::MatchFixture {
protected:
    void SetUp() override {
        MatchFixture::SetUp();
        m_scan = Engine::Node::Create("InputRestoredFeedback")->AddComponent<BoardScanAnimation>();
    }
    BoardScanAnimation& scan() { return *m_scan; }

    // A match in its first turn (the local player's), with the wave not started yet.
    void StartFirstTurn() {
        ASSERT_TRUE(Load("studio", 2));
        // The wave is bound to the loaded level before that level starts to play, and the tests
        // call Play on it only once the turn has begun.
        scan().Init(level());
        level().Play();
        ASSERT_TRUE(RunUntilState(State::TURN, 10));
        ASSERT_EQ(level().currentPlayerIndex, 0);
    }

private:
    BoardScanAnimation* m_scan = nullptr;
};

TEST(BoardScanFalloff, RisesAcrossTheBandAndIsZeroOutsideIt) {
    struct Case {
        float x, centre, width, expected;
    };
    // The values fit 1 - ((centre - x) / width) squared, cut to zero outside the band. Without the
    // cut, 1.1 would give 0.96 and 0.4 would give -0.44.
    for (const Case& c : std::vector<Case>{{1.1f, 1.0f, 0.5f, 0.0f},
                                           {0.4f, 1.0f, 0.5f, 0.0f},
                                           {0.5f, 1.0f, 0.5f, 0.0f},
                                           {0.75f, 1.0f, 0.5f, 0.75f},  // half way: 1 - 0.5 x 0.5
                                           {1.0f, 1.0f, 0.5f, 1.0f}}) {
        EXPECT_NEAR(BoardScanAnimation::CalculateFalloff(c.x, c.centre, c.width), c.expected, 1e-6f)
            << c.x << " in " << c.centre - c.width << ".." << c.centre;
    }
}

TEST_F(BoardScanAnimationTest, TheWaveHoldsTheTurnClockAndSweepsFromTheBack) {
    StartFirstTurn();
    const float clock = level().timeRemaining;
    scan().Play(Mode::PLAYER, 0.0f);
    EXPECT_EQ(scan().state(), ScanState::ANIMATING);
    EXPECT_FALSE(level().timerTicking);
    ASSERT_EQ(scan().itemTimeOffsets().size(), static_cast<std::size_t>(level().board()->count()));
    EXPECT_NEAR(scan().color().r, 53.0f / 255.0f, 1e-6f);
    EXPECT_NEAR(scan().color().a, 128.0f / 255.0f, 1e-6f);

    // The frame on which each item is first lit.
    std::map<const Item*, int> firstLit;
    int frames = 0;
    // The limit of 120 frames ends the loop if the wave never does, so that the frame count fails
    // instead of the test hanging.
    while (scan().state() == ScanState::ANIMATING && frames < 120) {
        Step();
        ++frames;
        // The step that ends the wave is counted in frames, but its clock and colours are not
        // checked here, because the wave has then let go of both.
        if (scan().state() != ScanState::ANIMATING) break;
        EXPECT_FLOAT_EQ(level().timeRemaining, clock);
        for (const auto& [item, offset] : scan().itemTimeOffsets()) {
            // try_emplace keeps the first frame an item was lit; later lit frames do not overwrite
            // it.
            if (item && item->color().a > 0.0f) firstLit.try_emplace(item.get(), frames);
        }
    }
    // 0.65 s is 39 frames of 1/60 s.
    EXPECT_EQ(frames, 39);
    EXPECT_EQ(scan().state(), ScanState::IDLE);
    EXPECT_TRUE(level().timerTicking);
    EXPECT_TRUE(scan().itemTimeOffsets().empty());
    for (const auto& item : level().board()->items()) EXPECT_EQ(item->color().a, 0.0f);

    // The back of the pile (far from the bar, large z) lights before the front.
    const Item* back = nullptr;
    const Item* front = nullptr;
    for (const auto& item : level().board()->items()) {
        const float z = item->transform().localPosition().z;
        if (!back || z > back->transform().localPosition().z) back = item.get();
        if (!front || z < front->transform().localPosition().z) front = item.get();
    }
    // Both must be present before the comparison: operator[] would add a missing item with frame
    // 0, and a back item never lit would then pass as the earliest.
    ASSERT_TRUE(firstLit.contains(back));
    ASSERT_TRUE(firstLit.contains(front));
    EXPECT_LT(firstLit[back], firstLit[front]);

    // Released, the clock runs on.
    Step();
    EXPECT_LT(level().timeRemaining, clock);
}

TEST_F(BoardScanAnimationTest, ADelayedWaveLeavesTheClockRunningUntilItStarts) {
    StartFirstTurn();
    const float clock = level().timeRemaining;
    scan().Play(Mode::OPPONENT, 0.3f);
    EXPECT_EQ(scan().state(), ScanState::DELAY);
    EXPECT_NEAR(scan().color().r, 1.0f, 1e-6f);
    ASSERT_TRUE(RunUntil([&] { return scan().state() == ScanState::ANIMATING; }, 1.0));
    // 0.3 s is 18 frames; the tolerance of a frame and a half allows for the start falling on a
    // neighbouring frame.
    EXPECT_NEAR(level().timeRemaining, clock - 0.3f, 1.5f / 60.0f);
    const float held = level().timeRemaining;
    ASSERT_TRUE(RunUntil([&] { return scan().state() == ScanState::IDLE; }, 1.0));
    EXPECT_FLOAT_EQ(level().timeRemaining, held);
}

TEST_F(BoardScanAnimationTest, MatchedItemsLeaveTheWaveAndResetStopsItWithoutTheClock) {
    StartFirstTurn();
    scan().Play(Mode::PLAYER, 0.0f);
    Step();
    // Three items the front has not reached yet are matched.
    std::vector<Item*> matched;
    for (const auto& [item, offset] : scan().itemTimeOffsets()) {
        if (matched.size() < 3 && item && item->color().a == 0.0f) matched.push_back(item.get());
    }
    ASSERT_EQ(matched.size(), 3u);
    // The event is raised by hand, so the items stay on the board and their colours can still be
    // read. No frame passes before the next check: the wave must drop them within the call.
    Level::OnMatch.Raise(level(), matched, 10, false);
    for (const auto& [item, offset] : scan().itemTimeOffsets())
        EXPECT_EQ(std::count(matched.begin(), matched.end(), item.get()), 0);
    // With the step above this makes about 0.32 s of the 0.65 s wave, so Reset below meets it
    // still running.
    RunFor(0.3);
    for (Item* item : matched) EXPECT_EQ(item->color().a, 0.0f);

    scan().Reset();
    EXPECT_EQ(scan().state(), ScanState::IDLE);
    EXPECT_FALSE(level().timerTicking);  // a reset leaves the clock to its owner
    for (const auto& item : level().board()->items()) EXPECT_EQ(item->color().a, 0.0f);
}

}  // namespace

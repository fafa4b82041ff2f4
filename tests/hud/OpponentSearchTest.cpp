// The opponent search before a match, with the level loaded and paused behind it: the choice of search
// by the draw, the cancel window, the spinner coming to rest on the opponent, the music, a cancel, the
// opponent's simulated departure and retry, the opponent found, and a scripted first opponent.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Random.h"
#include "foundation/Config.h"
#include "foundation/DebugLockProvider.h"
#include "tests/support/MatchHudHarness.h"

namespace {

using Corvane::Level;
using Corvane::MatchStartOverlay;
using Overlay = Corvane::MatchStartOverlay::State;

// Drives the opponent search from its first draw to the callback that closes it. StartWithDraw
// loads a level, pauses it, steers the random generator and shows the overlay; the tests then step
// frames and follow the overlay's state from SEARCHING to found, cancelled by the player or left
// by the opponent. searchClosed() stays empty until the overlay closes and then holds whether it
// was cancelled. A test that searches twice unloads the level before loading the next.
class OpponentSearchTest : public TestSupport::MatchHudHarness {
protected:
    void BeforeHudSetUp() override {
        Corvane::ProgressGateManager::SetOpen(Corvane::ProgressGate::MATCH_START_UI, true);
    }
    // Advances the generator until its next value lies in [low, high), so the search draws such a v.
    static void NextDrawIn(float low, float high) {
        // The state is saved before each draw and put back on a hit, so the next caller receives
        // the very value tested. For [0.95, 1), a draw of 0.3 is used up and dropped, while 0.97
        // is restored and becomes the search's v. Even that narrow range is practically certain to
        // be hit within the 10000 tries.
        for (int i = 0; i < 10000; ++i) {
            const Engine::Random::State state = Engine::Random::state();
            const float v = Engine::Random::value();
            if (v >= low && v < high) {
                Engine::Random::SetState(state);
                return;
            }
        }
        FAIL() << "no draw in range";
    }
    // Loads a match whose search draws a v in [low, high).
    void StartWithDraw(float low, float high) {
        ASSERT_TRUE(Load("studio", 2));
        // Paused before the overlay shows, so the match stays in INITIAL behind it; the search
        // itself runs on unscaled time.
        level().SetPaused(true);
        // Has to come after Load and right before Show: any draw in between would use up the
        // chosen value.
        NextDrawIn(low, high);
        m_matchStart->Show([this](bool cancelled) { OnMatchStartOverlayClosed(cancelled); });
    }
    Engine::Button* Cancel() const { return Find<Engine::Button>("MatchStartOverlay/AnimationContainer/CancelButton"); }
    bool Caption(const std::string& name) const {
        return Node("MatchStartOverlay/AnimationContainer/" + name)->activeSelf();
    }
    Corvane::MatchStartOpponentSpinner& Spinner() const { return *m_matchStart->spinner(); }
    Corvane::MusicManager& Music() const { return *Corvane::MusicManager::instance; }
};

TEST(OpponentSearchChoice, TheDrawChoosesTheSearch) {
    struct Case {
        float v;
        float min, max, window;
        bool opponentCancels;
    };
    // The values sit on both sides of each limit, and a limit belongs to the band above it: 0.69
    // still gives the 2 to 5 s search, 0.7 already the 5 to 8 s one, and 0.95 the one the opponent
    // leaves.
    for (const Case& c : {Case{0.0f, 2.0f, 5.0f, 1.0f, false}, Case{0.69f, 2.0f, 5.0f, 1.0f, false},
                          Case{0.7f, 5.0f, 8.0f, 2.5f, false}, Case{0.949f, 5.0f, 8.0f, 2.5f, false},
                          Case{0.95f, 2.0f, 5.0f, 1.0f, true}, Case{1.0f, 2.0f, 5.0f, 1.0f, true}}) {
        SCOPED_TRACE(c.v);
        const MatchStartOverlay::Search search = MatchStartOverlay::ChooseSearch(c.v);
        EXPECT_EQ(search.minDuration, c.min);
        EXPECT_EQ(search.maxDuration, c.max);
        EXPECT_EQ(search.cancelWindow, c.window);
        EXPECT_EQ(search.opponentCancels, c.opponentCancels);
    }
}

TEST_F(OpponentSearchTest, ASeededSearchOfEachKindRunsItsDurationWithItsCancelWindow) {
    struct Case {
        float low, high;
        float min, max, window;
        bool opponentCancels;
    };
    for (const Case& c : {Case{0.0f, 0.7f, 2.0f, 5.0f, 1.0f, false}, Case{0.7f, 0.95f, 5.0f, 8.0f, 2.5f, false},
                          Case{0.95f, 1.0f, 2.0f, 5.0f, 1.0f, true}}) {
        SCOPED_TRACE(c.low);
        StartWithDraw(c.low, c.high);
        ASSERT_EQ(m_matchStart->state(), Overlay::SEARCHING);
        // The length is drawn at random within the band, so only its bounds can be checked.
        const float d = m_matchStart->searchingDuration();
        EXPECT_GE(d, c.min);
        EXPECT_LE(d, c.max);
        EXPECT_EQ(m_matchStart->cancelButtonEnabledThreshold(), c.window);
        EXPECT_EQ(m_matchStart->simulateOpponentCancel(), c.opponentCancels);
        // The cancel button is usable exactly while the search's timer is under its window.
        while (m_matchStart->state() == Overlay::SEARCHING) {
            Step();
            // This step may have ended the search, and the button's rule holds only while
            // searching.
            if (m_matchStart->state() != Overlay::SEARCHING) break;
            ASSERT_EQ(Cancel()->interactable(), m_matchStart->timer() < c.window) << m_matchStart->timer();
        }
        EXPECT_EQ(m_matchStart->state(), c.opponentCancels ? Overlay::OPPONENT_CANCELED : Overlay::OPPONENT_FOUND);
        EXPECT_EQ(level().state(), Level::State::INITIAL);  // unplayed while the search runs
        // Resets the overlay and drops the level, so the next kind of search starts from a fresh
        // load.
        m_matchStart->SetState(Overlay::INITIAL);
        level().Unload();
    }
}

TEST_F(OpponentSearchTest, TheSpinnerHasFourElementsASecondAndComesToRestOnTheOpponent) {
    ASSERT_TRUE(Load("studio", 2));
    // The overlay's own Show is not called here, so its node is activated by hand for the spinner
    // to run.
    m_matchStart->node().SetActive(true);
    Spinner().Show(*level().player(1), 2.0f);
    EXPECT_EQ(Spinner().avatarContainer()->node().childCount(), 8);
    Spinner().Show(*level().player(1), 7.3f);
    Step();  // the first spinner's elements go at the end of the frame
    // The count is four per second rounded up: 2.0 s gives 8, and 7.3 s gives 29.2, so 30.
    ASSERT_EQ(Spinner().avatarContainer()->node().childCount(), 30);
    Engine::Node* first = Spinner().avatarContainer()->node().GetChild(0);
    EXPECT_EQ(first->name(), "0");
    // Element 0 carries the opponent's picture. The scroll ends at position 1, the top of the
    // view, so this is the one it stops on.
    EXPECT_EQ(first->GetComponentInChildren<Engine::RawImage>(true)->texture()->path(), "Textures/Items/Orange");
    EXPECT_EQ(Spinner().avatarContainer()->node().GetChild(29)->name(), "29");

    // Position t / d on unscaled time, also while the level is paused; 1 when the search ends.
    level().SetPaused(true);
    // Half of 7.3 s, so the position should be near 0.5.
    RunFor(3.65);
    EXPECT_NEAR(Spinner().scrollView()->verticalNormalizedPosition(), Spinner().timer() / 7.3f, 1e-3f);
    EXPECT_NEAR(Spinner().timer(), 3.65f, 0.02f);
    // 7.35 s in total, just past the spinner's 7.3 s.
    RunFor(3.7);
    EXPECT_EQ(Spinner().state(), Corvane::MatchStartOpponentSpinner::State::DONE);
    EXPECT_NEAR(Spinner().scrollView()->verticalNormalizedPosition(), 1.0f, 1e-4f);
    EXPECT_FALSE(Spinner().soundEffect());
}

TEST_F(OpponentSearchTest, FoundTheOpponentRevealsItselfFadesInTheGameMusicAndPlaysTheMatch) {
    // Gives the search a track to fade out.
    Music().Play("map");
    StartWithDraw(0.0f, 0.7f);
    EXPECT_TRUE(Caption("CaptionLooking"));
    EXPECT_TRUE(Spinner().soundEffect());
    EXPECT_TRUE(Music().crossFadeActive());  // fading out over 0.5 s
    RunFor(0.55);
    EXPECT_FALSE(Music().crossFadeActive());
    // The shortest search lasts 2 s, so at 0.55 s there is silence until the opponent is found.
    EXPECT_EQ(Music().currentTrack(), nullptr);
    // This band's longest search is 5 s, so 6 s is enough for any draw.
    ASSERT_TRUE(RunUntil([&] { return m_matchStart->state() == Overlay::OPPONENT_FOUND; }, 6));
    EXPECT_TRUE(Caption("CaptionFound"));
    EXPECT_FALSE(Caption("CaptionLooking"));
    EXPECT_EQ(Music().currentTrack(), Music().GetTrack("gameplay"));
    EXPECT_EQ(sounds().Count("opponentFound"), 1);
    EXPECT_EQ(Corvane::Hud::StateName(Find<Engine::Animator>("MatchStartOverlay/AnimationContainer")), "OpponentFound");
    ASSERT_TRUE(RunUntil([&] { return searchClosed().has_value(); }, 3));
    EXPECT_FALSE(*searchClosed());
    EXPECT_FALSE(m_matchStart->node().activeSelf());
    // Leaving INITIAL shows that closing the overlay also set the paused match going.
    EXPECT_EQ(level().state(), Level::State::LEVEL_INTRO);
}

TEST_F(OpponentSearchTest, ACancelShowsItsCaptionThenGoesBackToTheMapMusicUnplayed) {
    StartWithDraw(0.0f, 0.7f);
    // Still inside this band's 1 s cancel window, so the button can be tapped.
    RunFor(0.5);
    ASSERT_TRUE(TestSupport::UiDriver::Tap("MatchStartOverlay/AnimationContainer/CancelButton"));
    EXPECT_EQ(m_matchStart->state(), Overlay::PLAYER_CANCELED);
    EXPECT_TRUE(Caption("CaptionCanceled"));
    EXPECT_FALSE(Caption("CaptionLooking"));
    EXPECT_TRUE(Spinner().paused());
    // The caption stays for about 1.5 s: the overlay is still open at 1.4 s and closed by 1.6 s.
    RunFor(1.4);
    EXPECT_FALSE(searchClosed().has_value());
    RunFor(0.2);
    ASSERT_TRUE(searchClosed().has_value());
    EXPECT_TRUE(*searchClosed());
    EXPECT_EQ(Music().currentTrack(), Music().GetTrack("map"));
    EXPECT_EQ(level().state(), Level::State::INITIAL);
    // Leaving the screen hides the overlay: its spinner's loop goes with it.
    Corvane::SoundEffect* loop = Spinner().soundEffect().get();
    ASSERT_NE(loop, nullptr);  // paused and silent, still held
    m_matchStart->Hide();
    EXPECT_EQ(loop->state(), Corvane::SoundEffect::State::STOPPED);
    EXPECT_FALSE(Spinner().soundEffect());
}

TEST_F(OpponentSearchTest, AnOpponentWhoLeavesFreezesTheSpinnerThenARetryFindsThemWithoutCancel) {
    StartWithDraw(0.95f, 1.0f);
    ASSERT_TRUE(RunUntil([&] { return m_matchStart->state() == Overlay::OPPONENT_CANCELED; }, 6));
    EXPECT_TRUE(Caption("CaptionCanceled"));
    EXPECT_TRUE(Spinner().paused());
    // The opponent may leave just as the spinner finishes, and a finished spinner has already let
    // its loop go; both outcomes are accepted.
    ASSERT_TRUE(Spinner().soundEffect() || Spinner().state() == Corvane::MatchStartOpponentSpinner::State::DONE);
    const float frozen = Spinner().timer();
    RunFor(1.4);
    // Exact equality holds because a paused spinner adds nothing to its timer.
    EXPECT_EQ(Spinner().timer(), frozen);
    EXPECT_EQ(m_matchStart->state(), Overlay::OPPONENT_CANCELED);
    RunFor(0.2);
    ASSERT_EQ(m_matchStart->state(), Overlay::SEARCHING);
    EXPECT_GE(m_matchStart->searchingDuration(), 2.0f);
    EXPECT_LE(m_matchStart->searchingDuration(), 3.0f);
    // The retry cannot be left again, so the opponent departs once at most.
    EXPECT_FALSE(m_matchStart->simulateOpponentCancel());
    EXPECT_FALSE(Spinner().paused());
    ASSERT_TRUE(Spinner().soundEffect());
    // Pausing silenced the loop, so the retry has to bring its volume back.
    EXPECT_GT(Spinner().soundEffect()->volume(), 0.0f);
    while (m_matchStart->state() == Overlay::SEARCHING) {
        Step();
        // Checked after the step that ends the search too, so the button stays unusable as the
        // state turns to found.
        ASSERT_FALSE(Cancel()->interactable());
    }
    EXPECT_EQ(m_matchStart->state(), Overlay::OPPONENT_FOUND);
    ASSERT_TRUE(RunUntil([&] { return searchClosed().has_value(); }, 3));
    EXPECT_FALSE(*searchClosed());
}

TEST_F(OpponentSearchTest, AScriptedFirstOpponentIsFoundAtOnceAndTheNextOneCanBeCancelledAgain) {
    opponent().avatarId = "avatarFtue";
    StartWithDraw(0.0f, 0.7f);
    // The draw would give a search of 2 to 5 s; the scripted avatar overrides it, with no frame
    // stepped in between.
    EXPECT_EQ(m_matchStart->state(), Overlay::OPPONENT_FOUND);
    EXPECT_FALSE(Node("MatchStartOverlay/AnimationContainer/CancelButton")->activeSelf());
    EXPECT_FALSE(Caption("CaptionFound"));
    EXPECT_EQ(Spinner().state(), Corvane::MatchStartOpponentSpinner::State::DONE);
    EXPECT_FALSE(Spinner().soundEffect());
    ASSERT_TRUE(RunUntil([&] { return searchClosed().has_value(); }, 3));
    level().Unload();

    opponent().avatarId = "avatar003";
    StartWithDraw(0.0f, 0.7f);
    EXPECT_EQ(m_matchStart->state(), Overlay::SEARCHING);
    // The scripted opponent hid the button, and the next search has to show it again.
    EXPECT_TRUE(Node("MatchStartOverlay/AnimationContainer/CancelButton")->activeSelf());
}

TEST_F(OpponentSearchTest, TheCardsShowNamesPicturesTrophiesAndRisingStars) {
    // Set before the search starts, because the cards are read right after it opens, without a
    // step.
    opponent().trophyCount = 1234;
    opponent().streak = 4;  // the shipped configuration asks for 3
    StartWithDraw(0.0f, 0.7f);
    EXPECT_EQ(TextOf("MatchStartOverlay/AnimationContainer/PlayerElement/Name"), "You");
    EXPECT_EQ(TextOf("MatchStartOverlay/AnimationContainer/OpponentElement/Name"), "Rival");
    EXPECT_EQ(TextOf("MatchStartOverlay/AnimationContainer/OpponentElement/TrophyCount"), "1,234");
    EXPECT_TRUE(Node("MatchStartOverlay/AnimationContainer/OpponentElement/RisingStar")->activeSelf());
    EXPECT_FALSE(Node("MatchStartOverlay/AnimationContainer/PlayerElement/RisingStar")->activeSelf());
    EXPECT_EQ(Find<Engine::RawImage>("MatchStartOverlay/AnimationContainer/OpponentElement/Avatar")->texture()->path(),
              "Textures/Items/Orange");
}

TEST_F(OpponentSearchTest, WithoutTheRisingStarSettingEveryCardShowsTheBadge) {
    Corvane::Config::instance().SetRawEntry("risingStar.winsRequired", Corvane::Json());  // as if absent
    StartWithDraw(0.0f, 0.7f);
    // In the test above this card has no badge; with no number of wins required, it gets one as
    // well.
    EXPECT_TRUE(Node("MatchStartOverlay/AnimationContainer/PlayerElement/RisingStar")->activeSelf());
    EXPECT_TRUE(Node("MatchStartOverlay/AnimationContainer/OpponentElement/RisingStar")->activeSelf());
}

// A lock that reports itself open. The provider keeps only a pointer to it, so it must be unset
// before the object goes out of scope.
class OpenLock final : public Corvane::DebugLockProvider {
public:
    bool debugLockOpen() const override { return true; }
};

TEST_F(OpponentSearchTest, TheDebugSkipShowsOnlyWithTheLockOpenAndStartsTheMatchAtOnceWithTheLocalPlayer) {
    StartWithDraw(0.0f, 0.7f);
    EXPECT_FALSE(Node("MatchStartOverlay/AnimationContainer/DebugSkipButton")->activeSelf());
    m_matchStart->SetState(Overlay::INITIAL);
    level().Unload();

    OpenLock lock;
    // Installed before the overlay is shown, since the button's visibility is settled by then.
    Corvane::DebugLockProvider::SetCurrent(&lock);
    StartWithDraw(0.0f, 0.7f);
    // Set to the opponent first, so the 0 expected below can only come from the skip.
    level().startingPlayerIndex = 1;
    ASSERT_TRUE(TestSupport::UiDriver::Tap("MatchStartOverlay/AnimationContainer/DebugSkipButton"));
    ASSERT_TRUE(searchClosed().has_value());
    EXPECT_FALSE(*searchClosed());
    EXPECT_EQ(level().startingPlayerIndex, 0);
    EXPECT_EQ(Music().currentTrack(), Music().GetTrack("gameplay"));
    Corvane::DebugLockProvider::SetCurrent(nullptr);
}

}  // namespace

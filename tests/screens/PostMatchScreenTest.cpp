// The post-match screen on the booted game: a new player's first match given up hands over to it, and the
// finished level's statistics are then set case by case and the screen shown again over them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "foundation/Config.h"
#include "foundation/JSONUtils.h"
#include "foundation/Utils.h"
#include "hud/HudUtils.h"
#include "match/Level.h"
#include "match/Player.h"
#include "match/boosters/Booster.h"
#include "profile/Profile.h"
#include "profile/ProgressGateManager.h"
#include "screens/MatchScreen.h"
#include "screens/PostMatchScreen.h"
#include "tests/screens/ScreensFixture.h"
#include "tests/support/MatchHudHarness.h"
#include "tests/support/TutorialsDone.h"
#include "tests/support/UiDriver.h"
#include "ui/navigation/ScreenManager.h"
#include "ui/presentation/AnimatorEventDispatcher.h"

namespace ScreensTest {
namespace {

using Corvane::BoosterType;
using Corvane::Level;
using Corvane::LevelResult;
using Corvane::PostMatchScreen;
using Corvane::ProgressGate;
using Corvane::ProgressGateManager;
using TestSupport::UiDriver;

// Checks the post-match screen over one finished level whose statistics are rewritten for each
// case. SetUp boots the game, lets the first match begin, aborts it and waits until the post-match
// screen is up. A test then sets gates, stock or statistics, calls ShowWith to show the screen
// again over them, and reads parts of the screen, its animators, sounds and reports. Values have
// to be in place before ShowWith. Tests that tap buttons first wait for the screen to stop
// animating, and others send the animation's events themselves through ClipEvent.
const std::vector<const char*> BANNERS = {"ResultSpectacularWin", "ResultYouWin", "ResultTechnicalWin", "ResultYouLose",
                                          "ResultYouGaveUp"};

class PostMatchTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs with m_level
        // still null.
        ASSERT_TRUE(Boot());
        Corvane::Profile::instance().settings().general().SetConsent(Corvane::Consent::GRANTED);
        Corvane::Profile::instance().player().SetTermsAccepted(true);
        // The screen on its own: the tutorials that comment on a finished match, or on the empty-handed
        // main screen it leads to, are done.
        TestSupport::CompleteTutorials({"matchLost", "risingStar", "zeroBoosters"});
        ASSERT_TRUE(RunUntil([&] { return CurrentScreen() == "match"; }, 2.0));
        auto* match = ScreenOf<Corvane::MatchScreen>("match");
        ASSERT_TRUE(RunUntil([&] { return match->state() == Corvane::MatchScreen::State::IDLE; }, 5.0));
        // A plain pointer that the fixture does not own, taken while the match screen is up. The
        // post-match tests keep reading and changing the statistics and players of this same
        // level.
        m_level = match->level();
        // The player gives up: the match screen leaves for the post-match screen.
        m_level->Abort();
        ASSERT_TRUE(RunUntil([&] { return CurrentScreen() == "postMatch"; }, 3.0));
        // Confirms the starting point: the abort ended the match as a quit, and each test
        // overwrites that result through ShowWith.
        ASSERT_EQ(m_level->stats().result, LevelResult::PLAYER_QUIT);
        sounds = Corvane::ScreenManager::instance->node().AddComponent<TestSupport::SoundLog>();
        // Notes each click as the button and the screen queued at that moment, for example
        // "ContinueButton->match". This relies on the screen queueing its successor before it
        // raises the event; otherwise the part after the arrow would be empty.
        m_clicks = Corvane::Screen::OnScreenButtonClicked.Subscribe(
            nullptr, [this](Corvane::Screen& screen, const std::string& name) {
                const auto& next = Corvane::ScreenManager::instance->nextScreens();
                // The event is shared by all screens, so clicks on others are left out.
                if (&screen == post()) clicks.push_back(name + "->" + (next.empty() ? "" : next.back().name));
            });
    }
    void TearDown() override {
        // The handler uses this fixture and the screen manager, so it is dropped before the base
        // class takes its turn.
        m_clicks.Reset();
        ScreensFixture::TearDown();
    }

    PostMatchScreen* post() { return ScreenOf<PostMatchScreen>("postMatch"); }
    Level& level() { return *m_level; }
    // Shows the screen again over the finished level with this result.
    void ShowWith(LevelResult result, int stars = 0) {
        // Sets the result and the stars alone. Scores, trophies and win streaks stay as the test
        // left them, so a loop over cases has to reset those itself.
        level().stats().result = result;
        level().stats().starsAwarded = stars;
        Corvane::ScreenManager::instance->SetScreen("postMatch", true);
        Step();
    }
    // Waits until the buttons take taps; the limit is five seconds of game time, after which it
    // returns false.
    bool RunUntilIdle() {
        return RunUntil([&] { return !post()->animating(); }, 5.0);
    }
    // A part of the post-match screen by name or path (the match HUD below has parts of the same names).
    Engine::Node* Part(const char* name) {
        // A missing part is a non-fatal failure and comes back as null, which is why the helpers
        // below check the node before using it.
        Engine::Node* node = Corvane::Utils::FindObject(&post()->node(), name);
        EXPECT_NE(node, nullptr) << name;
        return node;
    }
    bool Active(const char* name) {
        Engine::Node* node = Part(name);
        // Looks at the parents too: a part that is switched on inside a hidden container counts as
        // not active. Tests that care about a part's own switch read activeSelf instead.
        return node && node->activeInHierarchy();
    }
    std::string TextOf(const char* name) {
        Engine::Node* node = Part(name);
        auto* label = node ? node->GetComponentInChildren<Engine::Text>(true) : nullptr;
        // A missing text gives a visible marker, so the comparison fails with a readable message
        // instead of dereferencing null.
        return label ? label->text() : "<none>";
    }
    Engine::Animator* AnimatorOf(const char* name) {
        Engine::Node* node = Part(name);
        return node ? node->GetComponentInChildren<Engine::Animator>(true) : nullptr;
    }
    // A string event from the result animation's own clips.
    void ClipEvent(const std::string& value) {
        // Goes through the dispatcher on the screen's own animation node, so the screen takes it
        // as its own event and the test need not wait for the clip to reach it.
        Part("AnimationContainer")->GetComponent<Corvane::AnimatorEventDispatcher>()->TriggerString(value);
    }

    TestSupport::SoundLog* sounds = nullptr;
    std::vector<std::string> clicks;

private:
    Level* m_level = nullptr;
    Engine::Subscription m_clicks;
};

TEST_F(PostMatchTest, TheResultPicksBackgroundBannerScoresAndAnimation) {
    struct Case {
        LevelResult result;
        int stars;
        const char* banner;
        bool win;
    };
    // Three stars make the win spectacular only for PLAYER_WON and TIE. OPPONENT_QUIT with three
    // stars still shows the technical win, and the unknown value 42 with three stars is still a
    // loss.
    const std::vector<Case> cases = {
        {LevelResult::PLAYER_WON, 3, "ResultSpectacularWin", true},
        {LevelResult::PLAYER_WON, 2, "ResultYouWin", true},
        {LevelResult::TIE, 3, "ResultSpectacularWin", true},  // a tie shows as a win
        {LevelResult::TIE, 1, "ResultYouWin", true},
        {LevelResult::OPPONENT_QUIT, 3, "ResultTechnicalWin", true},
        {LevelResult::OPPONENT_DISCONNECTED, 0, "ResultTechnicalWin", true},
        {LevelResult::PLAYER_QUIT, 0, "ResultYouGaveUp", false},
        {LevelResult::PLAYER_DISCONNECTED, 0, "ResultYouGaveUp", false},
        {LevelResult::OPPONENT_WON, 0, "ResultYouLose", false},
        {LevelResult::NONE, 0, "ResultYouLose", false},
        {static_cast<LevelResult>(42), 3, "ResultYouLose", false},  // outside the table: a loss
    };
    for (const Case& c : cases) {
        const std::string what = std::to_string(static_cast<int>(c.result)) + "/" + std::to_string(c.stars);
        ShowWith(c.result, c.stars);
        Step(2);
        // A few frames in, the screen is still animating, yet banner, background and score
        // container are already chosen.
        EXPECT_EQ(post()->state(), PostMatchScreen::State::ANIMATING) << what;
        // Goes through all the banners, so one left over from the previous case fails as surely as
        // a missing one.
        for (const char* banner : BANNERS) EXPECT_EQ(Active(banner), banner == std::string(c.banner)) << what << banner;
        EXPECT_EQ(Active("WinBackground"), c.win) << what;
        EXPECT_EQ(Active("LoseBackground"), !c.win) << what;
        EXPECT_EQ(Active("WinScoresContainer"), c.win) << what;
        EXPECT_EQ(Active("LoseScoresContainer"), !c.win) << what;
        EXPECT_EQ(Corvane::Hud::StateName(AnimatorOf("AnimationContainer")), c.win ? "PostMatchWin" : "PostMatchLose")
            << what;
    }
}

TEST_F(PostMatchTest, TheScoresAndTheTrophiesComeFromTheLevelInTheContainerInUse) {
    level().stats().players[0].score = 12345;
    level().stats().players[1].score = 980;
    level().stats().trophiesDelta = 12;
    ShowWith(LevelResult::PLAYER_WON, 2);
    // The trophy count runs up during the result animation, so reading it earlier could give a
    // number below 12.
    ASSERT_TRUE(RunUntil([&] { return Corvane::Hud::Ended(AnimatorOf("AnimationContainer")); }, 5.0));
    EXPECT_EQ(TextOf("WinScoresContainer/PlayerScore"), "12,345");
    EXPECT_EQ(TextOf("WinScoresContainer/OpponentScore"), "980");
    EXPECT_EQ(TextOf("WinScoresContainer/OpponentName"), level().player(1)->nickname());
    EXPECT_EQ(TextOf("TrophyCount"), "+12");  // the result animation counted up to the delta
}

TEST_F(PostMatchTest, ARematchIsOfferedAfterALossWhileTheChosenBoosterIsInStock) {
    struct Case {
        const char* name;
        LevelResult result;
        bool boostersOpen;
        int count;  // the selected booster's stock; -1 for no entry
        bool mainOpen;
        const char* button;  // what is tapped
        const char* text;    // the continue button's text
        bool back;
        const char* click;  // the button and the screen it queued
        const char* uiName;
    };
    // After a loss, a rematch is refused only when the boosters gate is open and the selected
    // booster's entry stands at 0. With the gate closed a stock of 0 does not matter, and with no
    // entry at all the rematch is offered too. Wins and ties give a plain Continue whatever the
    // stock. While the main screen is closed, both buttons lead to a match.
    const std::vector<Case> cases = {
        {"lost, boosters closed", LevelResult::OPPONENT_WON, false, 0, true, "ContinueButton", "Rematch", true,
         "ContinueButton->match", "RematchButton"},
        {"lost, no stock", LevelResult::OPPONENT_WON, true, 0, true, "ContinueButton", "Continue", false,
         "ContinueButton->main", "ContinueButton"},
        {"lost, no stock, no main screen yet", LevelResult::OPPONENT_WON, true, 0, false, "ContinueButton", "Continue",
         false, "ContinueButton->match", "ContinueButton"},
        {"lost, one in stock", LevelResult::OPPONENT_WON, true, 1, true, "ContinueButton", "Rematch", true,
         "ContinueButton->match", "RematchButton"},
        {"gave up, no stock entry", LevelResult::PLAYER_QUIT, true, -1, true, "ContinueButton", "Rematch", true,
         "ContinueButton->match", "RematchButton"},
        {"declined", LevelResult::PLAYER_DISCONNECTED, false, 0, true, "BackButton", "Rematch", true,
         "BackButton->main", "BackButton"},
        {"declined, no main screen yet", LevelResult::OPPONENT_WON, false, 0, false, "BackButton", "Rematch", true,
         "BackButton->match", "BackButton"},
        {"won", LevelResult::PLAYER_WON, false, 5, true, "ContinueButton", "Continue", false, "ContinueButton->main",
         "ContinueButton"},
        {"tie, no main screen yet", LevelResult::TIE, true, 5, false, "ContinueButton", "Continue", false,
         "ContinueButton->match", "ContinueButton"},
    };
    auto& boosters = Corvane::Profile::instance().boosters();
    for (const Case& c : cases) {
        ProgressGateManager::SetOpen(ProgressGate::BOOSTERS, c.boostersOpen);
        ProgressGateManager::SetOpen(ProgressGate::MAIN_SCREEN, c.mainOpen);
        // Empties the stock left by the previous case, since Add would otherwise count on top of
        // it.
        boosters.SetBoosters({});
        boosters.SetSelected(BoosterType::MAGIC_WAND);
        // A count of 0 is still added, because an entry with nothing left and no entry are
        // different cases here.
        if (c.count >= 0) boosters.Add(BoosterType::MAGIC_WAND, c.count);
        ShowWith(c.result);
        // The buttons take nothing while the screen animates, so an earlier tap would be lost.
        ASSERT_TRUE(RunUntilIdle()) << c.name;
        EXPECT_EQ(TextOf("ContinueButton/Text"), c.text) << c.name;
        EXPECT_EQ(Active("BackButton"), c.back) << c.name;
        clicks.clear();
        analytics().Clear();
        ASSERT_TRUE(UiDriver::Tap(c.button)) << c.name;
        EXPECT_EQ(clicks, std::vector<std::string>{c.click}) << c.name;
        ASSERT_EQ(UiInteractions().size(), 1u) << c.name;
        // The reported name can differ from the tapped button: while it offers a rematch,
        // ContinueButton is reported as RematchButton, although the click event keeps its own
        // name.
        EXPECT_EQ(UiInteractions()[0],
                  (std::vector<std::string>{"UIType=\"button\"", "UIName=\"" + std::string(c.uiName) + "\"",
                                            "UILocation=\"postMatch\""}))
            << c.name;
        // Leaving: nothing more is taken.
        EXPECT_TRUE(post()->animating()) << c.name;
    }
}

TEST_F(PostMatchTest, TheStarsEventLightsAsManyStarsAsWereWon) {
    // Only 1 to 3 have an animation. For 0 and for 4, which is out of range, the event leaves the
    // stars hidden.
    const std::vector<std::pair<int, const char*>> cases = {{3, "PostMatchStarsAppearing3"},
                                                            {2, "PostMatchStarsAppearing2"},
                                                            {1, "PostMatchStarsAppearing1"},
                                                            {0, "Hidden"},
                                                            {4, "Hidden"}};
    for (const auto& [stars, state] : cases) {
        ShowWith(LevelResult::PLAYER_WON, stars);
        Step();  // the result animation plays
        Engine::Animator* starsAnimator = Part("StarsContainer")->GetComponent<Engine::Animator>();
        // Gives every case the same start, so "Hidden" afterwards means that the event played
        // nothing and not that an older state was read.
        starsAnimator->Play("Hidden");
        ClipEvent("stars");
        Step();
        EXPECT_EQ(Corvane::Hud::StateName(starsAnimator), state) << stars;
    }
}

TEST_F(PostMatchTest, TheBadgeIsGainedWithItsSoundLostSilentlyOrKeptAsItWas) {
    // The streaks in the table are chosen around a threshold of 3; if the configuration changes,
    // this stops the test before the cases mislead.
    ASSERT_EQ(Corvane::Config::instance().GetValue<int>("risingStar.winsRequired", 0), 3);
    struct Case {
        int start, end;
        bool shownAtStart;
        const char* after;  // the badge's state after the event; "" when it stays hidden
        int sounds;
    };
    // With 3 wins required, 2 to 3 crosses the threshold and gains the badge with one sound, 3 to
    // 0 falls below it and loses the badge silently, 3 to 4 stays above and 0 to 1 stays below.
    const std::vector<Case> cases = {
        {2, 3, false, "Gained", 1},
        {3, 0, true, "Lost", 0},
        {3, 4, true, "Idle", 0},
        {0, 1, false, "", 0},
    };
    for (const Case& c : cases) {
        for (int seat : {0, 1}) {
            const std::string what =
                std::to_string(seat) + ": " + std::to_string(c.start) + " to " + std::to_string(c.end);
            // Clears both seats first, or the streak set for seat 0 would still light its badge
            // when seat 1 is tested.
            for (auto& player : level().stats().players) player.winStreakStart = player.winStreakEnd = 0;
            level().stats().players[seat].winStreakStart = c.start;
            level().stats().players[seat].winStreakEnd = c.end;
            // The match is lost in every case, so a gained badge here follows from the streak and
            // not from the result.
            ShowWith(LevelResult::OPPONENT_WON);
            const char* element = seat == 0 ? "PlayerElement/RisingStar" : "OpponentElement/RisingStar";
            const char* other = seat == 0 ? "OpponentElement/RisingStar" : "PlayerElement/RisingStar";
            EXPECT_EQ(Part(element)->activeSelf(), c.shownAtStart) << what;
            Step();  // the result animation plays
            // Throws away the sounds made by showing the screen, so the count below covers the two
            // events.
            sounds->Take();
            // Both events are sent in every round. The seat with no streak has to ignore its own,
            // which the check on the other badge confirms.
            ClipEvent("playerRisingStar");
            ClipEvent("opponentRisingStar");
            Step(2);
            Engine::Node* badge = Part(element);
            EXPECT_EQ(badge->activeSelf(), std::string(c.after) != "") << what;
            if (badge->activeSelf()) {
                // The animator's state is compared only on a visible badge; a badge that stays
                // hidden has no expected state.
                EXPECT_EQ(Corvane::Hud::StateName(AnimatorOf(element)), c.after) << what;
            }
            EXPECT_FALSE(Part(other)->activeSelf()) << what;  // the other seat is judged apart
            EXPECT_EQ(sounds->Count(PostMatchScreen::RISING_STAR_SOUND_ID), c.sounds) << what;
        }
    }
}

TEST_F(PostMatchTest, ButtonAppearFromItsOwnAnimationReleasesTheButtonsAtOnce) {
    ShowWith(LevelResult::PLAYER_WON, 1);
    RunFor(1.0);  // a third of the way in
    // If the screen were idle already, the release checked below would prove nothing.
    ASSERT_TRUE(post()->animating());
    // The same event from an animation elsewhere (the HUD under the match) is not the screen's own.
    Engine::Node* stray = Engine::Node::Create("StrayAnimation");
    // This node lies outside the post-match screen, so its event reaches the dispatcher but must
    // not free the buttons.
    stray->AddComponent<Engine::Animator>();
    stray->AddComponent<Corvane::AnimatorEventDispatcher>()->TriggerString("buttonAppear");
    EXPECT_TRUE(post()->animating());
    ClipEvent("buttonAppear");
    // No frame is stepped in between: the release happens inside the event call itself.
    EXPECT_FALSE(post()->animating());
    EXPECT_EQ(post()->state(), PostMatchScreen::State::IDLE);
    // The animation is less than half played, so it was the event that ended the waiting and not
    // the animation's end.
    EXPECT_LT(AnimatorOf("AnimationContainer")->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f);
}

TEST_F(PostMatchTest, TheSpentBoosterShowsWithItsCountOnEveryShowingThatHasOne) {
    Corvane::Player& local = *level().player(0);
    struct Case {
        BoosterType spent;
        bool boostersOpen;
        bool shown;
    };
    // The order matters. The showing without a booster hides the parts, and the LASER_BEAMS case
    // after it proves that they are switched on again.
    const std::vector<Case> cases = {
        {BoosterType::MAGIC_WAND, true, true},
        {BoosterType::NONE, true, false},
        {BoosterType::LASER_BEAMS, true, true},  // the count comes back after a showing without
        {BoosterType::LASER_BEAMS, false, false},
    };
    for (const Case& c : cases) {
        const std::string what = Corvane::JSONUtils::EnumToKey(c.spent) + (c.boostersOpen ? " open" : " closed");
        ProgressGateManager::SetOpen(ProgressGate::BOOSTERS, c.boostersOpen);
        // The booster is put on the local player before the screen is shown; null stands for a
        // match in which none was spent.
        local.booster = c.spent == BoosterType::NONE ? nullptr : Corvane::Booster::Create(c.spent, level(), local);
        ShowWith(LevelResult::PLAYER_WON, 3);
        // Icon, count and container are checked by their own switches, since each could be left
        // off by an earlier showing while the others come back.
        EXPECT_EQ(Part("LostBooster")->activeSelf(), c.shown) << what;
        EXPECT_EQ(Part("LostBoosterCount")->activeSelf(), c.shown) << what;
        EXPECT_EQ(Part("LostBoosterContainer")->activeSelf(), c.shown) << what;
        // The player's own card shows the booster whatever the gate says.
        EXPECT_EQ(Part("PlayerElement/Booster")->activeSelf(), c.spent != BoosterType::NONE) << what;
    }
}

}  // namespace
}  // namespace ScreensTest

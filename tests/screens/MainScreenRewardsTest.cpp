// What the main screen pays out on the booted game: the trophy road filling and granting its tier, the
// daily tasks filling and claiming, the seven-day bonus popup, and the reward overlay's taps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "foundation/Config.h"
#include "foundation/Json.h"
#include "profile/Profile.h"
#include "profile/ProgressGateManager.h"
#include "progression/BonusFtueManager.h"
#include "progression/DailyTasksManager.h"
#include "progression/RewardManager.h"
#include "progression/TrophyProgressManager.h"
#include "screens/BonusFtueButton.h"
#include "screens/BonusFtuePopup.h"
#include "screens/DailyTasksRewardElement.h"
#include "screens/DailyTasksVisual.h"
#include "screens/MainScreen.h"
#include "screens/RewardElement.h"
#include "screens/RewardOverlay.h"
#include "screens/RewardReceiveFeedback.h"
#include "screens/TrophyProgressVisual.h"
#include "tests/screens/MainScreenFixture.h"
#include "ui/widgets/AnimatedCounter.h"
#include "ui/widgets/AnimatedImageFill.h"

namespace ScreensTest {
namespace {

using Corvane::MainScreen;
using Corvane::ProgressGate;
using Corvane::ProgressGateManager;
using Corvane::Reward;
using TestSupport::UiDriver;
using Trophy = Corvane::TrophyProgressVisual::State;
using Daily = Corvane::DailyTasksVisual::State;
using Tier = Corvane::DailyTasksRewardElement::State;

// Plays the main screen's payouts in game time and stops at named states to check bars, overlays,
// profile and events. A test prepares the profile through BootToMain, then lets the screen pass
// from REWARDS through AUTO_POPUPS to IDLE. Pending trophies or wins move into progress when a bar
// has filled, except for a trophy tier paid through an overlay, which waits for the claim. Tests
// that tap the screen wait for IDLE first, since running bars and popups hold it back.
class RewardsTest : public MainScreenFixture {
protected:
    MainScreen* main() { return ScreenOf<MainScreen>("main"); }
    // The null check covers the frames before the main screen exists. The time is an upper limit,
    // so a short one such as 1.0 also asserts that nothing holds the screen any longer.
    bool RunUntilIdle(double seconds = 10.0) {
        return RunUntil([&] { return main() && main()->state() == MainScreen::State::IDLE; }, seconds);
    }
    // Gives the state name on layer 0 of the first animator found at the node or below it. A
    // missing node or animator gives "", so the caller's comparison fails instead of the test
    // crashing.
    static std::string AnimatorState(const std::string& path) {
        Engine::Node* node = UiDriver::Find(path);
        const Engine::Animator* animator = node ? node->GetComponentInChildren<Engine::Animator>(true) : nullptr;
        return animator ? animator->GetCurrentAnimatorStateInfo(0).name : "";
    }
    // Holds one inner list per event. Entry 1 is the source, 2 the type, 3 the name and 4 the
    // amount; the tests leave entry 0 out of their comparisons.
    std::vector<std::vector<std::string>> Received() const {
        std::vector<std::vector<std::string>> out;
        for (const Report& report : Events("rewardReceived")) out.push_back(Describe(report, 5));
        return out;
    }
};

// ---- the trophy road -------------------------------------------------------------------------------------

class TrophyRoadTest : public RewardsTest {
protected:
    // A road of three tiers of 30 trophies; the first pays one of three coin amounts, drawn at random, so a
    // second draw would show the fault of paying something else than what was shown.
    static void SmallRoad(const std::string& firstReward = "testTrophyCoins") {
        // Works on the live managers, so it has to run after the boot and before the main screen
        // is first shown, which is where BootToMain calls its prepare function. Equal weights make
        // the three amounts equally likely, so a test reads the drawn amount instead of expecting
        // a fixed one.
        Corvane::RewardManager::instance->Load(Corvane::Json::parse(R"({"testTrophyCoins": [[
            {"type": "coin", "amount": 50, "weight": 1}, {"type": "coin", "amount": 80, "weight": 1},
            {"type": "coin", "amount": 120, "weight": 1}]]})"));
        // The reward name is pasted into the JSON text unescaped, so it must be a plain table name
        // without quotes or backslashes.
        Corvane::TrophyProgressManager::instance->LoadTiers(Corvane::JsonView(
            Corvane::Json::parse(R"({"tiers": [{"trophiesRequired": 30, "reward": ")" + firstReward + R"("},
                          {"trophiesRequired": 30, "reward": "trophyCoins2"},
                          {"trophiesRequired": 30, "reward": "trophyCoins3"}]})")));
        // At ten trophies a win, a tier of 30 takes three wins. The hint texts are counted from
        // this value.
        Corvane::Config::instance().SetValue("game.level.trophiesPerVictory", 10);
    }
    // The progress is what the bar starts from, and the pending trophies are what it still has to
    // fill in. Both count within the first tier, whose goal is 30.
    bool BootWithTrophies(int progress, int pending, const std::string& firstReward = "testTrophyCoins") {
        return BootToMain([&](Corvane::Profile& profile) {
            SmallRoad(firstReward);
            profile.trophyProgress().SetCurrentTier(0);
            profile.trophyProgress().SetProgress(progress);
            profile.trophyProgress().SetPending(pending);
        });
    }
    Corvane::TrophyProgressVisual* bar() { return main()->trophyProgress(); }
};

TEST_F(TrophyRoadTest, TenPendingOfThirtyCountAndFillAThirdFurtherWithTheLoopThenMoveIntoProgress) {
    ASSERT_TRUE(BootWithTrophies(10, 10));
    ASSERT_TRUE(RunUntil([&] { return bar()->state() == Trophy::FILLING; }, 2.0));
    Corvane::AnimatedCounter* counter = bar()->counterAnimation();
    Corvane::AnimatedImageFill* fill = bar()->fillAnimation();
    // From 10 to 10 + 10 = 20 on the counter, and from 10/30 to 20/30 on the fill.
    EXPECT_EQ(counter->minValue, 10);
    EXPECT_EQ(counter->maxValue, 20);
    EXPECT_EQ(counter->format, "{0}/30");
    EXPECT_NEAR(fill->minFill, 1.0f / 3.0f, 1e-5f);
    EXPECT_NEAR(fill->maxFill, 2.0f / 3.0f, 1e-5f);
    EXPECT_TRUE(bar()->loopSound());
    EXPECT_EQ(main()->state(), MainScreen::State::REWARDS);  // the screen waits for the bar

    std::vector<std::string> shown;
    // The cap of 600 frames ends the loop if the bar never leaves FILLING; the checks on the state
    // below then fail. The text is read before the step, so the first sample is the start value
    // and the last one comes from the final filling frame.
    while (bar()->state() == Trophy::FILLING && shown.size() < 600) {
        shown.push_back(UiDriver::TextOf("TrophyProgress/ProgressText"));
        Step();
    }
    EXPECT_EQ(shown.front(), "10/30");
    EXPECT_EQ(shown.back(), "20/30");
    EXPECT_EQ(bar()->state(), Trophy::IDLE);
    EXPECT_FALSE(bar()->loopSound());
    const Corvane::ProfileTrophyProgress& road = Corvane::Profile::instance().trophyProgress();
    // The ten pending trophies have moved over: progress is now 20 and nothing is left to fill in
    // on the next visit.
    EXPECT_EQ(road.progress(), 20);
    EXPECT_EQ(road.pending(), 0);
    // 30 - 20 = 10 trophies are missing, which is one win at ten each.
    EXPECT_EQ(UiDriver::TextOf("TrophyProgress/WinMoreCount"), "Win 1 more match for the next reward");
    EXPECT_TRUE(RunUntilIdle(1.0));
}

TEST_F(TrophyRoadTest, ACompletedTierPlaysFullShowsTheOneDrawnRewardAndGrantsExactlyItOnTheClaim) {
    ASSERT_TRUE(BootWithTrophies(25, 10));
    // Taken before the claim, because the check afterwards is on the difference and not on a fixed
    // balance.
    const int coins = Corvane::Profile::instance().player().coins();
    ASSERT_TRUE(RunUntil([&] { return bar()->state() == Trophy::FILLING; }, 2.0));
    // 25 + 10 would be 35, but the counter and the fill stop at the tier's goal of 30.
    EXPECT_EQ(bar()->counterAnimation()->maxValue, 30);
    EXPECT_FLOAT_EQ(bar()->fillAnimation()->maxFill, 1.0f);
    ASSERT_TRUE(RunUntil([&] { return bar()->state() == Trophy::FULL; }, 3.0));
    EXPECT_EQ(AnimatorState("TrophyProgress"), "Full");
    EXPECT_FALSE(bar()->loopSound());
    ASSERT_TRUE(RunUntil([&] { return bar()->rewardOverlay() != nullptr; }, 3.0));
    EXPECT_EQ(sounds->Count("trophyProgressReward"), 1);
    EXPECT_EQ(Corvane::Profile::instance().trophyProgress().pending(), 10);  // until the claim

    // The overlay shows the tier's one draw, and the element on the bar shows the same.
    ASSERT_EQ(bar()->tierRewards().size(), 1u);
    // The reward is drawn once and kept on the bar. The overlay, the element, the coins and the
    // event are all compared with this amount, so a second draw would show up as a mismatch
    // whenever it gave another value.
    const int amount = bar()->tierRewards().front().amount();
    EXPECT_EQ(UiDriver::TextOf("CoinRewardOverlay/CoinCounter"), std::to_string(amount));
    EXPECT_EQ(UiDriver::TextOf("TrophyProgress/RewardElementSlot/RewardElement/CoinContainer/CoinCounter"),
              std::to_string(amount));
    EXPECT_EQ(main()->state(), MainScreen::State::REWARDS);

    // A tap during the entrance would only skip the animation and claim nothing, so the overlay
    // has to reach IDLE before the tap.
    ASSERT_TRUE(RunUntil([&] { return bar()->rewardOverlay()->state() == Corvane::RewardOverlay::State::IDLE; }, 2.0));
    ASSERT_TRUE(UiDriver::Tap("CoinRewardOverlay/Dim"));
    EXPECT_EQ(Corvane::Profile::instance().player().coins(), coins + amount);
    // The claim is saved straight away, so the file already holds the new balance while the
    // overlay is still leaving.
    EXPECT_EQ(Saved("player/coins"), coins + amount);
    const std::vector<std::vector<std::string>> received = Received();
    ASSERT_EQ(received.size(), 1u);
    // Starts at the second entry, so the first one is not compared.
    EXPECT_EQ(std::vector<std::string>(received[0].begin() + 1, received[0].end()),
              (std::vector<std::string>{"rewardSource=\"trophyProgress\"", "rewardType=\"currency\"",
                                        "rewardName=\"coins\"", "rewardAmount=" + std::to_string(amount)}));
    const Corvane::ProfileTrophyProgress& road = Corvane::Profile::instance().trophyProgress();
    EXPECT_EQ(road.currentTier(), 1);
    EXPECT_EQ(road.progress(), 0);  // the five extra trophies are dropped
    EXPECT_EQ(road.pending(), 0);

    ASSERT_TRUE(RunUntil([&] { return bar()->rewardOverlay() == nullptr; }, 2.0));
    // The bar letting go of its pointer is not enough: the overlay must have left the scene as
    // well.
    EXPECT_EQ(Engine::SceneManager::FindComponentOfType<Corvane::RewardOverlay>(true), nullptr);
    EXPECT_TRUE(RunUntilIdle(1.0));
    // The second tier also asks for 30 trophies and starts from nothing.
    EXPECT_EQ(UiDriver::TextOf("TrophyProgress/ProgressText"), "0/30");
}

// The progress counts towards the first tier's 30 trophies, and perVictory is the number a single
// win brings.
struct HintCase {
    const char* name;
    int progress;
    int perVictory;
    const char* hint;  // null: hidden
};

class TrophyHintTest : public TrophyRoadTest, public ::testing::WithParamInterface<HintCase> {};

TEST_P(TrophyHintTest, TheHintCountsTheWinsStillNeededRoundedUp) {
    const HintCase& c = GetParam();
    ASSERT_TRUE(BootToMain([&](Corvane::Profile& profile) {
        SmallRoad();
        // Has to follow SmallRoad, which sets the same value to 10 and would overwrite it.
        Corvane::Config::instance().SetValue("game.level.trophiesPerVictory", c.perVictory);
        profile.trophyProgress().SetProgress(c.progress);
    }));
    ASSERT_TRUE(RunUntilIdle());
    if (c.hint) {
        EXPECT_TRUE(UiDriver::IsShown("TrophyProgress/WinMoreCount"));
        EXPECT_EQ(UiDriver::TextOf("TrophyProgress/WinMoreCount"), c.hint);
    } else {
        // With no trophies per win there is no number of wins to name, so the hint is hidden
        // rather than shown with a figure.
        EXPECT_FALSE(UiDriver::IsShown("TrophyProgress/WinMoreCount"));
    }
}

// With 19 of 30, 11 trophies are missing; at ten a win that is 1.1, so two wins are named. With
// 23, the missing 7 round up to one, which also takes the singular "match". The names become part
// of the test names, where only letters, digits and underscores are allowed.
INSTANTIATE_TEST_SUITE_P(
    Hints, TrophyHintTest,
    ::testing::Values(HintCase{"SevenToGoIsOneWin", 23, 10, "Win 1 more match for the next reward"},
                      HintCase{"ElevenToGoIsTwoWins", 19, 10, "Win 2 more matches for the next reward"},
                      HintCase{"ThirtyToGoIsThreeWins", 0, 10, "Win 3 more matches for the next reward"},
                      HintCase{"NoTrophiesPerVictoryHidesIt", 10, 0, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrophyRoadTest, ATierPayingTheSevenDayBonusIsGrantedWithoutAnOverlayAndTheBonusThenOpensItsPopup) {
    // 25 + 10 reaches the 30 needed, so the tier completes on this visit and pays the bonus
    // instead of coins.
    ASSERT_TRUE(BootWithTrophies(25, 10, "trophyBonusFtue"));
    ASSERT_FALSE(ProgressGateManager::IsOpen(ProgressGate::BONUS_FTUE));
    ASSERT_TRUE(RunUntil([&] { return bar()->state() == Trophy::FULL; }, 3.0));
    bool overlaySeen = false;
    ASSERT_TRUE(RunUntil([&] {
        // Once set, the flag stays set, so an overlay that came and went before the bar turned
        // IDLE is still noticed at the end.
        overlaySeen = overlaySeen || Engine::SceneManager::FindComponentOfType<Corvane::RewardOverlay>(true);
        return bar()->state() == Trophy::IDLE;
    }));
    EXPECT_FALSE(overlaySeen);
    // The reward takes effect by opening this gate, which was closed before the tier completed.
    EXPECT_TRUE(ProgressGateManager::IsOpen(ProgressGate::BONUS_FTUE));
    EXPECT_EQ(Corvane::Profile::instance().trophyProgress().currentTier(), 1);
    // The bonus just granted is the first feature to ask for its popup.
    ASSERT_TRUE(RunUntil([&] { return CurrentPopup() == "bonusFtue"; }, 1.0));
    EXPECT_EQ(main()->state(), MainScreen::State::AUTO_POPUPS);
}

TEST_F(TrophyRoadTest, AnEmptyRoadShowsAnEmptyBarAndNeverWaits) {
    // The only tier asks for 0 trophies, so there is no goal to divide by. The ten pending ones
    // must neither start a fill nor keep the screen from turning idle within a second.
    ASSERT_TRUE(BootToMain([](Corvane::Profile& profile) {
        Corvane::TrophyProgressManager::instance->LoadTiers(Corvane::JsonView(
            Corvane::Json::parse(R"({"tiers": [{"trophiesRequired": 0, "reward": "trophyCoins1"}]})")));
        profile.trophyProgress().SetPending(10);
    }));
    ASSERT_TRUE(RunUntilIdle(1.0));
    EXPECT_FLOAT_EQ(UiDriver::Find("TrophyProgress/Bar/ProgressFill")->GetComponent<Engine::Image>()->fillAmount(),
                    0.0f);
}

// ---- the reward overlay's taps ---------------------------------------------------------------------------

TEST_F(RewardsTest, QuickTapsSkipTheEnterThenClaimAndATapWhileExitingEndsItClaimingAndClosingOnce) {
    ASSERT_TRUE(BootToMain());
    ASSERT_TRUE(RunUntilIdle());
    int claims = 0, closes = 0;
    // Shown directly on the main screen without a bar behind it, so the two counters see only this
    // overlay's callbacks.
    Corvane::RewardOverlay* overlay = Corvane::RewardOverlay::Show(
        &main()->node(), std::vector<Reward>{Reward(Reward::Type::COIN, "", 2500)}, [&] { ++claims; },
        [&] { ++closes; });
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(UiDriver::TextOf("CoinRewardOverlay/CoinCounter"), "2,500");
    ASSERT_FALSE(overlay->canSkip());
    // The first tap ends the entrance at once. Nothing is claimed by it, so an impatient tap
    // cannot take a reward the player has not seen.
    ASSERT_TRUE(UiDriver::Tap("CoinRewardOverlay/Dim"));
    EXPECT_EQ(overlay->state(), Corvane::RewardOverlay::State::IDLE);
    EXPECT_EQ(claims, 0);
    // The second tap claims and starts the exit. The claim comes at the start of the exit, so it
    // is counted before the animation has run.
    ASSERT_TRUE(UiDriver::Tap("CoinRewardOverlay/Dim"));
    EXPECT_EQ(overlay->state(), Corvane::RewardOverlay::State::EXITING);
    EXPECT_EQ(claims, 1);
    // The third tap cuts the exit short. It must not claim a second time.
    ASSERT_TRUE(UiDriver::Tap("CoinRewardOverlay/Dim"));
    EXPECT_EQ(overlay->state(), Corvane::RewardOverlay::State::DONE);
    // The overlay may be gone by now, so neither the result of this tap nor the overlay pointer is
    // looked at from here on.
    UiDriver::Tap("CoinRewardOverlay/Dim");
    RunFor(1.0);
    EXPECT_EQ(claims, 1);
    EXPECT_EQ(closes, 1);
}

// The trailing underscore is needed because "template" is a C++ keyword.
struct OverlayCase {
    const char* name;
    Reward reward;
    const char* template_;  // null: no overlay
};

class OverlayKindTest : public RewardsTest, public ::testing::WithParamInterface<OverlayCase> {};

TEST_P(OverlayKindTest, TheFirstRewardsTypePicksTheTemplate) {
    ASSERT_TRUE(BootToMain());
    ASSERT_TRUE(RunUntilIdle());
    const OverlayCase& c = GetParam();
    // A coin reward always follows the tested one. If the choice looked past the first reward, the
    // avatar and emote cases would get a coin overlay instead of null.
    Corvane::RewardOverlay* overlay = Corvane::RewardOverlay::Show(
        &main()->node(), std::vector<Reward>{c.reward, Reward(Reward::Type::COIN, "", 5)}, {}, {});
    if (!c.template_) {
        EXPECT_EQ(overlay, nullptr);
        return;
    }
    ASSERT_NE(overlay, nullptr);
    // The overlay's node carries the template's name, and the other tests find it by that name in
    // their paths.
    EXPECT_EQ(overlay->node().name(), c.template_);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, OverlayKindTest,
    ::testing::Values(OverlayCase{"Coins", Reward(Reward::Type::COIN, "", 50), "CoinRewardOverlay"},
                      OverlayCase{"Booster", Reward(Reward::Type::BOOSTER, "fan", 1), "BoosterRewardOverlay"},
                      OverlayCase{"Stage", Reward(Reward::Type::STAGE, "garden", 1), "StageRewardOverlay"},
                      OverlayCase{"Box", Reward(Reward::Type::FREE_BOOSTER_BOX, "", 1), "FreeBoosterBoxRewardOverlay"},
                      OverlayCase{"Avatar", Reward(Reward::Type::AVATAR, "avatar005", 1), nullptr},
                      OverlayCase{"Emote", Reward(Reward::Type::EMOTE, "cool", 1), nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RewardsTest, ABoosterOverlayShowsTheBoostersNameAndCardAndAnUnknownKeyShowsNoCard) {
    ASSERT_TRUE(BootToMain());
    ASSERT_TRUE(RunUntilIdle());
    Corvane::RewardOverlay* known = Corvane::RewardOverlay::Show(
        &main()->node(), std::vector<Reward>{Reward(Reward::Type::BOOSTER, "fan", 1)}, {}, {});
    ASSERT_NE(known, nullptr);
    EXPECT_EQ(UiDriver::TextOf("BoosterRewardOverlay/Title/Value"), "Fan");
    EXPECT_TRUE(UiDriver::Find("BoosterRewardOverlay/CardSlot/BoosterCard")->activeSelf());
    // The next overlay comes from the same template and has the same paths. The first one must be
    // gone, with a frame to take effect, or the lookups below could find it instead.
    Engine::Destroy(&known->node());
    Step();
    Corvane::RewardOverlay* unknown = Corvane::RewardOverlay::Show(
        &main()->node(), std::vector<Reward>{Reward(Reward::Type::BOOSTER, "rocketBoots", 1)}, {}, {});
    // An unknown booster still gets its overlay, so the reward can be claimed; only the card is
    // switched off and the title left empty.
    ASSERT_NE(unknown, nullptr);
    EXPECT_FALSE(UiDriver::Find("BoosterRewardOverlay/CardSlot/BoosterCard")->activeSelf());
    EXPECT_EQ(UiDriver::TextOf("BoosterRewardOverlay/Title/Value"), "");
}

// ---- the daily tasks -------------------------------------------------------------------------------------

class DailyTasksTest : public RewardsTest {
protected:
    // The reset runs before the counts are written, so it cannot clear them. A booster added with
    // amount 0 counts as unlocked without adding to the stock. A lastClaimed of 0 means that no
    // tier has been claimed yet.
    bool BootWithWins(int progress, int pending, int lastClaimed = 0) {
        return BootToMain([&](Corvane::Profile& profile) {
            ProgressGateManager::SetOpen(ProgressGate::DAILY_TASKS, true);
            Corvane::DailyTasksManager::instance->TryResetProgress();
            // Drawn again with every booster unlocked, so no tier holds a booster pick that found none.
            for (Corvane::BoosterType type :
                 {Corvane::BoosterType::LIGHTNING_STORM, Corvane::BoosterType::MAGIC_WAND,
                  Corvane::BoosterType::LASER_BEAMS, Corvane::BoosterType::MAGIC_TIME, Corvane::BoosterType::FAN})
                profile.boosters().Add(type, 0);
            ASSERT_TRUE(Corvane::DailyTasksManager::instance->GenerateNewRewards());
            profile.dailyTasks().SetProgress(progress);
            profile.dailyTasks().SetPending(pending);
            profile.dailyTasks().SetLastClaimedReward(lastClaimed);
        });
    }
    Corvane::DailyTasksVisual* bar() { return main()->dailyTasks(); }
    // Tiers are numbered from 1 here and in Stored, while the profile's own list of tiers is
    // indexed from 0.
    Corvane::DailyTasksRewardElement* tier(int t) { return bar()->element(t); }
    static std::vector<Reward> Stored(int t) { return Corvane::DailyTasksManager::instance->GetRewards(t); }
};

TEST_F(DailyTasksTest, TwoPendingOnTwoFillToFourNinthsThenTheBarClaimsAndTierOneTurnsClaimable) {
    ASSERT_TRUE(BootWithWins(2, 2));
    // Right after the first frame the fill has not started; the bar waits before it plays.
    EXPECT_EQ(bar()->state(), Daily::WAITING);
    ASSERT_TRUE(RunUntil([&] { return bar()->state() == Daily::FILLING; }, 2.0));
    // The full bar stands for nine wins: from 2/9 to (2 + 2)/9.
    EXPECT_NEAR(bar()->fillAnimation()->minFill, 2.0f / 9.0f, 1e-5f);
    EXPECT_NEAR(bar()->fillAnimation()->maxFill, 4.0f / 9.0f, 1e-5f);
    EXPECT_TRUE(bar()->fillAnimation()->enabled());
    ASSERT_TRUE(RunUntil([&] { return bar()->state() == Daily::CLAIM_IN; }, 3.0));
    // The wins are moved over by the time the claim animation starts, so leaving the screen now
    // would not fill them in twice.
    EXPECT_EQ(Corvane::Profile::instance().dailyTasks().progress(), 4);
    EXPECT_EQ(Corvane::Profile::instance().dailyTasks().pending(), 0);
    EXPECT_EQ(AnimatorState("DailyTasksContainer"), "Claim");
    EXPECT_EQ(main()->state(), MainScreen::State::REWARDS);
    ASSERT_TRUE(RunUntil([&] { return bar()->state() == Daily::CLAIM; }, 2.0));
    // Four wins are enough for tier 1 but not for tier 2, which stays unreached.
    EXPECT_EQ(tier(1)->state(), Tier::CLAIM_IN);
    EXPECT_EQ(AnimatorState("TaskContainer01"), "ClaimableIn");
    EXPECT_EQ(tier(2)->state(), Tier::UNREACHED);
    ASSERT_TRUE(RunUntilIdle(2.0));  // the tiers' own animation does not hold the screen
    ASSERT_TRUE(RunUntil([&] { return tier(1)->state() == Tier::CLAIM; }, 2.0));
}

TEST_F(DailyTasksTest, ThreePendingOnEightStopTheFillAtTheEndAndMakeTheLastTierClaimable) {
    ASSERT_TRUE(BootWithWins(8, 3, 2));
    ASSERT_TRUE(RunUntil([&] { return bar()->state() == Daily::FILLING; }, 2.0));
    EXPECT_NEAR(bar()->fillAnimation()->minFill, 8.0f / 9.0f, 1e-5f);
    // 8 + 3 = 11 goes past the nine the bar can show, so the fill ends at 1. The progress below
    // still keeps the full 11.
    EXPECT_FLOAT_EQ(bar()->fillAnimation()->maxFill, 1.0f);
    ASSERT_TRUE(RunUntil([&] { return bar()->state() == Daily::CLAIM; }, 4.0));
    EXPECT_EQ(Corvane::Profile::instance().dailyTasks().progress(), 11);
    // Tiers 1 and 2 count as claimed from the setup, so only tier 3 is left.
    EXPECT_EQ(Corvane::DailyTasksManager::instance->GetTiersToClaim(), (std::vector<int>{3}));
}

TEST_F(DailyTasksTest, ClaimingTiersTwoAndThreePlaysTwoFeedbacksGrantsTheirRewardsAndShowsTierThreesTooltipLater) {
    // Nothing is pending, so there is no fill to wait for. With nine wins and tier 1 claimed,
    // tiers 2 and 3 are open together.
    ASSERT_TRUE(BootWithWins(9, 0, 1));
    ASSERT_TRUE(RunUntilIdle());
    ASSERT_EQ(bar()->state(), Daily::CLAIM);
    // Copies taken before the tap, so the comparison does not depend on what the claim does to the
    // stored lists.
    const std::vector<Reward> second = Stored(2), third = Stored(3);
    ASSERT_FALSE(second.empty());
    ASSERT_FALSE(third.empty());

    ASSERT_TRUE(UiDriver::Tap("DailyTasksContainer/ClaimButton"));
    ASSERT_NE(tier(2)->rewardFeedback(), nullptr);
    ASSERT_NE(tier(3)->rewardFeedback(), nullptr);
    EXPECT_EQ(tier(1)->rewardFeedback(), nullptr);
    EXPECT_EQ(tier(2)->rewardFeedback()->shownCount(), static_cast<int>(second.size()));
    // One tap claims every open tier, so the marker goes from 1 directly to 3.
    EXPECT_EQ(Corvane::Profile::instance().dailyTasks().lastClaimedReward(), 3);
    std::vector<std::vector<std::string>> expected;
    // Builds one source entry per reward, tier 2 before tier 3. With two rewards in tier 2 and one
    // in tier 3, the list is dailyTask2, dailyTask2, dailyTask3.
    for (const auto& [tierRewards, source] : {std::pair{second, "dailyTask2"}, std::pair{third, "dailyTask3"}})
        expected.insert(expected.end(), tierRewards.size(), {std::string("rewardSource=\"") + source + "\""});
    std::vector<std::vector<std::string>> sources;
    for (const auto& report : Received()) sources.push_back({report.at(1)});
    EXPECT_EQ(sources, expected);
    EXPECT_EQ(bar()->state(), Daily::FULL_IN);

    ASSERT_TRUE(RunUntil([&] { return bar()->state() == Daily::FULL; }, 2.0));
    // The tooltip is still hidden one second after FULL and visible 0.3 seconds later, which
    // brackets its delay. A changed delay needs both times adjusted.
    RunFor(1.0);
    EXPECT_FALSE(tier(3)->tooltip()->activeSelf());
    RunFor(0.3);
    EXPECT_TRUE(tier(3)->tooltip()->activeSelf());
    EXPECT_FALSE(tier(2)->tooltip()->activeSelf());
    // The third tier uses the right-hand bubble, and the left one must stay hidden.
    EXPECT_TRUE(UiDriver::IsShown("TaskContainer03/Element/Tooltip/Bubble/TooltipRight"));
    EXPECT_FALSE(UiDriver::IsShown("TaskContainer03/Element/Tooltip/Bubble/TooltipLeft"));
    // The feedbacks have ended and gone.
    RunFor(1.5);
    EXPECT_EQ(Engine::SceneManager::FindComponentOfType<Corvane::RewardReceiveFeedback>(true), nullptr);
}

TEST_F(DailyTasksTest, ATierTappedBeforeTheDayIsCompleteShowsNoTooltip) {
    // Four wins with tier 1 already claimed: nothing is left to claim, but the day's nine wins are
    // not reached.
    ASSERT_TRUE(BootWithWins(4, 0, 1));
    ASSERT_TRUE(RunUntilIdle());
    ASSERT_TRUE(UiDriver::Tap("TaskContainer01/Element"));
    Step();
    EXPECT_FALSE(tier(1)->tooltip()->activeSelf());
}

TEST_F(DailyTasksTest, TenStoredRewardsShowTheFirstEightInTheFeedback) {
    ASSERT_TRUE(BootToMain([&](Corvane::Profile& profile) {
        ProgressGateManager::SetOpen(ProgressGate::DAILY_TASKS, true);
        Corvane::DailyTasksManager::instance->TryResetProgress();
        Corvane::ProfileDailyTasks::Tiers tiers = profile.dailyTasks().rewards();
        // Guards the access to entry 0 below, which holds the rewards of tier 1.
        ASSERT_EQ(tiers.size(), 3u);
        tiers[0].clear();
        // The amounts run 5, 10, 15 and so on to 50, so each element can be told apart by its
        // number. The eighth shows 8 * 5 = 40.
        for (int i = 1; i <= 10; ++i) tiers[0].push_back(Reward(Reward::Type::COIN, "", 5 * i));
        profile.dailyTasks().SetRewards(tiers);
        // Three wins are enough to open tier 1, and with nothing pending the claim button is ready
        // without a fill.
        profile.dailyTasks().SetProgress(3);
    }));
    ASSERT_TRUE(RunUntilIdle());
    ASSERT_TRUE(UiDriver::Tap("DailyTasksContainer/ClaimButton"));
    Corvane::RewardReceiveFeedback* feedback = tier(1)->rewardFeedback();
    ASSERT_NE(feedback, nullptr);
    EXPECT_EQ(feedback->shownCount(), 8);
    // The animation is picked by the number of elements shown, so it must be the one for eight and
    // not for the ten stored.
    EXPECT_EQ(feedback->node().GetComponent<Engine::Animator>()->GetCurrentAnimatorStateInfo(0).name,
              "RewardReceiveFeedbackPrize08");
    EXPECT_EQ(UiDriver::TextOf("RewardElement08/CoinContainer/CoinCounter"), "40");
}

TEST_F(DailyTasksTest, ASecondVisitAfterAWonMatchFillsTheNewWinInAgain) {
    ASSERT_TRUE(BootWithWins(1, 0));
    ASSERT_TRUE(RunUntilIdle());
    ASSERT_EQ(bar()->state(), Daily::IDLE);
    // Counts a win while the main screen already exists. It only becomes pending; the bar plays it
    // on the next visit.
    Corvane::DailyTasksManager::instance->HandleVictory();
    ASSERT_EQ(Corvane::Profile::instance().dailyTasks().pending(), 1);
    // Away and back again: the splash hands over to the kept main screen.
    Corvane::ScreenManager::instance->SetScreen("splash", Corvane::Params(), true);
    // The splash needs its own time before it moves on, hence the longer limit.
    ASSERT_TRUE(RunUntil([&] { return CurrentScreen() == "main"; }, 10.0));
    ASSERT_TRUE(RunUntil([&] { return bar()->state() == Daily::FILLING; }, 3.0));
    ASSERT_TRUE(RunUntilIdle());
    // The earlier win and the new one: 1 + 1 = 2, with nothing left pending.
    EXPECT_EQ(Corvane::Profile::instance().dailyTasks().progress(), 2);
    EXPECT_EQ(Corvane::Profile::instance().dailyTasks().pending(), 0);
}

// ---- the seven-day bonus ---------------------------------------------------------------------------------

class BonusTest : public RewardsTest {
protected:
    bool BootWithDaysClaimed(int days) {
        return BootToMain([&](Corvane::Profile& profile) {
            Corvane::Config::instance().SetValue("bonusFtue.enabled", true);
            ProgressGateManager::SetOpen(ProgressGate::BONUS_FTUE, true);
            // The last claim is dated one day back on the trusted clock, so exactly the next day
            // is due: 2 days claimed makes day 3 claimable. That clock must be synchronised first,
            // which BootPrepared waits for.
            profile.bonusFtue().SetLastClaimedDay(days);
            profile.bonusFtue().SetLastClaimedDate(Corvane::OnlineTimeManager::instance->now() -
                                                   Engine::TimeSpan(1, 0, 0, 0));
        });
    }
    // Gives null when no popup is open or another one is current, which RunUntilPopupShowing
    // relies on while it waits.
    Corvane::BonusFtuePopup* popup() { return dynamic_cast<Corvane::BonusFtuePopup*>(popups().GetCurrentPopup()); }
    bool RunUntilPopupShowing() {
        return RunUntil([&] { return popup() && popup()->displayState() == Corvane::Popup::DisplayState::SHOWING; },
                        5.0);
    }
};

TEST_F(BonusTest, APendingDayOpensThePopupByItselfAndItsCardClaimsGrantsAndClosesAfterTheAnimation) {
    ASSERT_TRUE(BootWithDaysClaimed(2));
    ASSERT_TRUE(RunUntilPopupShowing());
    EXPECT_EQ(main()->state(), MainScreen::State::AUTO_POPUPS);
    std::vector<std::string> looks;
    // The fixed "0" in the card name works for the seven days, which have a single digit. Two
    // claimed days give two "Complete", day 3 is "Active", and the later four are still "In".
    for (int day = 1; day <= 7; ++day) looks.push_back(AnimatorState("BonusFTUECard0" + std::to_string(day)));
    EXPECT_EQ(looks, (std::vector<std::string>{"Complete", "Complete", "Active", "In", "In", "In", "In"}));
    // While a day is waiting to be claimed the popup offers no close button.
    EXPECT_FALSE(popup()->closeButton()->activeSelf());
    const int coins = Corvane::Profile::instance().player().coins();

    // The tap lands on a card whose day is not due yet. It must not claim anything, and day 3
    // stays ready.
    ASSERT_TRUE(UiDriver::Tap("BonusFTUECard04"));
    EXPECT_EQ(Corvane::Profile::instance().bonusFtue().lastClaimedDay(), 2);
    EXPECT_EQ(popup()->element(3)->state(), Corvane::BonusFtuePopupElement::State::READY);

    ASSERT_TRUE(UiDriver::Tap("BonusFTUECard03"));
    // The day and its coins are booked on the tap itself, not at the end of the animation that
    // follows.
    EXPECT_EQ(Corvane::Profile::instance().bonusFtue().lastClaimedDay(), 3);
    EXPECT_EQ(popup()->element(3)->state(), Corvane::BonusFtuePopupElement::State::CLAIM);
    EXPECT_GT(Corvane::Profile::instance().player().coins(), coins);
    const std::vector<Report> received = Events("rewardReceived");
    ASSERT_FALSE(received.empty());
    for (const Report& report : received) {
        // Twenty entries are asked for to cover the whole event, and the two of interest are
        // searched for, so their position does not matter.
        const std::vector<std::string> all = Describe(report, 20);
        EXPECT_NE(std::find(all.begin(), all.end(), "rewardSource=\"bonusFtue\""), all.end());
        EXPECT_NE(std::find(all.begin(), all.end(), "rewardTier=3"), all.end());
    }

    // The dimmer mid-claim closes nothing; the claim's end closes the popup once.
    int hidden = 0;
    auto onHidden = Corvane::Popup::OnPopupHidden.Subscribe(nullptr, [&](Corvane::Popup&) { ++hidden; });
    UiDriver::TapAt({5.0f, 5.0f});
    EXPECT_EQ(CurrentPopup(), "bonusFtue");
    ASSERT_TRUE(RunUntil([&] { return CurrentPopup().empty(); }, 3.0));
    EXPECT_EQ(hidden, 1);
    ASSERT_TRUE(RunUntilIdle(1.0));
    // A further second after the screen has settled gives a second close the time to show up in
    // the counter.
    RunFor(1.0);
    EXPECT_EQ(hidden, 1);
}

TEST_F(BonusTest, TheSeventhClaimTakesTheButtonFromClaimToIdleAndThenHidesIt) {
    // Six days are claimed, so the last card is due.
    ASSERT_TRUE(BootWithDaysClaimed(6));
    ASSERT_TRUE(RunUntilPopupShowing());
    Corvane::BonusFtueButton* button = main()->bonusFtueButton();
    ASSERT_EQ(button->state(), Corvane::FeatureButton::State::CLAIM);
    ASSERT_TRUE(UiDriver::Tap("BonusFTUECard07"));
    // Starts from the state asserted above and adds an entry only when the state changes. Since it
    // is read once per frame, before the step, a state that lasts a single frame is still
    // recorded.
    std::vector<Corvane::FeatureButton::State> seen{Corvane::FeatureButton::State::CLAIM};
    for (int frame = 0; frame < 10; ++frame) {
        if (button->state() != seen.back()) seen.push_back(button->state());
        Step();
    }
    EXPECT_EQ(seen, (std::vector<Corvane::FeatureButton::State>{Corvane::FeatureButton::State::CLAIM,
                                                                Corvane::FeatureButton::State::IDLE,
                                                                Corvane::FeatureButton::State::HIDDEN}));
    // The seventh claim ends the bonus for good: the gate that showed the button is closed again.
    EXPECT_FALSE(ProgressGateManager::IsOpen(ProgressGate::BONUS_FTUE));
    EXPECT_TRUE(RunUntilIdle());
}

TEST_F(BonusTest, WithNothingPendingTheButtonOpensThePopupWithItsCloseButtonAndEscapeClosesIt) {
    ASSERT_TRUE(BootToMain([&](Corvane::Profile& profile) {
        Corvane::Config::instance().SetValue("bonusFtue.enabled", true);
        ProgressGateManager::SetOpen(ProgressGate::BONUS_FTUE, true);
        profile.bonusFtue().SetLastClaimedDay(3);
        // Claimed just now by the trusted clock, so no day is due and the screen reaches IDLE
        // without opening the popup by itself.
        profile.bonusFtue().SetLastClaimedDate(Corvane::OnlineTimeManager::instance->now());
    }));
    ASSERT_TRUE(RunUntilIdle());
    ASSERT_TRUE(
        RunUntil([&] { return main()->bonusFtueButton()->state() == Corvane::FeatureButton::State::IDLE; }, 1.0));
    ASSERT_TRUE(UiDriver::Tap("BonusFTUEButton"));
    ASSERT_TRUE(RunUntilPopupShowing());
    EXPECT_TRUE(popup()->closeButton()->activeSelf());
    // Day 4 is next but not due before another day has passed, so its card is "In" and not
    // "Active".
    EXPECT_EQ(AnimatorState("BonusFTUECard04"), "In");
    ASSERT_TRUE(UiDriver::Key("Escape"));
    Step();
    EXPECT_EQ(CurrentPopup(), "");
}

}  // namespace
}  // namespace ScreensTest

// The seven-day login bonus on a trusted clock synchronised through the loopback time service (device zone
// +02:00): the first day, the day rule at midnight, one claim a day, the end after seven days, the switch in
// configuration, offline answers, and a day the catalogue cannot give.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/time/TimeSpan.h"
#include "foundation/types/ProgressGate.h"
#include "profile/ProgressGateManager.h"
#include "progression/BonusFtueManager.h"
#include "tests/progression/ProgressionFixture.h"
#include "tests/support/LogCapture.h"
#include "ui/navigation/PopupManager.h"

namespace {

using Corvane::BonusFtueManager;
using Corvane::Profile;
using Corvane::ProgressGate;
using Corvane::ProgressGateManager;
using Engine::DateTime;
using Engine::TimeSpan;

// Drives the login bonus through a clock that stands still at "not synchronised" until a test
// calls Synchronise(). The bonus manager combines the configuration switch, the progress gate, the
// trusted local date and the claimed days in the profile; a test sets these up, claims, and then
// checks the coins, the reward messages, the profile and the number of saves. Claimed() writes the
// profile directly, so a test can start in the middle of the seven days.
class BonusFtueTest : public ProgressionTesting::ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        ASSERT_TRUE(Corvane::Config::instance().GetValue<bool>("bonusFtue.enabled", false));  // shipped on
        bonus = Engine::Node::Create("BonusFtue")->AddComponent<BonusFtueManager>();
        bonus->Init();
        // The gate is one of two conditions for isUnlocked(); the configuration switch is the
        // other, and either one alone can lock the feature.
        ProgressGateManager::SetOpen(ProgressGate::BONUS_FTUE, true);
    }
    // Days claimed so far, the last one on `date` (local).
    static void Claimed(int days, const DateTime& date) {
        // The count and the date belong together: the count picks the next reward, so 5 means day
        // 6 is next, and the date decides whether it can be claimed today.
        Profile::instance().bonusFtue().SetLastClaimedDay(days);
        Profile::instance().bonusFtue().SetLastClaimedDate(date);
    }
    static int Coins() { return Profile::instance().player().coins(); }

    BonusFtueManager* bonus = nullptr;
};

}  // namespace

TEST_F(BonusFtueTest, TheFirstDayPaysItsRewardOnceThatDay) {
    Synchronise("2026-03-10 10:00:00.000000");  // 12:00 local
    EXPECT_TRUE(bonus->isUnlocked());
    EXPECT_TRUE(bonus->rewardsPending());
    // Zero means a reward can be claimed now; MaxValue is the answer when there is no time to
    // count down to.
    EXPECT_EQ(bonus->timeRemaining(), TimeSpan::Zero);
    EXPECT_EQ(bonus->popupPriority(), 100);
    const int coins = Coins();
    saves = 0;
    ASSERT_TRUE(bonus->Claim());

    EXPECT_EQ(Coins(), coins + 100);  // "bonusFtue1": 100 coins
    const auto received = Received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(*received[0]->parameters->Get<std::string>("rewardSource"), "bonusFtue");
    EXPECT_EQ(*received[0]->parameters->Get<std::int32_t>("rewardTier"), 1);
    EXPECT_EQ(Profile::instance().bonusFtue().lastClaimedDay(), 1);
    // The local time is stored, not the server's: 10:00 plus two hours is 12:00. The same-day rule
    // compares local dates.
    EXPECT_EQ(Profile::instance().bonusFtue().lastClaimedDate(), DateTime(2026, 3, 10, 12, 0, 0));
    EXPECT_GE(saves, 1);

    // The same calendar day: nothing more.
    saves = 0;
    EXPECT_FALSE(bonus->rewardsPending());
    // Claim() checks the day itself, so a caller that skips rewardsPending() still cannot be paid
    // twice, and a refused claim does not save.
    EXPECT_FALSE(bonus->Claim());
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_EQ(Received().size(), 1u);
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(Profile::instance().bonusFtue().lastClaimedDay(), 1);
}

TEST_F(BonusFtueTest, AClaimAtOneMinuteToMidnightMakesTheNextDayClaimableAtMidnight) {
    // Two hours before midnight on the server's clock but one minute before it on the device, so
    // the test tells the local day from the server's.
    Synchronise("2026-03-10 21:59:00.000000");  // 23:59:00 local
    ASSERT_TRUE(bonus->Claim());
    EXPECT_EQ(bonus->timeRemaining(), TimeSpan(0, 1, 0));
    EXPECT_FALSE(bonus->rewardsPending());
    int frames = 0;
    // The frame limit ends the loop even if the reward never becomes pending; the checks below
    // then report it.
    while (!bonus->rewardsPending() && frames < 10000) {
        Step();
        ++frames;
    }
    const DateTime now = clock->now();
    EXPECT_EQ(now.Date(), DateTime(2026, 3, 11));
    EXPECT_LT(now.TimeOfDay(), TimeSpan::FromSeconds(0.1));  // pending from 00:00:00 on
    EXPECT_EQ(bonus->timeRemaining(), TimeSpan::Zero);
    // Barely a minute after the first claim: a new calendar date is enough, with no wait of 24
    // hours.
    ASSERT_TRUE(bonus->Claim());
    EXPECT_EQ(Profile::instance().bonusFtue().lastClaimedDay(), 2);
    // Received() keeps earlier rewards too, so the newest one is at the back.
    EXPECT_EQ(*Received().back()->parameters->Get<std::string>("rewardName"), "lightningStorm");
    EXPECT_EQ(*Received().back()->parameters->Get<std::int32_t>("rewardTier"), 2);
}

TEST_F(BonusFtueTest, DaysMissedAreNotLostAndTheSeventhClosesTheFeature) {
    Synchronise("2026-03-20 10:00:00.000000");
    // The gap neither resets the count nor skips ahead: five claimed days lead to tier 6, however
    // many dates have passed.
    Claimed(5, DateTime(2026, 3, 12, 9, 0, 0));  // a week without playing
    // Needed for the popup check at the end of the test, which reads PopupManager::instance.
    Engine::Node::Create("Popups")->AddComponent<Corvane::PopupManager>();
    EXPECT_TRUE(bonus->HandlePopup());
    ASSERT_TRUE(bonus->Claim());
    EXPECT_EQ(Profile::instance().bonusFtue().lastClaimedDay(), 6);
    EXPECT_EQ(*Received().back()->parameters->Get<std::int32_t>("rewardTier"), 6);
    EXPECT_FALSE(bonus->IsLastRewardCollected());

    // Day 6 was claimed today by the trusted clock, so the date is moved back to yesterday;
    // otherwise the same-day rule would refuse day 7.
    Claimed(6, DateTime(2026, 3, 19, 9, 0, 0));
    ASSERT_TRUE(bonus->Claim());
    EXPECT_EQ(*Received().back()->parameters->Get<std::int32_t>("rewardTier"), 7);
    EXPECT_TRUE(bonus->IsLastRewardCollected());
    // The seventh claim closes the gate itself, and the locked state, the missing popup and the
    // endless wait below follow from that.
    EXPECT_FALSE(ProgressGateManager::IsOpen(ProgressGate::BONUS_FTUE));
    EXPECT_FALSE(bonus->isUnlocked());
    EXPECT_FALSE(bonus->rewardsPending());
    EXPECT_FALSE(bonus->HandlePopup());
    EXPECT_EQ(Corvane::PopupManager::instance->currentPopupName(), "");
    EXPECT_EQ(bonus->timeRemaining(), TimeSpan::MaxValue);
}

TEST_F(BonusFtueTest, SwitchedOffOrOfflineTheFeatureShowsNothing) {
    // Not synchronised.
    EXPECT_FALSE(bonus->rewardsPending());
    // The gate and the switch are both on here, so the missing trusted time alone makes the bonus
    // refuse.
    EXPECT_EQ(bonus->timeRemaining(), TimeSpan::MaxValue);
    EXPECT_FALSE(bonus->Claim());

    // Synchronised first, so that the switch is the only reason left for the refusals that follow.
    Synchronise("2026-03-10 10:00:00.000000");
    ASSERT_TRUE(Corvane::Config::instance().SetValue<bool>("bonusFtue.enabled", false));
    EXPECT_FALSE(bonus->isUnlocked());
    EXPECT_FALSE(bonus->rewardsPending());
    EXPECT_FALSE(bonus->HandlePopup());
    EXPECT_EQ(bonus->timeRemaining(), TimeSpan::MaxValue);
    EXPECT_FALSE(bonus->Claim());
    EXPECT_TRUE(Received().empty());
    EXPECT_EQ(Profile::instance().bonusFtue().lastClaimedDay(), 0);
}

TEST_F(BonusFtueTest, ADayTheCatalogueCannotGiveLeavesTheClaimedDaysAsTheyWere) {
    // A catalogue that lacks "bonusFtue3".
    Engine::DestroyImmediate(&rewards->node());
    // The old manager has to be destroyed first, or the new one might not become the instance that
    // the bonus asks; the check below confirms that it did. Load() takes the short catalogue in
    // place of the shipped file.
    rewards = Engine::Node::Create("Rewards")->AddComponent<Corvane::RewardManager>();
    rewards->Load(Corvane::Json::parse(R"({"bonusFtue1": [[{"type": "coin", "amount": 10}]],
                                           "bonusFtue2": [[{"type": "coin", "amount": 20}]]})"));
    ASSERT_EQ(Corvane::RewardManager::instance.get(), rewards);
    Synchronise("2026-03-10 10:00:00.000000");
    const DateTime yesterday(2026, 3, 9, 18, 30, 0);
    // Two days claimed, the last one yesterday: day 3 is due now, and its reward is the one
    // missing.
    Claimed(2, yesterday);
    // Puts the known state in the file before the claim, so the reload at the end has something to
    // compare with. It comes before the counter is cleared so that it is not counted.
    ASSERT_TRUE(Profile::instance().Save());
    const int coins = Coins();
    saves = 0;

    TestSupport::LogCapture log;
    EXPECT_FALSE(bonus->Claim());
    EXPECT_TRUE(log.Contains("[BonusFtueManager] day 3 cannot be claimed"));
    // Neither value may move without a payout: a new count would lose day 3, and a new date would
    // block it until tomorrow.
    EXPECT_EQ(Profile::instance().bonusFtue().lastClaimedDay(), 2);
    EXPECT_EQ(Profile::instance().bonusFtue().lastClaimedDate(), yesterday);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(saves, 0);
    EXPECT_TRUE(Received().empty());
    EXPECT_TRUE(bonus->rewardsPending());  // still waiting, for a catalogue that has it

    // Reads the file again, which shows that the failed claim left the saved profile alone and not
    // just the one in memory.
    ASSERT_TRUE(Profile::instance().Load());
    EXPECT_EQ(Profile::instance().bonusFtue().lastClaimedDay(), 2);
    EXPECT_EQ(Profile::instance().bonusFtue().lastClaimedDate(), yesterday);
}

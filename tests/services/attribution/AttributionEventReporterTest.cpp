// The attribution reporter on a real match: each moment of the game sends its event once, with its values
// in order, read when the moment comes. Moments of the screens, tutorials, store and segmentation are raised
// by the test as their owners would.
#include "services/attribution/AttributionEventReporter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/AnalyticsManager.h"
#include "progression/StoreManager.h"
#include "sdk/ads/LocalAdMediation.h"
#include "sdk/attribution/LocalInstallAttribution.h"
#include "services/SplashScreenEvents.h"
#include "services/TutorialStepEvents.h"
#include "services/attribution/AttributionInitializer.h"
#include "services/rating/RatingManager.h"
#include "services/segmentation/SegmentationManager.h"
#include "tests/support/MatchFixture.h"

namespace {

using Corvane::AttributionEventReporter;
using Corvane::Level;
using Corvane::LevelResult;
using Corvane::SkillSegment;
using Sdk::AttributionEventValues;
using Sdk::LocalInstallAttribution;
using Sent = LocalInstallAttribution::SentEvent;

// Adds one reporter to the match fixture and reads what it sends from the shared local attribution
// SDK. That log keeps growing until Reset, so a test has to drain it between two moments;
// otherwise the events of one moment would count against the checks of the next.
class AttributionEventReporterTest : public TestSupport::MatchFixture {
protected:
    void SetUp() override {
        MatchFixture::SetUp();
        // The reporter has to be listening before a test calls Load, because the match start event
        // is sent during Load.
        reporter = Engine::Node::Create("AttributionEventReporter")->AddComponent<AttributionEventReporter>();
    }
    // The names sent so far, in order, and forgets them.
    std::vector<std::string> TakeNames() {
        std::vector<std::string> names;
        for (const Sent& event : sdk().events()) names.push_back(event.name);
        sdk().Reset();
        return names;
    }
    std::vector<Sent> Take() {
        // The log is copied before Reset empties it, so the caller keeps its events while the next
        // check starts from nothing.
        std::vector<Sent> events = sdk().events();
        sdk().Reset();
        return events;
    }
    static LocalInstallAttribution& sdk() { return LocalInstallAttribution::Shared(); }
    // Writes both counts on every call, so a tie count from an earlier case cannot carry over into
    // the next one.
    void SetVictories(int won, int ties = 0) {
        auto& results = profile().player().stats().levelResults;
        results[LevelResult::PLAYER_WON] = won;
        results[LevelResult::TIE] = ties;
    }

    AttributionEventReporter* reporter = nullptr;
};

TEST_F(AttributionEventReporterTest, AMatchStartAndEndSendTheTwelveValuesInOrder) {
    // With no usable wins threshold in the config, the rising star status is expected to read
    // true, although only two wins are recorded below.
    Corvane::Config::instance().SetRawEntry("risingStar.winsRequired", Corvane::Json());  // the key missing
    profile().player().SetCoins(340);
    profile().player().SetTrophies(55);
    // The opponent level of the event follows this difficulty: the test expects 3, not the 2
    // passed to Load.
    profile().player().SetDifficulty(3);
    profile().boosters().SetSelected(Corvane::BoosterType::MAGIC_WAND);
    // The event carries one balance over all boosters, so 2 and 3 are expected as 5.
    profile().boosters().Add(Corvane::BoosterType::FAN, 2);
    profile().boosters().Add(Corvane::BoosterType::LASER_BEAMS, 3);
    profile().segmentation().SetSourceSegment(Corvane::SourceSegment::TOR);
    profile().player().stats().levelsPlayed = 4;
    // A tie counts as a won match here: one win and one tie are expected as 2. Everything up to
    // this point must be set before Load, since the values are read while the match starts.
    SetVictories(1, 1);
    ASSERT_TRUE(Load("studio", 2));
    const std::vector<Sent> started = Take();
    // Stops the test on a wrong count, because the lines below index into the list.
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].name, "unity_match_started");
    // The values are a sequence of name and value pairs, so the comparison fails on a changed
    // order as well as on a changed value.
    const AttributionEventValues expected = {
        {"match_opponent_level", "3"},
        {"match_opponent_type", "ai"},
        {"match_player_chosen_booster", "magic_wand"},
        {"user_coin_balance", "340"},
        {"user_current_win_streak", "0"},
        {"user_id", Corvane::AnalyticsManager::userID()},
        {"user_matches_played", "4"},
        {"user_matches_won", "2"},
        {"user_rising_star_status", "true"},
        {"user_segment", "tor"},
        {"user_total_booster_balance", "5"},
        {"user_trophy_balance", "55"},
    };
    EXPECT_EQ(started[0].values, expected);

    // The end is raised by hand without playing the match, so coins, trophies and counts are still
    // those of the start and the same expected list can be reused.
    Level::OnEnded.Raise(level());
    const std::vector<Sent> ended = Take();
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].name, "unity_match_ended");
    AttributionEventValues capitalised = expected;
    // Index 8 is user_rising_star_status. The end event writes it as True where the start event
    // writes true, and this is the one difference between the two lists. Adding a value ahead of
    // it moves the index.
    capitalised[8].second = "True";
    EXPECT_EQ(ended[0].values, capitalised);
}

TEST_F(AttributionEventReporterTest, OnlyTheFirstVictoriesAreCountedOutTiesIncluded) {
    ASSERT_TRUE(Load("studio", 2));
    // Loading the match has already sent its start event, which would otherwise be counted in the
    // first case.
    sdk().Reset();
    struct Case {
        int won;
        int ties;
        const char* sent;  // none: nothing
    };
    // The number in the name is wins plus ties: 4 wins and 1 tie give unity_matches_won_5. Totals
    // 1, 2, 3, 5, 7 and 9 send an event, while 4, 6 and 10 send none.
    const Case cases[] = {{1, 0, "unity_matches_won_1"},
                          {1, 1, "unity_matches_won_2"},
                          {3, 0, "unity_matches_won_3"},
                          {4, 0, nullptr},
                          {4, 1, "unity_matches_won_5"},
                          {6, 0, nullptr},
                          {7, 0, "unity_matches_won_7"},
                          {8, 1, "unity_matches_won_9"},
                          {10, 0, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.won + c.ties);
        // The totals are set before the victory is raised, because the reporter reads them from
        // the profile at that moment. Raising the event adds no win of its own, so 8 and 1 are
        // reported as 9.
        SetVictories(c.won, c.ties);
        Level::OnVictory.Raise(level());
        const std::vector<Sent> sent = Take();
        if (!c.sent) {
            EXPECT_TRUE(sent.empty());
            continue;
        }
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].name, c.sent);
        // No source segment is set in this test, so the segment is expected as unknown.
        EXPECT_EQ(sent[0].values, (AttributionEventValues{{"user_id", Corvane::AnalyticsManager::userID()},
                                                          {"user_segment", "unknown"}}));
    }
}

TEST_F(AttributionEventReporterTest, ATurnEndSendsTheOrdinalOfTheTurnAcrossBothPlayers) {
    ASSERT_TRUE(Load("studio", 6));
    sdk().Reset();
    // Each start and end pair moves the ordinal on by one, giving 1, 2 and 3. The values do not
    // say whose turn it was.
    for (int turn = 1; turn <= 3; ++turn) {
        Level::OnTurnStarted.Raise(level());
        Level::OnTurnEnded.Raise(level());
        const std::vector<Sent> sent = Take();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].name, "unity_turn_ended");
        // The user level is the 6 given to Load, and it comes before the turn in the list.
        EXPECT_EQ(sent[0].values, (AttributionEventValues{{"user_level", "6"}, {"match_turn", std::to_string(turn)}}));
    }
    // Raising the start again also sends a match start event, hence the Reset after it. Without
    // the restart of the count the next turn would be 4.
    Level::OnStarted.Raise(level());  // a new match counts from 1 again
    sdk().Reset();
    Level::OnTurnStarted.Raise(level());
    Level::OnTurnEnded.Raise(level());
    // Index 1 is match_turn, the second value of the turn event.
    EXPECT_EQ(Take()[0].values[1].second, "1");
}

TEST_F(AttributionEventReporterTest, TheFirstTwoPurchasesAreSentInDollarsAndNoLaterOne) {
    Sdk::Product product;
    product.definition.id = "coins_medium";
    product.metadata.isoCurrencyCode = "USD";
    product.metadata.localizedPrice = 4.99;
    // Indexed by the history length less one: one entry expects the first name, two the second,
    // and three expect no event at all.
    const char* expected[] = {"i_frst_prchsed", "i_secnd_prchsed", nullptr};
    for (int entries = 1; entries <= 3; ++entries) {
        SCOPED_TRACE(entries);
        std::vector<Corvane::ProfilePurchases::Purchase> history(entries);
        // The history already includes the purchase being reported when the event is raised, so a
        // length of 1 means the first purchase. Raising the event does not add an entry.
        profile().purchases().SetHistory(history);
        // Raised ahead of the success in the same round, so an event sent for the failure would
        // show up as an extra entry in the count below.
        Corvane::StoreManager::OnPurchaseComplete.Raise(false, &product, nullptr);  // a failure sends nothing
        Corvane::StoreManager::OnPurchaseComplete.Raise(true, &product, nullptr);
        const std::vector<Sent> sent = Take();
        if (!expected[entries - 1]) {
            EXPECT_TRUE(sent.empty());
            continue;
        }
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].name, expected[entries - 1]);
        // A price already in USD goes out as it is, written as the text 4.99.
        EXPECT_EQ(sent[0].values, (AttributionEventValues{{"product_id", "coins_medium"}, {"usd_cost", "4.99"}}));
    }
    // A missing product, and below it a product without a currency code, convert to zero.
    EXPECT_EQ(AttributionEventReporter::ConvertProductPriceToUSD(nullptr), 0.0f);
    product.metadata.isoCurrencyCode.clear();
    EXPECT_EQ(AttributionEventReporter::ConvertProductPriceToUSD(&product), 0.0f);
}

TEST_F(AttributionEventReporterTest, SkillGroupsSendTheirEventsInOrder) {
    struct Case {
        SkillSegment segment;
        std::vector<std::string> sent;
    };
    // Groups 3, 4 and 5 share skill_top345, and groups 3 and 4 also share skill_top34. The group's
    // own event comes first, then the wider one, then the narrower one. An unknown group sends
    // nothing.
    const Case cases[] = {{SkillSegment::GROUP_3, {"skill3", "skill_top345", "skill_top34"}},
                          {SkillSegment::GROUP_4, {"skill4", "skill_top345", "skill_top34"}},
                          {SkillSegment::GROUP_5, {"skill5", "skill_top345"}},
                          {SkillSegment::GROUP_1, {"skill1"}},
                          {SkillSegment::UNKNOWN, {}}};
    for (const Case& c : cases) {
        Corvane::SegmentationManager::OnSkillSegmentChanged.Raise(c.segment);
        // TakeNames empties the log as it reads, so each group is judged by its own events alone.
        EXPECT_EQ(TakeNames(), c.sent) << static_cast<int>(c.segment);
    }
}

TEST_F(AttributionEventReporterTest, AdsSendWhatWasShownTappedOrRewarded) {
    Sdk::LocalAdMediation& ads = Sdk::LocalAdMediation::Shared();
    ads.OnBannerAdLoaded.Raise();
    ads.OnBannerAdClicked.Raise();
    ads.OnRewardedVideoAdClicked.Raise("Store");
    ads.OnInterstitialAdClicked.Raise();
    ads.OnRewardedVideoAdRewarded.Raise("Store");
    const std::vector<Sent> sent = Take();
    std::vector<std::string> names;
    for (const Sent& e : sent) names.push_back(e.name);
    // Five moments give seven events, so some moments send more than one. Comparing the whole list
    // of names fixes which ad each index below belongs to.
    EXPECT_EQ(names, (std::vector<std::string>{"i_ad", "ce_banner", "i_ad", "i_ad", "ce_interstitial", "i_ad",
                                               "i_watch_ended"}));
    EXPECT_EQ(sent[2].values,
              (AttributionEventValues{{"i_action", "tap"}, {"ad_type", "banner"}, {"ad_source", "ironSource"}}));
    // The placement name Store that came with the tap is not among the values; the ad type tells a
    // rewarded tap from a banner tap.
    EXPECT_EQ(sent[3].values,
              (AttributionEventValues{{"i_action", "tap"}, {"ad_type", "rewarded"}, {"ad_source", "ironSource"}}));
    EXPECT_EQ(sent[6].values, (AttributionEventValues{{"ad_source", "ironSource"}}));
}

TEST_F(AttributionEventReporterTest, TutorialStepsAndTheTermsScreenAreSent) {
    // The sequence name sent is the second field, Boosters, not the identifier in front of it.
    const Corvane::TutorialSequenceProperties sequence{"tutorialBoosters", "Boosters",
                                                       Corvane::TutorialSequenceType::REACTIVE, ""};
    Corvane::TutorialStepEvents::OnStepShownReported.Raise("ShowBar", sequence, 3);
    // Step numbers are padded to two digits: 3 becomes 03 and 12 stays as it is.
    Corvane::TutorialStepEvents::OnStepShownReported.Raise("Done", sequence, 12);
    // The end of loading sends nothing, so five raised moments leave four events.
    Corvane::SplashScreenEvents::OnLoadingEnded.Raise();
    Corvane::SplashScreenEvents::OnTermsShown.Raise();
    Corvane::SplashScreenEvents::OnTermsAccepted.Raise();
    const std::vector<Sent> sent = Take();
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0].values,
              (AttributionEventValues{
                  {"ftueType", "reactive"}, {"ftueSequenceName", "Boosters"}, {"ftueStepName", "03 ShowBar"}}));
    EXPECT_EQ(sent[1].values[2].second, "12 Done");
    EXPECT_EQ(sent[2].name, "unity_terms_shown");
    EXPECT_EQ(sent[3].name, "unity_terms_accepted");
}

TEST_F(AttributionEventReporterTest, ConversionDataSendsItsCampaignAndFlagsSearchAdsOnceInTheFirstSession) {
    auto* initializer = Engine::Node::Create("Attribution")->AddComponent<Corvane::AttributionInitializer>();
    // The log is emptied after the initializer has woken, so that only the conversion data sent
    // below is counted.
    sdk().Reset();
    profile().meta().SetSessions(1);
    // The media source matches despite its capitals and the spaces around it, so this call sends
    // flagis after the data event.
    initializer->OnConversionDataSuccess(R"({"campaign":"spring_cpb_","media_source":" Apple Search Ads "})");
    EXPECT_EQ(AttributionEventReporter::campaign(), "spring_cpb_");
    // A null campaign is kept and sent as an empty text. The media source matches again, but
    // flagis was already sent, which leaves three events in all.
    initializer->OnConversionDataSuccess(R"({"campaign":null,"media_source":"apple search ads"})");
    EXPECT_EQ(AttributionEventReporter::campaign(), "");
    std::vector<Sent> sent = Take();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].values, (AttributionEventValues{{"af_campaign", "spring_cpb_"}}));
    EXPECT_EQ(sent[1].name, "flagis");
    EXPECT_TRUE(sent[1].values.empty());
    EXPECT_EQ(sent[2].values, (AttributionEventValues{{"af_campaign", ""}}));

    // A second session does not flag it; unreadable data changes nothing.
    reporter->node().SetActive(false);
    // The reporter must be active again before the data arrives, since it hears nothing while its
    // node is off.
    reporter->node().SetActive(true);
    profile().meta().SetSessions(2);
    // The media source would match, but the session count is now 2, so only the data event goes
    // out. The campaign key is absent here rather than null.
    initializer->OnConversionDataSuccess(R"({"media_source":"apple search ads"})");
    initializer->OnConversionDataSuccess("{broken");
    EXPECT_EQ(TakeNames(), std::vector<std::string>{"unity_af_data_received"});
}

TEST_F(AttributionEventReporterTest, ConversionDataFromBeforeItListenedIsNeverReported) {
    // Turned off before the data is announced, so the announcement passes while the reporter is
    // not listening.
    reporter->node().SetActive(false);
    auto* initializer = Engine::Node::Create("Attribution")->AddComponent<Corvane::AttributionInitializer>();
    initializer->OnConversionDataSuccess(R"({"campaign":"early"})");
    reporter->node().SetActive(true);
    // Gives the reporter a frame after waking, so a late pick-up of the stored data would show in
    // the checks below.
    Step();
    // Without any data heard the campaign is absent, which differs from the empty text a null
    // campaign gives. The accessor is static, so a value left from another test would fail here
    // too.
    EXPECT_EQ(AttributionEventReporter::campaign(), std::nullopt);
    EXPECT_TRUE(TakeNames().empty());
}

}  // namespace

namespace {

TEST_F(AttributionEventReporterTest, RatingsAndPostponementsAreSent) {
    Corvane::RatingManager::OnUserRated.Raise(4);
    Corvane::RatingManager::OnUserPostponed.Raise();
    const std::vector<Sent> sent = Take();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].name, "Rate_us");
    EXPECT_EQ(sent[0].values, (AttributionEventValues{{"i_action", "rate"}, {"stars", "4"}}));
    // Postponing still sends the star count, as 0, so both actions carry the same two names.
    EXPECT_EQ(sent[1].values, (AttributionEventValues{{"i_action", "later"}, {"stars", "0"}}));
}

}  // namespace

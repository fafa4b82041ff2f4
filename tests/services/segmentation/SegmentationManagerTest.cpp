// The player's segments: the source rule by campaign, country and purchases; the origin from the
// attribution data; the skill and habit groups; the counters. Each real change is saved and announced, and
// makes the remote configuration fetch again with the new segment.
#include "services/segmentation/SegmentationManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "foundation/ConfigValue.h"
#include "progression/StoreManager.h"
#include "sdk/cloudservices/LocalCloudServices.h"
#include "services/ads/AdvertisingManager.h"
#include "services/attribution/AttributionInitializer.h"
#include "services/cloudservices/RemoteConfigClient.h"
#include "tests/services/ServicesFixture.h"

namespace {

using Corvane::Config;
using Corvane::HabitSegment;
using Corvane::Profile;
using Corvane::SegmentationManager;
using Corvane::SkillSegment;
using Corvane::SourceSegment;

// The manager is created but not initialised, so a test can prepare the profile and configuration
// first, or call the setters and rules without Init.
class SegmentationTest : public ServicesTesting::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        ASSERT_TRUE(Profile::instance().Load());
        // An empty habit is put in place before the manager exists, so an Init without further
        // preparation finds none configured.
        SetConfig<std::string>("segmentation.playerHabit", "");
        manager = Engine::Node::Create("SegmentationManager")->AddComponent<SegmentationManager>();
        // Listening starts before a test acts, and each announcement adds one entry. The size of a
        // list is therefore the number of announcements, and an unchanged size proves that nothing
        // was announced.
        sourceChanges = SegmentationManager::OnSourceSegmentChanged.Subscribe(
            nullptr, [this](SourceSegment s) { sources.push_back(s); });
        habitChanges = SegmentationManager::OnHabitSegmentChanged.Subscribe(
            nullptr, [this](HabitSegment h) { habits.push_back(h); });
    }
    void TearDown() override {
        // The events are static and outlive the test, while the callbacks hold `this`. They are
        // dropped first, so a later event cannot reach a fixture that is gone.
        sourceChanges.Reset();
        habitChanges.Reset();
        ServicesTest::TearDown();
    }
    static Corvane::ProfileSegmentation& section() { return Profile::instance().segmentation(); }
    // Writes straight to the profile and not through the manager, so the test has to ask for the
    // segment itself. The purchases are blank entries: the rule is tested on how many there are,
    // not on what was bought.
    static void SetOrigin(const char* campaign, const char* country, int purchases = 0) {
        section().SetOriginCampaign(campaign);
        section().SetCountryCode(country);
        Profile::instance().purchases().SetHistory(std::vector<Corvane::ProfilePurchases::Purchase>(purchases));
    }

    SegmentationManager* manager = nullptr;
    std::vector<SourceSegment> sources;
    std::vector<HabitSegment> habits;
    Engine::Subscription sourceChanges;
    Engine::Subscription habitChanges;
};

TEST_F(SegmentationTest, TheSourceRuleReadsPurchasesThenTheCampaignThenTheCountry) {
    struct Case {
        const char* campaign;
        const char* country;
        int purchases;
        SourceSegment expected;
    };
    // One purchase outweighs everything, as `_cpi_` with `in` and 3 purchases shows. Next comes a
    // campaign, even against a country: `_roi_` with `in` is ROI. A tag counts between
    // underscores, so `spring_cpb_video` is CPB while a bare `cpb` gives ROI, and a campaign
    // without a tag is ORG. The country decides last, and with nothing known the result is
    // UNKNOWN.
    const Case cases[] = {
        {"ROI ", "", 0, SourceSegment::ROI},   {"spring_cpb_video", "us", 0, SourceSegment::CPB},
        {"cpb", "", 0, SourceSegment::ROI},    {"x_net_y_cpi_z", "", 0, SourceSegment::CPI},
        {"x_cpe_", "", 0, SourceSegment::CPE}, {"_roi_", "in", 0, SourceSegment::ROI},
        {"winter", "", 0, SourceSegment::ORG}, {"", "in", 0, SourceSegment::TOR},
        {"", "zw", 0, SourceSegment::TOR},     {"", "us", 0, SourceSegment::ORG},
        {"", "za", 0, SourceSegment::ORG},     {"", "", 0, SourceSegment::UNKNOWN},
        {"", "", 1, SourceSegment::PAY},       {"_cpi_", "in", 3, SourceSegment::PAY},
    };
    // SetOrigin overwrites campaign, country and purchases together, so nothing from one case
    // reaches the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.campaign + "' '" + c.country + "'");
        SetOrigin(c.campaign, c.country, c.purchases);
        EXPECT_EQ(SegmentationManager::ComputeSourceSegment(), c.expected);
    }
}

TEST_F(SegmentationTest, TheAttributionDataSetsTheOriginAndTheSource) {
    struct Case {
        const char* data;
        const char* channel;
        const char* campaign;
    };
    // The Facebook mark wins over the media source, and the media source over the status. The
    // status is compared as a whole word without regard to case: `ORGANIC` counts, `Non-organic`
    // does not. The second case expects an empty campaign after the first stored one, so valid
    // data without a campaign clears the old value.
    const Case cases[] = {
        {R"({"is_fb":"True","media_source":"network","campaign":"c_cpi_"})", "facebook", "c_cpi_"},
        {R"({"media_source":"network","af_status":"Organic"})", "network", ""},
        {R"({"af_status":"ORGANIC"})", "organic", ""},
        {R"({"af_status":"Non-organic"})", "unknown", ""},
        {R"({})", "unknown", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        manager->OnAttributionData(c.data);
        EXPECT_EQ(section().originChannel(), c.channel);
        EXPECT_EQ(section().originCampaign(), c.campaign);
    }
    EXPECT_EQ(section().sourceSegment(), SourceSegment::UNKNOWN);  // no campaign, no country
    manager->OnAttributionData(R"({"campaign":"c_cpi_"})");
    EXPECT_EQ(section().sourceSegment(), SourceSegment::CPI);
    // Text that cannot be read as an object leaves the stored origin alone. That differs from the
    // valid but empty object above, which resets it.
    for (const char* bad : {"", "{oops", "[1"}) {
        manager->OnAttributionData(bad);
        EXPECT_EQ(section().originCampaign(), "c_cpi_");
    }
}

TEST_F(SegmentationTest, TheStartReadsStoredConversionDataAndTheCountryIsStoredLowerCase) {
    auto* attribution = Engine::Node::Create("Attribution")->AddComponent<Corvane::AttributionInitializer>();
    // The conversion data arrives before the manager starts, so Init has to find it where the
    // attribution component left it.
    attribution->OnConversionDataSuccess(R"({"media_source":"network"})");
    manager->Init();
    EXPECT_EQ(section().originChannel(), "network");
    // A channel alone does not decide the source; the rule needs a purchase, a campaign or a
    // country.
    EXPECT_EQ(section().sourceSegment(), SourceSegment::UNKNOWN);
    // The country arrives in capitals and is stored as `in`, the form the rule compares with. The
    // source is worked out again at once, and turns from UNKNOWN to TOR.
    manager->OnCountryFound("IN");
    EXPECT_EQ(section().countryCode(), "in");
    EXPECT_EQ(section().sourceSegment(), SourceSegment::TOR);
}

TEST_F(SegmentationTest, TheSameSourceAgainSavesButAnnouncesNothing) {
    manager->SetSourceSegment(SourceSegment::ORG);
    // The count is taken after the first call, so the one save expected below belongs to the
    // repeated call. Its segment is unchanged, which is why the list of announcements still has a
    // single entry.
    const int savesBefore = saves;
    manager->SetSourceSegment(SourceSegment::ORG);
    EXPECT_EQ(saves, savesBefore + 1);
    EXPECT_EQ(sources, std::vector<SourceSegment>{SourceSegment::ORG});
}

TEST_F(SegmentationTest, HabitsAreReadFromTheConfigurationAndFollowItsChanges) {
    struct Case {
        const char* text;
        HabitSegment habit;
    };
    // Case, surrounding spaces and the separator do not matter: `HABIT-3`, ` habit_5 ` and
    // `habit1` are all read. A number past 5, or none at all, gives UNKNOWN.
    for (const Case& c : {Case{"HABIT-3", HabitSegment::HABIT_3}, Case{" habit_5 ", HabitSegment::HABIT_5},
                          Case{"habit1", HabitSegment::HABIT_1}, Case{"habit6", HabitSegment::UNKNOWN},
                          Case{"habit", HabitSegment::UNKNOWN}}) {
        EXPECT_EQ(SegmentationManager::ParseHabit(c.text), c.habit) << c.text;
    }
    manager->Init();
    EXPECT_TRUE(habits.empty());  // no habit configured: the stored one stays
    const int savesBefore = saves;
    // The manager is not called here: after Init it follows the configuration by itself, and one
    // change brings one announcement and one save.
    ASSERT_TRUE(Config::instance().Set("segmentation.playerHabit", Corvane::ConfigValue(std::string("HABIT-3"))));
    EXPECT_EQ(section().habitSegment(), HabitSegment::HABIT_3);
    EXPECT_EQ(habits, std::vector<HabitSegment>{HabitSegment::HABIT_3});
    EXPECT_EQ(saves, savesBefore + 1);
    // The text differs from `HABIT-3` but means the same habit, so nothing is announced or saved.
    // The source setter is different: it saves even when the segment stays the same.
    ASSERT_TRUE(Config::instance().Set("segmentation.playerHabit", Corvane::ConfigValue(std::string("habit3"))));
    EXPECT_EQ(habits.size(), 1u);
    EXPECT_EQ(saves, savesBefore + 1);
}

TEST_F(SegmentationTest, ASkillSetWithItsMetricsStoresADurationThatGivesItAgain) {
    SetConfig<int>("segmentation.skill.durationThresholdGroup5", 60);
    SetConfig<int>("segmentation.skill.durationThresholdGroup4", 90);
    SetConfig<int>("segmentation.skill.durationThresholdGroup3", 120);
    SetConfig<int>("segmentation.skill.durationThresholdGroup2", 200);
    struct Case {
        float duration;
        SkillSegment group;
    };
    // Each threshold is an upper limit that is itself excluded. 59.9 is under 60 and gives group
    // 5, exactly 60 moves on to group 4, 119 lies between 90 and 120, 199.5 is still under 200,
    // and 200 reaches group 1, which has no upper limit.
    for (const Case& c :
         {Case{59.9f, SkillSegment::GROUP_5}, Case{60.0f, SkillSegment::GROUP_4}, Case{119.0f, SkillSegment::GROUP_3},
          Case{199.5f, SkillSegment::GROUP_2}, Case{200.0f, SkillSegment::GROUP_1}}) {
        EXPECT_EQ(SegmentationManager::ComputeSkillSegment(c.duration), c.group) << c.duration;
    }
    // With true the setter also stores a duration that leads back to the same group. Group 3 gets
    // its limit less one second, 120 - 1 = 119. Group 1 has no limit of its own and gets 200 + 1 =
    // 201.
    manager->SetSkillSegment(SkillSegment::GROUP_3, true);
    EXPECT_EQ(section().initialLevelsDuration(), 119.0f);
    manager->SetSkillSegment(SkillSegment::GROUP_1, true);
    EXPECT_EQ(section().initialLevelsDuration(), 201.0f);
    EXPECT_EQ(SegmentationManager::ComputeSkillSegment(201.0f), SkillSegment::GROUP_1);
    // UNKNOWN has no matching duration, so the stored 201 stays.
    manager->SetSkillSegment(SkillSegment::UNKNOWN, true);
    EXPECT_EQ(section().initialLevelsDuration(), 201.0f);
}

TEST_F(SegmentationTest, CompletedVideosAreCountedAndAPurchaseMakesAPayer) {
    manager->Init();
    // The event is raised once for a completed video and once for one that was not, and the
    // counter moves by one.
    Corvane::AdvertisingManager::OnRewardedVideoShown.Raise(true);
    Corvane::AdvertisingManager::OnRewardedVideoShown.Raise(false);
    EXPECT_EQ(section().rewardedVideosWatched(), 1);
    Sdk::Product product;
    product.definition.id = "coins_small";
    // The failed and the successful purchase carry the same product, so the success flag alone
    // makes the difference. The test itself puts nothing into the purchase history.
    Corvane::StoreManager::OnPurchaseComplete.Raise(false, &product, nullptr);
    EXPECT_NE(section().sourceSegment(), SourceSegment::PAY);
    Corvane::StoreManager::OnPurchaseComplete.Raise(true, &product, nullptr);
    EXPECT_EQ(section().sourceSegment(), SourceSegment::PAY);
}

TEST_F(SegmentationTest, EachRealChangeOfASegmentFetchesTheRemoteConfigurationAgain) {
    // The cloud services are started with a scripted success before the client is initialised, so
    // the client finds them ready and later changes can fetch.
    Sdk::LocalCloudServices::Shared().ScriptStart(Sdk::LocalAnswer::AtOnce(Sdk::LocalOutcome::SUCCEED));
    Sdk::LocalCloudServices::Shared().InitializeAsync();
    auto* client = Engine::Node::Create("GameServices")->AddComponent<Corvane::RemoteConfigClient>();
    client->Init();
    // This is a reference to the live list, so the checks further down see fetches made after this
    // line.
    const auto& fetches = Sdk::LocalCloudServices::Shared().localRemoteConfig().fetches();
    ASSERT_TRUE(fetches.empty());
    // Each setter is called twice with the same value, and the repeat must not fetch. The habit
    // comes from the configuration, already set when Init runs. That makes three fetches, one for
    // each kind of segment, in the order of the changes.
    manager->SetSourceSegment(SourceSegment::PAY);
    manager->SetSourceSegment(SourceSegment::PAY);
    manager->SetSkillSegment(SkillSegment::GROUP_3, false);
    manager->SetSkillSegment(SkillSegment::GROUP_3, false);
    ASSERT_TRUE(Config::instance().Set("segmentation.playerHabit", Corvane::ConfigValue(std::string("habit3"))));
    manager->Init();
    ASSERT_EQ(fetches.size(), 3u);
    EXPECT_EQ(fetches[0].userAttributes["segment"], "pay");
    EXPECT_EQ(fetches[1].userAttributes["skillSegment"], "group3");
    EXPECT_EQ(fetches[2].userAttributes["habitSegment"], "habit3");
}

}  // namespace

namespace {

TEST_F(SegmentationTest, TheStartRerunsTheSkillRuleOnlyForAPlayerWhoHasAGroup) {
    // The player stands exactly on the last tracked level, 3 of 3, which still counts: the second
    // half of the test sees the rule run there.
    SetConfig<int>("segmentation.skill.durationTrackingMaximumLevel", 3);
    Profile::instance().player().SetLevel(3);
    section().SetInitialLevelsDuration(0.0f);  // faster than every threshold
    manager->Init();
    // A duration of 0 would give group 5 if the rule had run. UNKNOWN shows that Init left a
    // player without a group alone.
    EXPECT_EQ(section().skillSegment(), SkillSegment::UNKNOWN);

    auto* second = Engine::Node::Create("SegmentationManager2")->AddComponent<SegmentationManager>();
    // The group goes straight into the profile, so the setter's own work stays out of the test.
    // The second manager's Init then finds group 1 and replaces it with group 5 from the same
    // duration of 0.
    section().SetSkillSegment(SkillSegment::GROUP_1);
    second->Init();
    EXPECT_EQ(section().skillSegment(), SkillSegment::GROUP_5);
}

}  // namespace

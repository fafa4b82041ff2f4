// The product-analytics gate: the platform's start routine starts it before the remote configuration, it
// fills the analytics country from its country finder, and it starts data collection once, on the first
// frame the loaded profile says the terms were accepted.
#include "services/cloudservices/ServicesAnalytics.h"

#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/platform/Preferences.h"
#include "sdk/cloudservices/LocalCloudServices.h"
#include "services/cloudservices/GameServicesInitializer.h"
#include "services/cloudservices/RemoteConfigClient.h"
#include "services/segmentation/UserCountryFinder.h"
#include "tests/services/ServicesFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using Corvane::AnalyticsManager;
using Corvane::GameServicesInitializer;
using Corvane::Profile;
using Corvane::RemoteConfigClient;
using Corvane::ServicesAnalytics;
using Corvane::UserCountryFinder;
using Sdk::LocalAnswer;
using Sdk::LocalCloudServices;
using Sdk::LocalOutcome;

// Every test scripts the platform's answer, or leaves it unscripted, before MakeServices is
// called, because the starter sends its request while it is being added to the node.
class ServicesAnalyticsTest : public ServicesTesting::ServicesTest {
protected:
    // Parts that were not asked for stay null, so a test may only follow the pointers it
    // requested; the client is always there.
    struct Boot {
        ServicesAnalytics* gate = nullptr;
        UserCountryFinder* finder = nullptr;
        RemoteConfigClient* client = nullptr;
    };
    // The boot scene's services object, with the parts asked for.
    static Boot MakeServices(bool gate, bool finder) {
        Boot boot;
        Engine::Node* node = Engine::Node::Create("GameServices");
        boot.client = node->AddComponent<RemoteConfigClient>();
        if (gate) boot.gate = node->AddComponent<ServicesAnalytics>();
        if (finder) boot.finder = node->AddComponent<UserCountryFinder>();
        // Added last, so the client and any gate or finder are already on the node when the
        // starter wakes and asks for the platform.
        node->AddComponent<GameServicesInitializer>();
        return boot;
    }
    LocalCloudServices& platform() { return LocalCloudServices::Shared(); }
};

TEST_F(ServicesAnalyticsTest, ThePlatformStartStartsTheGateThenTheRemoteConfiguration) {
    // A country already in the preferences gives the finder its answer, so the test can expect
    // exactly "FR" at the end.
    Engine::Preferences::SetString(UserCountryFinder::PLAYER_PREFS_KEY, "FR");
    platform().ScriptStart(LocalAnswer::After(0.5));
    const Boot boot = MakeServices(true, true);
    // One frame is far short of the scripted 0.5 s, so neither the finder nor the client may have
    // moved yet.
    Step();
    EXPECT_EQ(boot.finder->state(), UserCountryFinder::State::INITIAL);
    EXPECT_FALSE(boot.client->initialized());
    RunFor(1.0);
    EXPECT_EQ(boot.finder->state(), UserCountryFinder::State::DONE);
    EXPECT_TRUE(boot.client->initialized());
    EXPECT_EQ(AnalyticsManager::countryCode(), "FR");  // stored as the finder answered it
}

TEST_F(ServicesAnalyticsTest, AFailedStartLeavesTheGateAndTheClientIdle) {
    platform().ScriptStart(LocalAnswer::After(0.25, LocalOutcome::FAIL));
    const Boot boot = MakeServices(true, true);
    // The failure comes at 0.25 s, so after a full second these checks see the settled result and
    // not a start still pending.
    RunFor(1.0);
    EXPECT_EQ(boot.finder->state(), UserCountryFinder::State::INITIAL);
    EXPECT_FALSE(boot.client->initialized());
}

// The two halves share one platform: without a gate the start goes on to the client, while a gate
// that lacks its finder stops it before the client.
TEST_F(ServicesAnalyticsTest, AMissingGateIsSkippedAndAGateWithoutItsFinderEndsTheStart) {
    platform().ScriptStart(LocalAnswer::After(0.25));
    const Boot withoutGate = MakeServices(false, false);
    RunFor(1.0);
    EXPECT_TRUE(withoutGate.client->initialized());
    // The first services object goes before the second is built, so the later checks concern the
    // second client alone.
    Engine::Destroy(&withoutGate.client->node());
    Step();

    TestSupport::LogCapture log;
    const Boot withoutFinder = MakeServices(true, false);
    RunFor(1.0);
    EXPECT_TRUE(log.Contains("no UserCountryFinder", Engine::LogLevel::WARNING));
    EXPECT_FALSE(withoutFinder.client->initialized());
    // Neither half had a finder, so nothing has filled in the country.
    EXPECT_EQ(AnalyticsManager::countryCode(), "");
}

TEST_F(ServicesAnalyticsTest, TermsAcceptedInTheStoredProfileStartCollectionOnceOnTheFirstLoadedFrame) {
    platform().ScriptStart(LocalAnswer::AtOnce(LocalOutcome::SUCCEED));
    Profile::instance().player().SetTermsAccepted(true);
    ASSERT_TRUE(Profile::instance().Save());
    // Dropping the profile in memory after the save means the acceptance can only come back
    // through Load from the stored file.
    Profile::instance().Reset();
    ServicesAnalytics* gate = MakeServices(true, true).gate;
    int raised = 0;
    Engine::Subscription onInitialized = ServicesAnalytics::OnInitialized.Subscribe(nullptr, [&] { ++raised; });
    RunFor(1.0);  // the profile has not loaded yet: nothing is read
    EXPECT_EQ(raised, 0);
    ASSERT_TRUE(Profile::instance().Load());
    // Loading alone raises nothing; the gate notices the accepted terms on the next frame.
    EXPECT_EQ(raised, 0);
    Step();
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(gate->isInitialized());
    EXPECT_TRUE(platform().localAnalytics().collectionStarted());

    Profile::instance().player().SetTermsAccepted(true);
    // Collection is already running, so a direct call with the terms still accepted must leave the
    // count at 1.
    gate->TryInitialize();  // the splash screen after a second acceptance
    RunFor(1.0);
    EXPECT_EQ(raised, 1);
}

TEST_F(ServicesAnalyticsTest, TermsNeverAcceptedNeverStartCollection) {
    ASSERT_TRUE(Profile::instance().Load());
    ServicesAnalytics* gate = MakeServices(true, true).gate;
    int raised = 0;
    Engine::Subscription onInitialized = ServicesAnalytics::OnInitialized.Subscribe(nullptr, [&] { ++raised; });
    RunFor(2.0);
    // Asking directly is no way round the terms: the call is refused just as the frames before it
    // were.
    gate->TryInitialize();
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(gate->isInitialized());
    EXPECT_FALSE(platform().localAnalytics().collectionStarted());
}

// Matching neither folds case nor trims, so "gb" and "GB " are blocked though "GB" is open. An
// empty code, the value while no country is known, is not blocked.
TEST(ServicesAnalyticsCountries, OnlyListedCodesInTheirExactSpellingAreOpen) {
    struct Case {
        const char* code;
        bool blocked;
    };
    for (const Case& c : {Case{"", false}, Case{"GB", false}, Case{"UK", false}, Case{"KR", false}, Case{"gb", true},
                          Case{"XX", true}, Case{"GB ", true}}) {
        // The quotes keep the empty code and the trailing space visible in a failure message.
        EXPECT_EQ(ServicesAnalytics::IsUserCountryBlocked(c.code), c.blocked) << "'" << c.code << "'";
    }
}

}  // namespace

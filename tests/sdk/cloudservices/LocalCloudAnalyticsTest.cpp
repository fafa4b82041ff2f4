// The platform's product analytics: collected only once the platform is up and collection is on, never
// after a deletion request, which names the signed-in player; prices in minor units; the anonymous player
// kept by the install.
#include "sdk/cloudservices/LocalCloudServices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/sdk/SdkTestFrames.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestRuntime.h"

namespace {

using Json = nlohmann::ordered_json;
using Sdk::LocalAnswer;
using Sdk::LocalOutcome;

// Brings the platform up with a player signed in. The start is scripted to end inside
// InitializeAsync, because a sign-in asked for before the platform has started fails. The sign-in
// itself ends on the frame loop, so without the Step() callers would find nobody signed in.
void StartPlatform(TestSupport::TestRuntime& runtime) {
    Sdk::LocalCloudServices& platform = Sdk::LocalCloudServices::Shared();
    platform.ScriptStart(LocalAnswer::AtOnce(LocalOutcome::SUCCEED));
    platform.InitializeAsync({"production", "ab12-cd34-ef56"});
    platform.authentication().SignInAnonymouslyAsync();
    runtime.Step();
}

TEST(LocalCloudAnalytics, CollectsOnlyOnceThePlatformIsUpAndCollectionIsOn) {
    struct Case {
        const char* name;
        bool platformStarted;
        bool collectionStarted;
        bool deletionRequested;
        bool collected;
    };
    // Both switches are needed, and a deletion request overrides them. Each row sends the same
    // event and transaction, and only the "both" row may keep them.
    const std::vector<Case> cases = {
        {"nothing started", false, false, false, false},
        {"collection before the platform", false, true, false, false},
        {"platform without collection", true, false, false, false},
        {"both", true, true, false, true},
        {"after a deletion request", true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::TestRuntime runtime(SdkTest::Frames());
        Sdk::LocalCloudServices& platform = Sdk::LocalCloudServices::Shared();
        // The platform starts before collection is switched on, and the deletion request comes
        // last, so the last row checks that a request stops collection already running.
        if (c.platformStarted) StartPlatform(runtime);
        Sdk::CloudAnalytics& analytics = Sdk::CloudServices::Current().analytics();
        if (c.collectionStarted) analytics.StartDataCollection();
        if (c.deletionRequested) analytics.RequestDataDeletion();
        analytics.CustomEvent("matchStarted", {{"stage", 3}});
        Sdk::CloudTransaction purchase;
        purchase.transactionName = "IAP";
        // 499 is an amount in minor units, so it stands for 4.99 USD.
        purchase.realCurrencySpent = Sdk::CloudTransaction::RealCurrency{"USD", 499};
        analytics.Transaction(purchase);
        // Events and transactions are counted apart, so a gate that covers only one of them fails
        // the test.
        EXPECT_EQ(platform.localAnalytics().events().size(), c.collected ? 1u : 0u);
        EXPECT_EQ(platform.localAnalytics().transactions().size(), c.collected ? 1u : 0u);
        // Guards the indexing below: in the other rows the event list is empty.
        if (c.collected) {
            EXPECT_EQ(platform.localAnalytics().events()[0].parameters, (Json{{"stage", 3}}));
        }
    }
}

// A request keeps the player of the moment it was made. The later sign-in doesn't fill in the
// first entry, and the second request is added beside it instead of replacing it.
TEST(LocalCloudAnalytics, ADeletionRequestNamesThePlayerSignedInWhenItWasMade) {
    TestSupport::TestRuntime runtime(SdkTest::Frames());
    Sdk::LocalCloudServices& platform = Sdk::LocalCloudServices::Shared();
    platform.analytics().RequestDataDeletion();  // nobody signed in yet
    StartPlatform(runtime);
    ASSERT_TRUE(platform.authentication().isSignedIn());
    // Collection is switched on after the first request and before the second, so the last check
    // shows that the second request turned it off.
    platform.analytics().StartDataCollection();
    platform.analytics().RequestDataDeletion();
    EXPECT_EQ(platform.localAnalytics().deletionRequests(),
              (std::vector<std::string>{"", platform.authentication().playerId()}));
    EXPECT_FALSE(platform.localAnalytics().collecting());
}

TEST(LocalCloudAnalytics, PricesConvertToTheMinorUnitsOfTheirCurrency) {
    TestSupport::TestRuntime runtime(SdkTest::Frames());
    const Sdk::CloudAnalytics& analytics = Sdk::CloudServices::Current().analytics();
    struct Case {
        const char* code;
        double price;
        std::int64_t minor;
    };
    // The number of decimals depends on the currency: 480 JPY stays 480, 1.234 KWD has three
    // decimals and gives 1234, and 0.0001 CLF has four and gives 1. An unknown code counts as two
    // decimals, so 1.5 gives 150, and lower case is accepted. 0.29 * 100 falls just below 29 in a
    // double, so the result must be rounded, not cut off. A price that is not a number gives 0.
    for (const Case& c : std::vector<Case>{{"USD", 4.99, 499},
                                           {"JPY", 480, 480},
                                           {"KWD", 1.234, 1234},
                                           {"eur", 0.29, 29},
                                           {"XYZ", 1.5, 150},
                                           {"CLF", 0.0001, 1},
                                           {"USD", std::nan(""), 0}}) {
        // The price is part of the trace because USD appears twice.
        SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.price));
        EXPECT_EQ(analytics.ConvertToMinorUnits(c.code, c.price), c.minor);
    }
}

TEST(LocalCloudAuthentication, TheNextStartSignsTheSameAnonymousPlayerIn) {
    TestSupport::TempFolder install;
    std::string player;
    {
        TestSupport::TestRuntime runtime(SdkTest::Frames(install.path()));
        StartPlatform(runtime);
        // Kept outside the block so it can be compared after this runtime, and the player it had
        // in memory, are gone.
        player = Sdk::CloudServices::Current().authentication().playerId();
        EXPECT_FALSE(player.empty());
    }
    {
        TestSupport::TestRuntime runtime(SdkTest::Frames(install.path()));
        // The stored player alone doesn't count as signed in; each run has to sign in again, and
        // then gets the same id back.
        EXPECT_FALSE(Sdk::CloudServices::Current().authentication().isSignedIn());  // until it signs in
        StartPlatform(runtime);
        EXPECT_EQ(Sdk::CloudServices::Current().authentication().playerId(), player);
    }
    // No folder is shared with the runs above, so this sign-in has to create a different player.
    TestSupport::TestRuntime other(SdkTest::Frames());
    StartPlatform(other);
    EXPECT_NE(Sdk::CloudServices::Current().authentication().playerId(), player);
}

}  // namespace

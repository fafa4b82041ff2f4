// The local cloud key-value store: no cloud out of the box; with a cloud folder, writes wait in the device
// cache and reach the cloud at a successful synchronise, which answers as scripted.
#include "sdk/cloudstore/LocalCloudKeyValueStore.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/sdk/SdkTestFrames.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestRuntime.h"

namespace {

using Sdk::CloudAccountStatus;
using Sdk::LocalAnswer;

Engine::Bytes Text(std::string_view text) {
    return Engine::Bytes(text.begin(), text.end());
}

Sdk::LocalCloudKeyValueStore& Store() {
    return Sdk::LocalCloudKeyValueStore::Shared();
}

TEST(LocalCloudKeyValueStore, ASynchroniseAnswersOnTheFrameLoopAsScripted) {
    struct Case {
        const char* name;
        bool cloud;
        std::optional<CloudAccountStatus> status;
        LocalAnswer answer;
        std::optional<bool> success;  // none: no answer
        std::string error;
        int frames;
    };
    const std::vector<Case> cases = {
        {"no cloud on this device", false, std::nullopt, {}, false, "no cloud account on this device", 1},
        {"synchronised", true, std::nullopt, LocalAnswer::Succeed(), true, "", 1},
        {"refused", true, std::nullopt, LocalAnswer::Fail("quota exceeded"), false, "quota exceeded", 1},
        {"account undetermined", true, CloudAccountStatus::COULD_NOT_DETERMINE, LocalAnswer::Succeed(), false,
         "no cloud account on this device", 1},
        {"after 2 s", true, std::nullopt, LocalAnswer::Succeed(2.0), true, "", 16},
        {"never answers", true, std::nullopt, LocalAnswer::Never(), std::nullopt, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::TestRuntime runtime(SdkTest::Frames());
        TestSupport::TempFolder cloud;
        if (c.cloud) Store().SetCloudFolder(cloud.path());
        Store().SetAccountStatus(c.status);
        Store().ScriptSynchronize(c.answer);
        Sdk::CloudKeyValueStore& store = Sdk::CloudKeyValueStore::Current();
        EXPECT_EQ(store.IsServiceAvailable(), c.cloud);
        EXPECT_EQ(store.AccountStatus(),
                  c.status.value_or(c.cloud ? CloudAccountStatus::AVAILABLE : CloudAccountStatus::NO_ACCOUNT));
        store.SetBytes("saved_data", Text("{\"player\":{\"level\":4}}"));
        std::optional<Sdk::CloudSyncResult> result;
        store.SynchronizeAsync([&](const Sdk::CloudSyncResult& r) { result = r; });
        int frames = 0;
        while (!result && frames < 40) {
            runtime.Step();
            ++frames;
        }
        ASSERT_EQ(result.has_value(), c.success.has_value());
        if (!result) continue;
        EXPECT_EQ(frames, c.frames);
        EXPECT_EQ(result->success, *c.success);
        EXPECT_EQ(result->error, c.error);
        // Only a successful synchronise takes the write to the cloud.
        EXPECT_EQ(store.GetCloudBytes("saved_data").has_value(), *c.success);
        EXPECT_EQ(store.GetLocalCacheBytes("saved_data"), Text("{\"player\":{\"level\":4}}"));
    }
}

TEST(LocalCloudKeyValueStore, ASynchronisedValueReachesAFreshInstallOnTheSameCloud) {
    TestSupport::TempFolder cloud;
    TestSupport::TempFolder first;
    {
        TestSupport::TestRuntime runtime(SdkTest::Frames(first.path()));
        Store().SetCloudFolder(cloud.path());
        Store().SetBytes("saved_data", Text("level 7"));
        Store().SetBytes("draft", Text("never synchronised"));
        Store().Remove("draft");
        Store().SynchronizeAsync({});
        runtime.Step();
        Store().SetBytes("later", Text("after the synchronise"));
        Store().SignOut();
        EXPECT_EQ(Store().signOuts(), 1);
    }
    {
        TestSupport::TestRuntime runtime(SdkTest::Frames(first.path()));  // the same install again
        EXPECT_EQ(Store().GetLocalCacheBytes("later"), Text("after the synchronise"));
        EXPECT_EQ(Store().waitingWrites().count("later"), 1u);
        EXPECT_EQ(Store().GetCloudBytes("saved_data"), Text("level 7"));
    }
    TestSupport::TempFolder second;
    TestSupport::TestRuntime runtime(SdkTest::Frames(second.path()));
    Store().SetCloudFolder(cloud.path());
    EXPECT_FALSE(Store().GetLocalCacheBytes("saved_data"));  // nothing before the synchronise
    bool synchronised = false;
    Store().SynchronizeAsync([&](const Sdk::CloudSyncResult& result) { synchronised = result.success; });
    runtime.Step();
    ASSERT_TRUE(synchronised);
    EXPECT_EQ(Store().GetCloudBytes("saved_data"), Text("level 7"));
    EXPECT_EQ(Store().GetLocalCacheBytes("saved_data"), Text("level 7"));
    EXPECT_FALSE(Store().GetCloudBytes("draft"));
    EXPECT_FALSE(Store().GetCloudBytes("later"));  // never synchronised by the first install
}

}  // namespace

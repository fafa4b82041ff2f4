// The cloud-services starter: it starts the platform as it wakes, with the production environment and the
// player id, and starts the remote configuration only once the platform is up; a failed or silent start
// leaves it idle. Whoever asks for a start later gets the same one.
#include "services/cloudservices/GameServicesInitializer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Node.h"
#include "foundation/AnalyticsManager.h"
#include "sdk/cloudservices/LocalCloudServices.h"
#include "services/cloudservices/RemoteConfigClient.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestRuntime.h"

namespace {

using Corvane::GameServicesInitializer;
using Corvane::RemoteConfigClient;
using Sdk::LocalAnswer;
using Sdk::LocalCloudServices;
using Sdk::LocalOutcome;

Engine::RuntimeOptions Frames() {
    Engine::RuntimeOptions options;
    options.frameTime = 1.0 / 32.0;
    return options;
}

// The boot scene's services object: the starter wakes first, the client after it.
RemoteConfigClient* MakeServices() {
    Engine::Node* node = Engine::Node::Create("GameServices");
    node->AddComponent<GameServicesInitializer>();
    return node->AddComponent<RemoteConfigClient>();
}

class GameServicesInitializerTest : public TestSupport::RuntimeTest {
protected:
    Engine::RuntimeOptions Options() override { return Frames(); }
    LocalCloudServices& platform() { return LocalCloudServices::Shared(); }
};

TEST(GameServicesInitializer, StartsThePlatformAsItWakesAndTheRemoteConfigurationOnceItIsUp) {
    struct Case {
        const char* name;
        LocalAnswer answer;
        int framesUntilStarted;
    };
    for (const Case& c : {Case{"at once, inside the wake", LocalAnswer::AtOnce(LocalOutcome::SUCCEED), 1},
                          Case{"after 0.1 s", LocalAnswer::After(0.1), 4}}) {
        SCOPED_TRACE(c.name);
        TestSupport::TestRuntime run(Frames());
        LocalCloudServices::Shared().ScriptStart(c.answer);
        RemoteConfigClient* client = MakeServices();
        const Sdk::CloudServicesOptions expected{"production", Corvane::AnalyticsManager::userID()};
        EXPECT_EQ(LocalCloudServices::Shared().options(), expected);
        EXPECT_EQ(LocalCloudServices::Shared().startRequests(), 1);
        EXPECT_FALSE(client->initialized());
        int frames = 0;
        while (!client->initialized() && frames < 50) {
            run.Step();
            ++frames;
        }
        EXPECT_EQ(frames, c.framesUntilStarted);
        // The loader's own start, without options, waits for this one and changes nothing.
        EXPECT_TRUE(LocalCloudServices::Shared().InitializeAsync()->succeeded());
        EXPECT_EQ(LocalCloudServices::Shared().options(), expected);
    }
}

TEST_F(GameServicesInitializerTest, ADeviceWithoutThePlatformSaysSoWithoutAWarning) {
    TestSupport::LogCapture log;
    RemoteConfigClient* client = MakeServices();  // nothing scripted: this device has no platform
    RunFor(1.0);
    EXPECT_FALSE(platform().present());
    EXPECT_TRUE(log.Contains("the cloud-services platform did not start", Engine::LogLevel::INFO));
    EXPECT_EQ(log.Count(Engine::LogLevel::WARNING), 0);
    EXPECT_FALSE(client->initialized());
}

TEST_F(GameServicesInitializerTest, AFailedStartLeavesTheRemoteConfigurationIdle) {
    TestSupport::LogCapture log;
    platform().ScriptStart(LocalAnswer::After(0.05, LocalOutcome::FAIL));
    RemoteConfigClient* client = MakeServices();
    RunFor(1.0);
    EXPECT_TRUE(log.Contains("did not start", Engine::LogLevel::WARNING));
    EXPECT_FALSE(client->initialized());
    client->Load();  // the loader still asks; nothing is fetched and nothing counts as answered
    RunFor(1.0);
    EXPECT_TRUE(platform().localRemoteConfig().fetches().empty());
    EXPECT_FALSE(client->loaded());
}

TEST_F(GameServicesInitializerTest, AStarterGoneBeforeTheAnswerStartsNothing) {
    platform().ScriptStart(LocalAnswer::After(0.1));
    RemoteConfigClient* client = MakeServices();
    Engine::Destroy(client->node().GetComponent<GameServicesInitializer>());
    RunFor(0.5);
    EXPECT_EQ(platform().state(), Sdk::CloudServicesState::INITIALIZED);
    EXPECT_FALSE(client->initialized());
}

}  // namespace

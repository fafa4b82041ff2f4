// The local cloud platform: one start per runtime whatever asks again, answers at once, later on the frame
// loop (never in the frame of the call) or never, as scripted; remote configuration that keeps the last
// fetched settings in a cache file and reads them back when the platform starts again.
#include "sdk/cloudservices/LocalCloudServices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/FileSystem.h"
#include "sdk/cloudservices/CloudServices.h"
#include "sdk/common/LateAnswers.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestRuntime.h"

namespace {

using Json = nlohmann::ordered_json;
using Sdk::CloudServicesState;
using Sdk::CloudTask;
using Sdk::LocalAnswer;
using Sdk::LocalCloudServices;
using Sdk::LocalOutcome;
using Sdk::RemoteConfigResponse;

// A power of two, exact in a double, so adding up frame times brings no rounding error into the
// due times checked below.
constexpr double FRAME = 1.0 / 32.0;

// An empty folder is passed on as it is; tests that need files to survive from one runtime to the
// next pass a folder of their own.
Engine::RuntimeOptions Frames(const std::string& folder = "") {
    Engine::RuntimeOptions options;
    options.frameTime = FRAME;
    options.dataFolder = folder;
    return options;
}

// Gives each TEST_F a runtime with this file's frame length. Tests that build their runtimes
// themselves use plain TEST under another suite name, since GoogleTest doesn't allow both kinds in
// one suite.
class LocalCloudServicesTest : public TestSupport::RuntimeTest {
protected:
    Engine::RuntimeOptions Options() override { return Frames(); }
    LocalCloudServices& platform() { return LocalCloudServices::Shared(); }
};

TEST_F(LocalCloudServicesTest, TheStandInIsThePlatformUntilAHostInstallsOne) {
    // Compares addresses: the interface must hand out the shared local object itself, so what a
    // test scripts there applies to callers of Current().
    EXPECT_EQ(&Sdk::CloudServices::Current(), &platform());
    // Unscripted, the start fails inside the call: there is no platform on this device.
    Sdk::CloudTaskPtr task = Sdk::CloudServices::Current().InitializeAsync();
    // Even a failing start returns a task, and no frame has to run before its status can be read.
    ASSERT_TRUE(task);
    EXPECT_EQ(task->status(), CloudTask::Status::FAILED);
    EXPECT_FALSE(task->error().empty());
    EXPECT_EQ(platform().state(), CloudServicesState::FAILED);
}

TEST_F(LocalCloudServicesTest, OnlyTheFirstStartCountsAndKeepsItsOptions) {
    // The delay keeps the start under way while the second request comes in, so the test covers a
    // repeat during the start as well as one after it.
    platform().ScriptStart(LocalAnswer::After(0.1));
    Sdk::CloudTaskPtr first = platform().InitializeAsync({"production", "abcd-efgh-ijkl"});
    Sdk::CloudTaskPtr second = platform().InitializeAsync();
    // Both callers share one task. The second call's default options are ignored, yet the request
    // is still counted, which is why startRequests() is 2.
    EXPECT_EQ(first, second);
    EXPECT_EQ(platform().options(), (Sdk::CloudServicesOptions{"production", "abcd-efgh-ijkl"}));
    EXPECT_EQ(platform().startRequests(), 2);
    EXPECT_EQ(platform().state(), CloudServicesState::INITIALIZING);

    // A continuation given after the end runs at once, the earlier ones when it ends.
    std::vector<std::string> calls;
    // Registered while the task is pending, so it must not run before the frames below bring the
    // start to its end.
    first->ContinueWith([&](const CloudTask&) { calls.push_back("early"); });
    RunFor(0.1);
    ASSERT_TRUE(first->succeeded());
    EXPECT_EQ(calls, (std::vector<std::string>{"early"}));
    // The task has already ended, so the handler runs inside ContinueWith and the list is complete
    // without another frame.
    first->ContinueWith([&](const CloudTask&) { calls.push_back("late"); });
    EXPECT_EQ(calls, (std::vector<std::string>{"early", "late"}));
    EXPECT_EQ(platform().state(), CloudServicesState::INITIALIZED);
    // Started for good: even a start asked for again gives the same, ended task.
    EXPECT_EQ(platform().InitializeAsync({"development", ""}), first);
    EXPECT_EQ(platform().options().environmentName, "production");
}

TEST(LocalCloudServices, ScriptedAnswersComeWhenTheyAreDueAndNeverInTheFrameOfTheCall) {
    struct Case {
        const char* name;
        LocalAnswer answer;
        int framesUntilDone;  // -1: never
        CloudTask::Status end;
    };
    // The frame count separates the kinds of answer. AtOnce is done before any frame, giving 0.
    // After(0.0) still waits for the next frame, giving 1, even though nothing is left to wait
    // for.
    const std::vector<Case> cases = {
        {"at once", LocalAnswer::AtOnce(LocalOutcome::SUCCEED), 0, CloudTask::Status::SUCCEEDED},
        {"next frame", LocalAnswer::After(0.0, LocalOutcome::FAIL), 1, CloudTask::Status::FAILED},
        // asked at 1/32 s, due at 0.23125 s: the seventh frame after the call (0.25 s)
        {"late", LocalAnswer::After(0.2), 7, CloudTask::Status::SUCCEEDED},
        {"never", LocalAnswer::Never(), -1, CloudTask::Status::PENDING},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::TestRuntime runtime(Frames());
        LocalCloudServices& platform = LocalCloudServices::Shared();
        platform.ScriptStart(c.answer);
        runtime.Step();  // asked in the middle of a run, not before the first frame
        Sdk::CloudTaskPtr task = platform.InitializeAsync();
        int frames = 0;
        // The cap ends the loop for a task that never finishes: 100 frames are 3.125 s, far more
        // than the longest delay of 0.2 s.
        while (!task->isDone() && frames < 100) {
            runtime.Step();
            ++frames;
        }
        EXPECT_EQ(task->status(), c.end);
        // A task that never ends uses up the whole cap, so -1 is compared as 100. An answer given
        // at once never enters the loop and leaves 0.
        EXPECT_EQ(frames, c.framesUntilDone < 0 ? 100 : c.framesUntilDone);
    }
}

TEST_F(LocalCloudServicesTest, AnonymousSignInNeedsAStartedPlatform) {
    // The platform has not been started, so this sign-in fails. It also must not block the later
    // one, which gets a task of its own and succeeds.
    Sdk::CloudTaskPtr early = platform().authentication().SignInAnonymouslyAsync();
    Step();
    EXPECT_EQ(early->status(), CloudTask::Status::FAILED);
    EXPECT_FALSE(platform().authentication().isSignedIn());

    // The start has to end inside the call, because the sign-in two lines below runs in the same
    // frame and needs a started platform.
    platform().ScriptStart(LocalAnswer::AtOnce(LocalOutcome::SUCCEED));
    platform().InitializeAsync();
    Sdk::CloudTaskPtr signIn = platform().authentication().SignInAnonymouslyAsync();
    EXPECT_EQ(platform().authentication().SignInAnonymouslyAsync(), signIn);  // one sign-in under way
    Step();
    EXPECT_TRUE(signIn->succeeded());
    EXPECT_TRUE(platform().authentication().isSignedIn());
    EXPECT_FALSE(platform().authentication().playerId().empty());
}

TEST(LocalCloudRemoteConfig, ASuccessfulFetchIsCachedOnTheDeviceAndReadBackAtTheNextStart) {
    // Declared outside the blocks so the folder and its cache file outlive each of the three
    // runtimes.
    TestSupport::TempFolder folder;
    const Json settings = {{"config.game.level.turnDuration", 30}, {"rewards", {{"coins", 5}}}};
    {
        TestSupport::TestRuntime runtime(Frames(folder.path()));
        LocalCloudServices& platform = LocalCloudServices::Shared();
        platform.ScriptStart(LocalAnswer::AtOnce(LocalOutcome::SUCCEED));
        platform.InitializeAsync();
        EXPECT_EQ(platform.remoteConfig().appConfig(), Json::object());  // nothing fetched yet

        std::vector<RemoteConfigResponse> answers;
        // Each response is copied into the list, so both answers can still be checked after their
        // deliveries.
        auto subscription = platform.remoteConfig().OnFetchCompleted.Subscribe(
            nullptr, [&](const RemoteConfigResponse& response) { answers.push_back(response); });
        platform.localRemoteConfig().SetServerSettings(settings);
        platform.localRemoteConfig().ScriptFetch(LocalAnswer::After(0.0));
        // Set before the fetch, as the fetch is recorded with the environment in force when it is
        // made.
        platform.remoteConfig().SetEnvironmentId("env-1");
        platform.remoteConfig().FetchConfigs({{"id", "abc"}}, Json::object());
        EXPECT_TRUE(answers.empty());  // answered on the frame loop
        runtime.Step();
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].status, RemoteConfigResponse::Status::SUCCESS);
        EXPECT_EQ(platform.remoteConfig().appConfig(), settings);
        ASSERT_EQ(platform.localRemoteConfig().fetches().size(), 1u);
        EXPECT_EQ(platform.localRemoteConfig().fetches()[0].environmentId, "env-1");
        EXPECT_EQ(platform.localRemoteConfig().fetches()[0].userAttributes, (Json{{"id", "abc"}}));

        // A failed fetch keeps what the last good one brought.
        platform.localRemoteConfig().SetServerSettings({{"config.other", 1}});
        // This answer is given inside FetchConfigs, so the second response is checked without
        // running a frame.
        platform.localRemoteConfig().ScriptFetch(LocalAnswer::AtOnce(LocalOutcome::FAIL));
        platform.remoteConfig().FetchConfigs(Json::object(), Json::object());
        ASSERT_EQ(answers.size(), 2u);
        EXPECT_EQ(answers[1].status, RemoteConfigResponse::Status::FAILED);
        EXPECT_EQ(platform.remoteConfig().appConfig(), settings);
        // The handler writes to a list local to this block, so it is detached before the block
        // ends.
        subscription.Reset();
    }
    std::string text;
    // Read only after the runtime has ended. The file must still hold the first fetch's settings,
    // so the failed fetch didn't overwrite the cache.
    ASSERT_TRUE(Engine::FileSystem::ReadText(folder.Path(Sdk::CloudRemoteConfig::CACHE_FILE), text));
    EXPECT_EQ(Json::parse(text)["settings"]["body"]["configs"]["settings"], settings);

    // The next run of the game starts from the cached settings; a start that fails reads nothing.
    {
        TestSupport::TestRuntime runtime(Frames(folder.path()));
        LocalCloudServices& platform = LocalCloudServices::Shared();
        // Scripts don't carry over from the previous runtime, so this start fails as an unscripted
        // one does. The cache file exists, but the configuration stays empty.
        platform.InitializeAsync();
        EXPECT_EQ(platform.remoteConfig().appConfig(), Json::object());
    }
    {
        TestSupport::TestRuntime runtime(Frames(folder.path()));
        LocalCloudServices& platform = LocalCloudServices::Shared();
        platform.ScriptStart(LocalAnswer::AtOnce(LocalOutcome::SUCCEED));
        platform.InitializeAsync();
        // No fetch is made in this run, so the settings can only come from the cache, as origin()
        // confirms. The failed start in the run before left the file usable.
        EXPECT_EQ(platform.remoteConfig().appConfig(), settings);
        EXPECT_EQ(platform.localRemoteConfig().origin(), RemoteConfigResponse::Origin::CACHED);
    }
}

TEST(LocalCloudRemoteConfig, AFetchBeforeTheStartFailsAndOneScriptedNeverStaysUnanswered) {
    TestSupport::TestRuntime runtime(Frames());
    LocalCloudServices& platform = LocalCloudServices::Shared();
    int answers = 0;
    auto subscription =
        platform.remoteConfig().OnFetchCompleted.Subscribe(nullptr, [&](const RemoteConfigResponse& response) {
            // Each answer must be a failure. The check sits in the handler, so it also covers an
            // answer that arrives later than expected.
            ++answers;
            EXPECT_EQ(response.status, RemoteConfigResponse::Status::FAILED);
        });
    // The fetch is scripted to succeed, so its failure can only come from the platform not having
    // been started.
    platform.localRemoteConfig().ScriptFetch(LocalAnswer::AtOnce(LocalOutcome::SUCCEED));
    platform.remoteConfig().FetchConfigs(Json::object(), Json::object());
    runtime.Step();
    EXPECT_EQ(answers, 1);

    platform.ScriptStart(LocalAnswer::AtOnce(LocalOutcome::SUCCEED));
    platform.InitializeAsync();
    platform.localRemoteConfig().ScriptFetch(LocalAnswer::Never());
    platform.remoteConfig().FetchConfigs(Json::object(), Json::object());
    // A minute of frames without a second answer: the count stays at the one from the failed
    // fetch.
    runtime.RunFor(60.0);
    EXPECT_EQ(answers, 1);
    // An answer scripted as never isn't queued at all, so it doesn't count as waiting. A delayed
    // one does, as the next test shows.
    EXPECT_EQ(Sdk::LateAnswers::Pending(), 0u);
    subscription.Reset();
}

TEST(LocalCloudServices, TheEndOfARuntimeForgetsScriptsStateAndWaitingAnswers) {
    {
        TestSupport::TestRuntime runtime(Frames());
        LocalCloudServices& platform = LocalCloudServices::Shared();
        // Five seconds that never pass: the runtime ends with this answer still waiting, which is
        // the state to be cleared.
        platform.ScriptStart(LocalAnswer::After(5.0));
        platform.InitializeAsync({"production", "x"});
        EXPECT_EQ(Sdk::LateAnswers::Pending(), 1u);
    }
    // Checked between the two runtimes, so it is the end of the first that dropped the answer, not
    // the start of the next.
    EXPECT_EQ(Sdk::LateAnswers::Pending(), 0u);
    TestSupport::TestRuntime runtime(Frames());
    LocalCloudServices& platform = LocalCloudServices::Shared();
    EXPECT_EQ(platform.state(), CloudServicesState::UNINITIALIZED);
    EXPECT_EQ(platform.startRequests(), 0);
    EXPECT_EQ(platform.options(), Sdk::CloudServicesOptions{});
    // Failing at once shows the old script is gone: with the five second delay still in force the
    // task would be pending here.
    EXPECT_EQ(platform.InitializeAsync()->status(), CloudTask::Status::FAILED);
}

}  // namespace

// The cloud backup against the stand-in cloud store: which copy is read, when the profile is written to the
// cloud and when a copy comes back into it, the sign-in with its one repair, and a store that never answers.
#include "services/cloudsave/CloudSaveManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Bytes.h"
#include "sdk/cloudstore/LocalCloudKeyValueStore.h"
#include "tests/services/ServicesFixture.h"
#include "tests/support/TempFolder.h"

namespace {

using Corvane::CloudSaveManager;
using Corvane::Config;
using Corvane::Profile;
using Sdk::CloudAccountStatus;
using Sdk::LocalAnswer;
using Sdk::LocalCloudKeyValueStore;

Engine::Bytes BytesOf(const std::string& text) {
    const Engine::ByteSpan span = Engine::AsBytes(text);
    // Copies the span into bytes of their own, so the result does not depend on the text, which is
    // often a temporary.
    return Engine::Bytes(span.begin(), span.end());
}

// A sound copy of the current profile at `level`.
std::string CopyAt(int level) {
    Profile& profile = Profile::instance();
    const int kept = profile.player().level();
    // The level is changed only while the profile is serialized and then put back, so callers can
    // make a level 9 copy and keep their own level.
    profile.player().SetLevel(level);
    const std::string copy = profile.Serialize(Engine::DateTime::MinValue).dump();
    profile.player().SetLevel(kept);
    return copy;
}

// Runs the manager against a store whose cloud is a temporary folder, and records each manager
// event as a short name in the order heard. Init is left to the tests, because the cloud copy, the
// profile level and the session count must be set before it.
class CloudSaveTest : public ServicesTesting::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        ASSERT_TRUE(Profile::instance().Load());
        SetConfig<bool>("cloudSave.enabled", true);
        // Automatic saves need a level above this, so level 1 is refused and level 2 is enough.
        // The session limit below is inclusive: session 3 still restores and session 4 does not.
        SetConfig<int>("cloudSave.minLevelToSave", 1);
        SetConfig<int>("cloudSave.maxSessionToRestore", 3);
        store().SetCloudFolder(cloud.path());
        manager = Engine::Node::Create("CloudSaveManager")->AddComponent<CloudSaveManager>();
        for (auto* event :
             {&CloudSaveManager::OnLogin, &CloudSaveManager::OnLoginFailed, &CloudSaveManager::OnDataLoaded,
              &CloudSaveManager::OnDataLoadedFailed, &CloudSaveManager::OnSaved, &CloudSaveManager::OnSaveFailed,
              &CloudSaveManager::OnDataDeleted, &CloudSaveManager::OnDataDeletedFailed}) {
            // The event pointer is captured by value, since the loop variable changes with each
            // round and is gone when an event is raised.
            listeners.push_back(event->Subscribe(nullptr, [this, event] { heard.push_back(Name(event)); }));
        }
    }
    void TearDown() override {
        // The listeners write into this fixture, so they are dropped before the runtime goes down.
        listeners.clear();
        ServicesTest::TearDown();
    }
    static const char* Name(const Engine::Event<>* event) {
        if (event == &CloudSaveManager::OnLogin) return "login";
        if (event == &CloudSaveManager::OnLoginFailed) return "loginFailed";
        if (event == &CloudSaveManager::OnDataLoaded) return "loaded";
        if (event == &CloudSaveManager::OnDataLoadedFailed) return "loadFailed";
        if (event == &CloudSaveManager::OnSaved) return "saved";
        if (event == &CloudSaveManager::OnSaveFailed) return "saveFailed";
        if (event == &CloudSaveManager::OnDataDeleted) return "deleted";
        // Whatever matches no line above is called deleteFailed, so an event added to the list in
        // SetUp needs its own line here.
        return "deleteFailed";
    }
    static LocalCloudKeyValueStore& store() { return LocalCloudKeyValueStore::Shared(); }
    // Puts `copy` into the cloud itself (written and synchronised).
    void PutInCloud(const std::string& copy) {
        // SetBytes alone changes only the local cache; the synchronise that follows brings the
        // copy into the cloud. It also counts as one synchronise request, which tests of that
        // count must include.
        store().SetBytes(CloudSaveManager::CLOUD_DATA_KEY, BytesOf(copy));
        bool done = false;
        store().SynchronizeAsync([&](const Sdk::CloudSyncResult&) { done = true; });
        // Waits at most five frames, so a store that does not answer fails the check instead of
        // hanging. That failed check leaves this helper only, not the calling test.
        for (int i = 0; i < 5 && !done; ++i) Step();
        ASSERT_TRUE(done);
    }
    std::vector<std::string> Take() {
        std::vector<std::string> out = std::move(heard);
        // A vector that was moved from has no guaranteed content, so it is cleared to start the
        // next round empty.
        heard.clear();
        return out;
    }
    void StartSession(int sessions) {
        // The session count is set before Init, which decides by it whether to sign in and whether
        // a copy may be restored.
        Profile::instance().meta().SetSessions(sessions);
        manager->Init();
        Step(3);
    }

    TestSupport::TempFolder cloud;
    CloudSaveManager* manager = nullptr;
    std::vector<std::string> heard;
    std::vector<Engine::Subscription> listeners;
};

TEST_F(CloudSaveTest, TheCacheIsReadOnlyWhenTheCloudHasNoneOrItsLevelIsHigher) {
    EXPECT_EQ(CloudSaveManager::LevelOf(R"({"player":{"level":7}})"), 7);
    // A readable copy without a level counts as 0, while an unreadable one gives -1, so the two
    // stay distinct.
    EXPECT_EQ(CloudSaveManager::LevelOf(R"({"player":{}})"), 0);
    EXPECT_EQ(CloudSaveManager::LevelOf("{broken"), -1);
    EXPECT_EQ(CloudSaveManager::ResolveCopy(), "");

    store().SetBytes(CloudSaveManager::CLOUD_DATA_KEY, BytesOf(R"({"player":{"level":4}})"));
    EXPECT_EQ(CloudSaveManager::ResolveCopy(), R"({"player":{"level":4}})");  // the cloud has none yet
    PutInCloud(R"({"player":{"level":5}})");
    struct Case {
        const char* cache;
        const char* resolved;
    };
    // The cloud holds level 5. A cached 6 wins, a cached 2 loses, and on a tie at 5 the cloud copy
    // is taken; the extra x field tells the two level 5 copies apart.
    for (const Case& c : {Case{R"({"player":{"level":6}})", R"({"player":{"level":6}})"},
                          Case{R"({"player":{"level":5},"x":1})", R"({"player":{"level":5}})"},
                          Case{R"({"player":{"level":2}})", R"({"player":{"level":5}})"}}) {
        // Written without a synchronise, so the cloud keeps its level 5 and the two copies can
        // differ.
        store().SetBytes(CloudSaveManager::CLOUD_DATA_KEY, BytesOf(c.cache));
        EXPECT_EQ(CloudSaveManager::ResolveCopy(), c.resolved) << c.cache;
    }
}

TEST_F(CloudSaveTest, AutomaticSavesWaitForTheCloudLevelAndNeedALevelAboveTheMinimum) {
    Profile::instance().player().SetLevel(4);
    // Level 4 is above the minimum and the backup is on, so the unknown cloud level is what
    // refuses this save. The refusal is raised within the call, without a frame in between.
    manager->Save(false);  // the cloud level is not known yet
    EXPECT_EQ(Take(), std::vector<std::string>{"saveFailed"});

    PutInCloud(CopyAt(4));
    // Session 2 is within the restore limit, so it is the equal level that prevents a restore.
    StartSession(2);
    EXPECT_EQ(Take(), std::vector<std::string>{"login"});  // same level: no restore, no event
    EXPECT_EQ(manager->levelOnCloud(), 4);
    EXPECT_TRUE(manager->connectedSuccessfully());
    manager->Save(false);
    Step(2);
    EXPECT_EQ(Take(), std::vector<std::string>{"saved"});

    Profile::instance().player().SetLevel(1);  // at the minimum
    manager->Save(false);
    EXPECT_EQ(Take(), std::vector<std::string>{"saveFailed"});
    // A forced save passes the level check and replaces the level 4 copy in the cloud with a level
    // 1 copy.
    manager->Save(true);
    Step(2);
    EXPECT_EQ(Take(), std::vector<std::string>{"saved"});
    EXPECT_EQ(CloudSaveManager::LevelOf(CloudSaveManager::ResolveCopy()), 1);
}

TEST_F(CloudSaveTest, AHigherCopyIsRestoredIntoAYoungProfileAndKeepsThisDevicesPurchases) {
    PutInCloud(CopyAt(9));
    Profile::instance().player().SetLevel(2);
    // Added after the cloud copy was made, so the copy does not hold this purchase. Finding it
    // after the restore shows that the device's own history was kept.
    Profile::instance().purchases().Add("coins_small",
                                        Engine::DateTime(2026, 3, 1, 12, 0, 0, Engine::DateTimeKind::UTC),
                                        Corvane::Decimal(1), Corvane::Decimal(1), "USD");
    // Session 3 is exactly the limit, and level 9 is above the profile's 2, so the copy is
    // restored.
    StartSession(3);
    EXPECT_EQ(Take(), (std::vector<std::string>{"login", "loaded"}));
    EXPECT_TRUE(manager->dataRestored);
    EXPECT_EQ(Profile::instance().player().level(), 9);
    ASSERT_EQ(Profile::instance().purchases().history().size(), 1u);
    EXPECT_EQ(Profile::instance().purchases().history()[0].product(), "coins_small");
}

TEST_F(CloudSaveTest, AnOldProfileIsNotRestoredUnlessForcedAndAnUnsoundCopyNeverIs) {
    PutInCloud(CopyAt(9));
    Profile::instance().player().SetLevel(2);
    StartSession(4);  // more sessions than "cloudSave.maxSessionToRestore"
    EXPECT_EQ(Take(), std::vector<std::string>{"login"});
    EXPECT_EQ(Profile::instance().player().level(), 2);
    // Forcing the load passes over the session limit, and the same copy that was left alone above
    // now comes in.
    manager->Load(true);
    Step(2);
    EXPECT_EQ(Take(), std::vector<std::string>{"loaded"});
    EXPECT_EQ(Profile::instance().player().level(), 9);

    // The first two claim level 30, above the profile's 9, so a check of the level alone would let
    // them in.
    for (const std::string& bad : {std::string(R"({"version":2,"player":{"level":30}})"),
                                   std::string(R"({"version":1,"player":{"level":30}})"), std::string("{broken")}) {
        SCOPED_TRACE(bad.substr(0, 20));
        PutInCloud(bad);
        manager->Load(true);
        Step(2);
        EXPECT_EQ(Take(), std::vector<std::string>{"loadFailed"});
        EXPECT_EQ(Profile::instance().player().level(), 9);
        EXPECT_EQ(manager->levelOnCloud(), -1);  // and nothing is written over it automatically
    }
}

TEST_F(CloudSaveTest, AFirstAndroidSessionNeverSignsInSoItsSavesFail) {
    PutInCloud(CopyAt(3));
    Profile::instance().player().SetLevel(5);
    StartSession(1);
    EXPECT_EQ(store().synchronizeRequests(), 1);  // the test's own
    EXPECT_EQ(manager->loginStatus(), CloudSaveManager::LoginStatus::NOT_DEFINED);
    // Level 5 is above both the minimum and the cloud's 3. The save still fails, because without a
    // sign-in the cloud level was never learned.
    manager->Save(false);
    EXPECT_EQ(Take(), std::vector<std::string>{"saveFailed"});
}

TEST_F(CloudSaveTest, AnUndeterminedAccountIsRepairedOnceAfterASignOut) {
    store().SetAccountStatus(CloudAccountStatus::COULD_NOT_DETERMINE);
    // The failed synchronise together with the undetermined account leads to the sign-out; the
    // repair then waits before it tries again.
    store().ScriptSynchronize(LocalAnswer::Fail("no account"));
    Profile::instance().meta().SetSessions(2);
    manager->Init();
    Step(2);
    EXPECT_EQ(store().signOuts(), 1);
    EXPECT_EQ(store().synchronizeRequests(), 1);
    // The good answer and the available account are set during the wait, so that the second
    // attempt finds them.
    store().ScriptSynchronize(LocalAnswer::Succeed());
    store().SetAccountStatus(CloudAccountStatus::AVAILABLE);
    RunFor(1.0);
    EXPECT_EQ(store().synchronizeRequests(), 1);  // still waiting out the 1.5 s
    // Brings the wait to 1.75 s in all, past the 1.5 s.
    RunFor(0.75);
    Step(2);
    EXPECT_EQ(store().synchronizeRequests(), 3);  // the repair's, then the load after the sign-in
    // The first failure is not announced, since the repair succeeded; listeners hear a single
    // login.
    EXPECT_EQ(Take(), std::vector<std::string>{"login"});
}

TEST_F(CloudSaveTest, AStoreThatNeverAnswersFailsTheOperationAfterTenSeconds) {
    PutInCloud(CopyAt(4));
    Profile::instance().player().SetLevel(4);
    // Scripted only after PutInCloud, whose own synchronise needs an answer.
    store().ScriptSynchronize(LocalAnswer::Never());
    Profile::instance().meta().SetSessions(2);
    manager->Init();
    RunFor(9.75);
    EXPECT_TRUE(Take().empty());
    // 9.75 s passed in silence; this brings the total to 10.25 s, just past the limit.
    RunFor(0.5);
    EXPECT_EQ(Take(), std::vector<std::string>{"loginFailed"});
    // The store still does not answer, and the delete gets a full ten seconds of its own.
    manager->Delete();
    RunFor(10.25);
    EXPECT_EQ(Take(), std::vector<std::string>{"deleteFailed"});
}

TEST_F(CloudSaveTest, DeletingEmptiesTheCloudAndIsRefusedWhileTheBackupIsOff) {
    PutInCloud(CopyAt(4));
    // Deleting needs no Init or sign-in before it.
    manager->Delete();
    Step(2);
    EXPECT_EQ(Take(), std::vector<std::string>{"deleted"});
    // An empty result means that neither the cloud nor the cache holds a copy any more.
    EXPECT_EQ(CloudSaveManager::ResolveCopy(), "");
    SetConfig<bool>("cloudSave.enabled", false);
    manager->Delete();
    // The refusal is raised within the call, so no frame is needed before it is read.
    EXPECT_EQ(Take(), std::vector<std::string>{"deleteFailed"});
}

TEST(CloudSaveReinstall, ANewInstallOnTheSameCloudGetsItsProgressBackAtItsSecondStart) {
    // The folder outlives the separate runtimes made below and is all that the starts share.
    TestSupport::TempFolder cloud;
    const auto start = [&](bool firstInstall, int sessions, int level) {
        // Each call has a runtime of its own, gone when the call returns, so progress can reach
        // the next start only through the cloud folder.
        TestSupport::TestRuntime run;
        EXPECT_TRUE(Config::instance().Load());
        Config::instance().SetValue<bool>("cloudSave.enabled", true);
        Config::instance().SetValue<int>("cloudSave.maxSessionToRestore", 2);
        Profile::instance().Load();
        // Only the old device is given a level. The later starts keep what the fresh profile has,
        // which is 0.
        if (firstInstall) Profile::instance().player().SetLevel(level);
        Profile::instance().meta().SetSessions(sessions);
        LocalCloudKeyValueStore::Shared().SetCloudFolder(cloud.path());
        auto* manager = Engine::Node::Create("CloudSaveManager")->AddComponent<CloudSaveManager>();
        manager->Init();
        run.Step(3);
        if (firstInstall) {
            // An automatic save, so it relies on the Init above having learned the cloud's state
            // first.
            manager->Save(false);
            run.Step(2);
        }
        return Profile::instance().player().level();
    };
    EXPECT_EQ(start(true, 5, 12), 12);  // the old device writes its level-12 profile
    EXPECT_EQ(start(false, 1, 0), 0);   // the reinstall's first session signs in nowhere
    // Session 2 is exactly the limit set above and level 12 is higher than 0, so the copy is
    // restored.
    EXPECT_EQ(start(false, 2, 0), 12);  // a fresh data folder each time: the second start restores
}

}  // namespace

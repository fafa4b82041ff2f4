// Remote configuration: the device cache first, then each answer of the platform (successful or not)
// handed to Config ("config.<key>" over existing keys only, the rest reported) and to the catalogues
// registered by name, each on its own; the last set handed again when a receiver finishes loading; and
// the player described without ever making the profile early.
#include "services/cloudservices/RemoteConfigClient.h"

#include "ai/AIParametersManager.h"
#include "match/content/StageManager.h"
#include "services/cloudservices/RemoteCatalogues.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "engine/time/DeviceClock.h"
#include "foundation/AnalyticsManager.h"
#include "foundation/Config.h"
#include "profile/Profile.h"
#include "sdk/cloudservices/LocalCloudServices.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RecordingAnalyticsLogger.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestRuntime.h"

namespace {

using Corvane::Config;
using Corvane::Json;
using Corvane::Profile;
using Corvane::RemoteConfigClient;
using Sdk::LocalAnswer;
using Sdk::LocalCloudServices;
using Sdk::LocalOutcome;

constexpr double FRAME = 1.0 / 32.0;
constexpr const char* TURN = "game.level.turnDuration";  // a float in the shipped configuration (20.0)
constexpr const char* COINS = "profile.initialCoins";    // an int (250)

Engine::RuntimeOptions Frames(const std::string& folder = "") {
    Engine::RuntimeOptions options;
    options.frameTime = FRAME;
    options.dataFolder = folder;
    return options;
}

// A catalogue standing in for the reward, stage and AI catalogues: it records what it is handed and
// raises its own "loaded" event when a test says it has started.
struct FakeCatalogue {
    bool ready = true;
    bool throws = false;
    std::vector<std::string> texts;
    Engine::Event<> onLoaded;

    RemoteConfigClient::Receiver Receiver() {
        return {[this] { return ready; },
                [this](const std::string& text) {
                    if (throws) throw std::runtime_error("catalogue broke");
                    texts.push_back(text);
                },
                [this](std::function<void()> handler) { return onLoaded.Subscribe(nullptr, std::move(handler)); }};
    }
    void FinishLoading() {
        ready = true;
        onLoaded.Raise();
    }
};

// A started platform with its remote configuration, a loaded configuration, started analytics and a
// client that has not been initialised yet.
class RemoteConfigClientTest : public TestSupport::RuntimeTest {
protected:
    Engine::RuntimeOptions Options() override { return Frames(); }

    void SetUp() override {
        RuntimeTest::SetUp();
        ASSERT_TRUE(Config::instance().Load());
        platform().ScriptStart(LocalAnswer::AtOnce(LocalOutcome::SUCCEED));
        platform().InitializeAsync();
        Engine::Node* analyticsNode = Engine::Node::Create("Analytics");
        analytics = analyticsNode->AddComponent<Corvane::AnalyticsManager>();
        reports = analyticsNode->AddComponent<TestSupport::RecordingAnalyticsLogger>();
        analytics->Init();
        Engine::Node* node = Engine::Node::Create("GameServices");
        client = node->AddComponent<RemoteConfigClient>();
        const Json fields = {{"productionEnvironmentID", "prod-env"}, {"developmentEnvironmentID", "dev-env"}};
        client->LoadFields(Engine::Fields(fields, "RemoteConfigClient"));
    }

    LocalCloudServices& platform() { return LocalCloudServices::Shared(); }
    Sdk::LocalCloudRemoteConfig& remote() { return platform().localRemoteConfig(); }

    // The next fetch answers on the following frame with these settings.
    void Serve(const Json& settings, LocalOutcome outcome = LocalOutcome::SUCCEED) {
        remote().SetServerSettings(settings);
        remote().ScriptFetch(LocalAnswer::After(0.0, outcome));
    }
    void FetchAndAnswer() {
        client->Load();
        Step();
    }
    // The "warningInfo" of every "invalidRemoteConfig" warning reported so far.
    std::vector<std::string> RejectedParameters() const {
        std::vector<std::string> names;
        for (const auto& report : reports->reports()) {
            if (report.name != "warning" || !report.parameters) continue;
            const std::string* type = report.parameters->Get<std::string>("warningType");
            const std::string* info = report.parameters->Get<std::string>("warningInfo");
            if (type && *type == "invalidRemoteConfig" && info) names.push_back(*info);
        }
        return names;
    }
    static void WriteCache(const Json& settings) {
        ASSERT_TRUE(Engine::FileSystem::WriteAtomic(Engine::Application::DataPath(RemoteConfigClient::CACHE_FILE),
                                                    Sdk::LocalCloudRemoteConfig::CacheText(settings)));
    }

    Corvane::AnalyticsManager* analytics = nullptr;
    TestSupport::RecordingAnalyticsLogger* reports = nullptr;
    RemoteConfigClient* client = nullptr;
};

TEST_F(RemoteConfigClientTest, InitPointsTheServiceAtProductionAndSignsInOnce) {
    client->Init();
    client->Init();
    EXPECT_TRUE(client->initialized());
    EXPECT_EQ(remote().environmentId(), "prod-env");
    EXPECT_EQ(remote().analyticsUserId(), Corvane::AnalyticsManager::userID());
    EXPECT_EQ(platform().localAuthentication().signInRequests(), 1);
    Step();
    EXPECT_TRUE(platform().authentication().isSignedIn());
    EXPECT_TRUE(remote().fetches().empty());  // Init itself fetches nothing
}

TEST_F(RemoteConfigClientTest, TheDeviceCacheIsHandedOverFirstAndTheNextAnswerReplacesIt) {
    WriteCache({{std::string("config.") + TURN, 31.5}});
    client->Init();
    EXPECT_FLOAT_EQ(Config::instance().GetValue<float>(TURN, 0.0f), 31.5f);
    ASSERT_TRUE(client->cachedGameParameters());
    EXPECT_FALSE(client->loaded());  // the cache is not an answer

    Serve({{std::string("config.") + TURN, 45}});
    FetchAndAnswer();
    EXPECT_TRUE(client->loaded());
    EXPECT_FLOAT_EQ(Config::instance().GetValue<float>(TURN, 0.0f), 45.0f);
    ASSERT_EQ(client->cachedGameParameters()->size(), 1u);
    EXPECT_EQ(client->cachedGameParameters()->front(), (Json{{std::string("config.") + TURN, 45}}));
}

TEST_F(RemoteConfigClientTest, OnlyExistingKeysInKindsTheConfigurationTakesAreWritten) {
    client->Init();
    const std::string missing = "config.game.level.noSuchKey";
    const std::string array = std::string("config.") + COINS;
    Serve({{std::string("config.") + TURN, 30},
           {missing, 5},
           {array, {1, 2}},
           {"config.general", {{"nested", true}}},    // a whole family is no key
           {TURN, 99},                                // without the prefix: not a configuration parameter
           {"Config.game.level.turnDuration", 98}});  // the prefix is case-sensitive
    TestSupport::LogCapture log;
    FetchAndAnswer();

    EXPECT_FLOAT_EQ(Config::instance().GetValue<float>(TURN, 0.0f), 30.0f);
    EXPECT_EQ(Config::instance().GetValue<std::int32_t>(COINS, 0), 250);
    EXPECT_FALSE(Config::instance().ContainsKey("game.level.noSuchKey"));
    EXPECT_EQ(RejectedParameters(), (std::vector<std::string>{missing, array, "config.general"}));
    EXPECT_TRUE(log.Contains(missing, Engine::LogLevel::WARNING));
}

TEST_F(RemoteConfigClientTest, AFailedFetchStillCountsAsAnsweredAndHandsOverWhatTheServiceHolds) {
    // The platform started from a cache of an earlier run, so its current configuration is that one.
    WriteCache({{std::string("config.") + TURN, 33}});
    remote().LoadCache();
    client->Init();
    Config::instance().SetValue<float>(TURN, 1.0f);  // a debug override the answer replaces

    Serve({{std::string("config.") + TURN, 50}}, LocalOutcome::FAIL);
    FetchAndAnswer();
    EXPECT_TRUE(client->loaded());
    EXPECT_FLOAT_EQ(Config::instance().GetValue<float>(TURN, 0.0f), 33.0f);
    EXPECT_EQ(client->cachedGameParameters()->front(), (Json{{std::string("config.") + TURN, 33}}));
}

TEST_F(RemoteConfigClientTest, AFetchThatNeverAnswersLeavesTheClientUnloaded) {
    client->Init();
    remote().ScriptFetch(LocalAnswer::Never());
    client->Load();
    RunFor(10.0);
    EXPECT_FALSE(client->loaded());
    EXPECT_FALSE(client->cachedGameParameters());
}

TEST_F(RemoteConfigClientTest, LoadBeforeInitAsksNothing) {
    client->Load();
    Step();
    EXPECT_TRUE(remote().fetches().empty());
    EXPECT_FALSE(client->loaded());
}

TEST_F(RemoteConfigClientTest, CataloguesGetTheirParameterAsTextWhenReadyOrWhenTheyFinishLoading) {
    FakeCatalogue rewards;
    FakeCatalogue stages;
    stages.ready = false;  // still starting when the answer comes
    RemoteConfigClient::RegisterReceiver("rewards", rewards.Receiver());
    RemoteConfigClient::RegisterReceiver("stages", stages.Receiver());
    client->Init();
    Serve({{"rewards", {{"coins", 5}}}, {"stages", "[\"stage001\"]"}, {"ai", {{"speed", 2}}}});
    FetchAndAnswer();

    EXPECT_EQ(rewards.texts, (std::vector<std::string>{R"({"coins":5})"}));
    EXPECT_TRUE(stages.texts.empty());
    stages.FinishLoading();
    EXPECT_EQ(stages.texts, (std::vector<std::string>{R"(["stage001"])"}));  // a text value as it stands

    // A catalogue that attaches after the answer gets the kept set at once.
    FakeCatalogue ai;
    RemoteConfigClient::RegisterReceiver("ai", ai.Receiver());
    EXPECT_EQ(ai.texts, (std::vector<std::string>{R"({"speed":2})"}));
    // ...and one that finishes loading again is served again, from the kept set only.
    ai.FinishLoading();
    EXPECT_EQ(ai.texts.size(), 2u);
}

TEST_F(RemoteConfigClientTest, OneFailingReceiverDoesNotStopTheOthers) {
    FakeCatalogue rewards;
    rewards.throws = true;
    FakeCatalogue stages;
    RemoteConfigClient::RegisterReceiver("rewards", rewards.Receiver());
    RemoteConfigClient::RegisterReceiver("stages", stages.Receiver());
    int raised = 0;
    auto subscription = RemoteConfigClient::OnGameParametersReceived.Subscribe(nullptr, [&](const Json&) { ++raised; });
    client->Init();
    Serve({{"rewards", {{"coins", 5}}},
           {"stages", {1}},
           {"config.game.level.noSuchKey", 1},
           {std::string("config.") + TURN, 40}});
    TestSupport::LogCapture log;
    FetchAndAnswer();

    EXPECT_TRUE(log.Contains("catalogue broke", Engine::LogLevel::WARNING));
    EXPECT_EQ(stages.texts, (std::vector<std::string>{"[1]"}));
    EXPECT_FLOAT_EQ(Config::instance().GetValue<float>(TURN, 0.0f), 40.0f);
    EXPECT_EQ(raised, 1);
    ASSERT_TRUE(client->cachedGameParameters());
}

TEST_F(RemoteConfigClientTest, OnlyTheLastSetIsKeptAndHandedAgainWhenTheConfigurationReloads) {
    client->Init();
    Serve({{std::string("config.") + TURN, 41}, {std::string("config.") + COINS, 300}});
    FetchAndAnswer();
    Serve({{std::string("config.") + TURN, 42}});
    FetchAndAnswer();
    ASSERT_EQ(client->cachedGameParameters()->size(), 1u);

    ASSERT_TRUE(Config::instance().Load(false));  // back to the files, then the kept set over them
    EXPECT_FLOAT_EQ(Config::instance().GetValue<float>(TURN, 0.0f), 42.0f);
    EXPECT_EQ(Config::instance().GetValue<std::int32_t>(COINS, 0), 250);
}

// A runtime with a started platform and an initialised client, the configuration not loaded.
struct ClientRun {
    explicit ClientRun(const std::string& folder = "") : runtime(Frames(folder)) {
        LocalCloudServices::Shared().ScriptStart(LocalAnswer::AtOnce(LocalOutcome::SUCCEED));
        LocalCloudServices::Shared().InitializeAsync();
        client = Engine::Node::Create("GameServices")->AddComponent<RemoteConfigClient>();
        client->Init();
    }
    Sdk::LocalCloudRemoteConfig& remote() { return LocalCloudServices::Shared().localRemoteConfig(); }

    TestSupport::TestRuntime runtime;
    RemoteConfigClient* client = nullptr;
};

TEST(RemoteConfigClient, AnAnswerBeforeTheConfigurationLoadsWaitsForIt) {
    ClientRun run;
    run.remote().SetServerSettings({{std::string("config.") + TURN, 35}});
    run.remote().ScriptFetch(LocalAnswer::AtOnce(LocalOutcome::SUCCEED));
    run.client->Load();
    EXPECT_TRUE(run.client->loaded());
    ASSERT_TRUE(Config::instance().Load());
    EXPECT_FLOAT_EQ(Config::instance().GetValue<float>(TURN, 0.0f), 35.0f);
}

TEST(RemoteConfigClient, ACacheOfAnyOtherShapeIsIgnoredSilently) {
    const std::vector<std::string> texts = {
        "not json",
        "[1, 2]",
        R"({"settings": {"body": {"configs": {}}}})",
        R"({"settings": {"body": {"configs": {"settings": null}}}})",
        R"({"settings": {"body": {"configs": {"settings": [1]}}}})",
        R"({"settings": {"body": "configs"}})",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        TestSupport::TempFolder folder;
        ASSERT_TRUE(
            Engine::FileSystem::WriteAtomic(folder.Path(RemoteConfigClient::CACHE_FILE), std::string_view(text)));
        TestSupport::LogCapture log;
        ClientRun run(folder.path());
        EXPECT_FALSE(run.client->cachedGameParameters());
        EXPECT_EQ(log.Count(Engine::LogLevel::WARNING), 0);
    }
}

// The player as the service is told about them, by the attributes of each fetch.
std::vector<Json> SentAttributes(const Sdk::LocalCloudRemoteConfig& remote) {
    std::vector<Json> sent;
    for (const auto& fetch : remote.fetches()) sent.push_back(fetch.userAttributes);
    return sent;
}

double UnixSeconds(const Engine::DateTime& utc) {
    return static_cast<double>(utc.Ticks() - Engine::DateTime::UnixEpochTicks) / 1e7;
}

TEST(RemoteConfigClient, BeforeTheProfileLoadsAFetchDescribesANewPlayerWithoutMakingTheProfile) {
    TestSupport::TempFolder folder;
    const Engine::DateTime installed(2025, 6, 1, 10, 0, 0, 0, Engine::DateTimeKind::UTC);  // stored to the second
    {
        // An earlier start left a profile with segments and its install date.
        TestSupport::TestRuntime earlier(Frames(folder.path()));
        ASSERT_TRUE(Config::instance().Load());
        Profile& profile = Profile::instance();
        profile.segmentation().SetSourceSegment(Corvane::SourceSegment::CPI);
        profile.segmentation().SetSkillSegment(Corvane::SkillSegment::GROUP_2);
        profile.segmentation().SetHabitSegment(Corvane::HabitSegment::HABIT_3);
        profile.meta().SetCreatedTimestamp(installed);
        ASSERT_TRUE(profile.Save());
    }
    ClientRun run(folder.path());
    ASSERT_TRUE(Config::instance().Load());
    run.remote().ScriptFetch(LocalAnswer::After(0.0, LocalOutcome::FAIL));
    run.client->Load();
    run.runtime.Step();
    EXPECT_FALSE(Profile::exists());

    const Json atStart = SentAttributes(run.remote()).at(0);
    EXPECT_EQ(atStart["segment"], "unknown");
    EXPECT_EQ(atStart["skillSegment"], "unknown");
    EXPECT_EQ(atStart["habitSegment"], "unknown");
    EXPECT_EQ(atStart["cheatsEnabled"], false);
    // the device's time at the fetch: the runtime's start, no frame run yet
    EXPECT_DOUBLE_EQ(atStart["installDate"].get<double>(), UnixSeconds(Engine::RuntimeOptions{}.deviceUtcOrigin));

    // The stored profile turns out to be an earlier one: its segments and install date go out once.
    Profile::instance().Load();
    run.runtime.Step(3);
    const std::vector<Json> sent = SentAttributes(run.remote());
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1]["segment"], "cpi");
    EXPECT_EQ(sent[1]["skillSegment"], "group2");
    EXPECT_EQ(sent[1]["habitSegment"], "habit3");
    EXPECT_DOUBLE_EQ(sent[1]["installDate"].get<double>(), UnixSeconds(installed));
    EXPECT_EQ(sent[1]["id"], atStart["id"]);
}

TEST(RemoteConfigClient, ANewPlayersProfileIsNotFetchedForAgain) {
    ClientRun run;
    ASSERT_TRUE(Config::instance().Load());
    run.client->Load();
    Profile::instance().Load();  // no file: a new player
    run.runtime.Step(3);
    EXPECT_EQ(run.remote().fetches().size(), 1u);
}

TEST(RemoteConfigClient, TheIdSentIsThePlayerIdWithoutSeparatorsInLowerCase) {
    ClientRun run;
    run.client->Load();
    const std::string id = SentAttributes(run.remote()).at(0)["id"].get<std::string>();
    std::string expected;
    for (char c : Corvane::AnalyticsManager::userID())
        if (c != '-') expected += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(id, expected);
    EXPECT_EQ(id.find('-'), std::string::npos);
    EXPECT_EQ(id.size(), 12u);
}

// The shipped stage catalogue registered from the services side: a remote "stages" value replaces the
// stage it names, whole, and a damaged one leaves the shipped stages as they were.
TEST_F(RemoteConfigClientTest, TheStageCatalogueTakesRemoteStagesThroughTheServices) {
    Corvane::RegisterRemoteCatalogues();
    auto* stages = Engine::Node::Create("StageManager")->AddComponent<Corvane::StageManager>();
    stages->Init();
    ASSERT_TRUE(stages->initialized());
    const std::string shippedFirst = stages->GetProperties("studio")->levels[0].items->front();
    client->Init();
    Serve({{"stages", R"({"stages": [{"id": "garden", "levels": [{"items": ["apple", "apple"]}]}]})"}});
    FetchAndAnswer();
    ASSERT_NE(stages->GetProperties("garden"), nullptr);
    EXPECT_EQ(stages->GetProperties("garden")->levels.size(), 1u);
    EXPECT_EQ(stages->GetProperties("garden")->index, 1);
    EXPECT_EQ(stages->GetProperties("studio")->levels[0].items->front(), shippedFirst);

    Serve({{"stages", R"({"stages": [{"id": "studio", "levels": []}, "broken"]})"}});
    FetchAndAnswer();
    EXPECT_EQ(stages->GetProperties("studio")->levels[0].items->front(), shippedFirst);
    EXPECT_EQ(stages->GetProperties("garden")->levels.size(), 1u);
    RemoteConfigClient::UnregisterReceiver("stages");
}

// The shipped AI tuning registered from the services side: a remote "ai" value replaces the rows and the
// difficulty tables, and the kept value is applied again when the catalogue finishes a later start.
TEST_F(RemoteConfigClientTest, TheAiTuningTakesRemoteRowsThroughTheServices) {
    Corvane::RegisterRemoteCatalogues();
    auto* tuning = Engine::Node::Create("AIParametersManager")->AddComponent<Corvane::AIParametersManager>();
    client->Init();
    Serve({{"ai", R"({"parameters": [{"initialDelay": 0.75}, {"initialDelay": 0.5}], "dynamicDifficulty": {}})"}});
    FetchAndAnswer();
    EXPECT_TRUE(tuning->parameters().empty());  // not started yet: nothing to replace
    tuning->Init();
    ASSERT_TRUE(tuning->initialized());
    ASSERT_EQ(tuning->parameters().size(), 2u);
    EXPECT_FLOAT_EQ(tuning->parameters()[1].initialDelay, 0.5f);
    EXPECT_TRUE(tuning->levelDynamicDifficulty().aiHigher.empty());
    EXPECT_FALSE(tuning->maleNames().empty());  // names stay the shipped ones
    RemoteConfigClient::UnregisterReceiver("ai");
}

}  // namespace

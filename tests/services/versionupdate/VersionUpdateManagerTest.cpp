/*
 * Checks how a downloaded versions document becomes an update action for the running build, and
 * when that action is offered. The version conditions and action words are tested as plain static
 * calls. The other tests run a manager against a local server and step the frames by hand: Init
 * decides whether to download, the state moves from INITIAL through RETRIEVING to DONE or ERROR,
 * and ParseResponse stores the action in the profile, where the two Handle calls find it. As the
 * result lives in the profile and not in the manager, a second manager can go on with it.
 */
#include "services/versionupdate/VersionUpdateManager.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Node.h"
#include "engine/platform/Application.h"
#include "engine/platform/BuildSettings.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/TimeSpan.h"
#include "foundation/Config.h"
#include "profile/Profile.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestRuntime.h"

using Corvane::Profile;
using Corvane::UpdateAction;
using Corvane::VersionUpdateManager;
using Engine::TimeSpan;
using Reply = TestSupport::LoopbackServer::Reply;
using State = VersionUpdateManager::State;

namespace {

// Replies are scripted under this path, so it has to equal the one the manager requests from its
// host.
const char* PATH = "/sorvello/live/versions.json";

class VersionUpdateTest : public TestSupport::RuntimeTest {
protected:
    // The configuration is loaded for the offer interval that HandleSuggestedUpdate goes by. The
    // host setting must be in place before Init, which may start the download.
    void SetUp() override {
        RuntimeTest::SetUp();
        ASSERT_TRUE(Corvane::Config::instance().Load());
        Engine::BuildSettings::Set(VersionUpdateManager::HOST_SETTING, server.Url(""));
    }
    // The host setting is static and not part of the runtime, so it is removed here to keep it
    // from the next test.
    void TearDown() override {
        RuntimeTest::TearDown();
        Engine::BuildSettings::Unset(VersionUpdateManager::HOST_SETTING);
    }
    // The manager comes back unstarted, in INITIAL, so a test can fill the profile or script the
    // server before Init.
    VersionUpdateManager* Make() { return Engine::Node::Create("VersionUpdate")->AddComponent<VersionUpdateManager>(); }
    // Twenty frames at most: a download that hangs ends in a failed state check and not in an
    // endless loop.
    void StepWhileRetrieving(VersionUpdateManager* manager) {
        for (int i = 0; i < 20 && manager->state() == State::RETRIEVING; ++i) Step();
    }
    Corvane::ProfileVersionUpdate& section() { return Profile::instance().versionUpdate(); }

    // Each test gets its own fixture and so its own server, which is why request counts start from
    // 0.
    TestSupport::LoopbackServer server;
};

}  // namespace

TEST(VersionCondition, ComparesPrefixedVersionsAndExactTexts) {
    struct Case {
        const char* condition;
        const char* app;
        bool match;
    };
    // Parts compare as numbers, so 1.10 is above 1.9. A missing part ranks below 0, so "1.2" is
    // less than "1.2.0". With a comparison sign, both sides need two to four non-negative numbers:
    // "1", "1.2.3.4.5", "1.-2" and "beta" match nothing. With "=" or no sign, "1.5" does not match
    // "1.5.0".
    const Case cases[] = {
        {"<=1.4", "1.4", true},   {"<=1.4", "1.4.1", false}, {"<1.4", "1.3.9", true}, {"<1.4", "1.4", false},
        {">=2.0", "2.0", true},   {">2.0", "2.0", false},    {">2.0", "2.0.1", true}, {"=1.5", "1.5", true},
        {"=1.5", "1.5.0", false}, {"<1.2.0", "1.2", true},   {"1.5", "1.5", true},    {"1.5", "1.5.0", false},
        {"<=abc", "1.0", false},  {"<=1", "0.5", false},     {"<1.0", "beta", false}, {"<=1.2.3.4.5", "1.0", false},
        {">=1.-2", "1.0", false}, {"<2.0", "1.10", true},    {">1.9", "1.10", true},  {"", "1.0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.condition) + " vs " + c.app);
        EXPECT_EQ(VersionUpdateManager::CheckMatch(c.condition, c.app), c.match);
    }
}

TEST(VersionCondition, ReadsActionWords) {
    EXPECT_EQ(VersionUpdateManager::ParseAction(""), UpdateAction::NONE);
    // Case is ignored, and the long form with "_" or "-" means the same as the short word. An
    // unknown word reads as NONE, so it asks nothing of the player.
    EXPECT_EQ(VersionUpdateManager::ParseAction("Suggested_Update"), UpdateAction::SUGGESTED_UPDATE);
    EXPECT_EQ(VersionUpdateManager::ParseAction("required"), UpdateAction::MANDATORY_UPDATE);
    EXPECT_EQ(VersionUpdateManager::ParseAction("mandatory-update"), UpdateAction::MANDATORY_UPDATE);
    EXPECT_EQ(VersionUpdateManager::ParseAction("later"), UpdateAction::NONE);
}

TEST_F(VersionUpdateTest, TheFirstMatchingConditionInDocumentOrderWins) {
    // The running build is 0.1.0.
    VersionUpdateManager* manager = Make();
    // Both conditions match 0.1.0. The first one wins although the second asks for the stronger
    // action.
    ASSERT_TRUE(manager->ParseResponse(
        R"({"versions":{"<1.0":{"android":"suggested","ios":"none"},"=0.1.0":{"android":"mandatory"}}})"));
    EXPECT_EQ(section().result(), UpdateAction::SUGGESTED_UPDATE);
    // The build is stored beside the result, which lets a later start tell that a result belongs
    // to another build.
    EXPECT_EQ(section().version(), "0.1.0");
    // A bad condition is passed over; a matching entry without "android" reads NONE.
    ASSERT_TRUE(
        manager->ParseResponse(R"({"versions":{"<=x.y":{"android":"mandatory"},"0.1.0":{"ios":"mandatory"}}})"));
    EXPECT_EQ(section().result(), UpdateAction::NONE);
    // Leaves a result other than NONE, so the loop below can show that a refused reply keeps it.
    // The last of those replies is valid JSON, but its action is a number.
    ASSERT_TRUE(manager->ParseResponse(R"({"versions":{">=0.1":{"android":"required"}}})"));
    EXPECT_EQ(section().result(), UpdateAction::MANDATORY_UPDATE);
    // No match clears an earlier result; unreadable replies change nothing.
    for (const char* bad : {"", "{", R"({"versions":{"0.1.0":{"android":5}}})"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(manager->ParseResponse(bad));
        EXPECT_EQ(section().result(), UpdateAction::MANDATORY_UPDATE);
    }
    // "0.1" lacks the third part and so ranks below 0.1.0; the running build is not less than it
    // and nothing matches.
    ASSERT_TRUE(manager->ParseResponse(R"({"versions":{"<0.1":{"android":"mandatory"}}})"));
    EXPECT_EQ(section().result(), UpdateAction::NONE);
}

TEST_F(VersionUpdateTest, DownloadsTheManifestAndOffersTheSuggestedUpdate) {
    server.Script(PATH, Reply::With(R"({"versions":{"<=0.1.0":{"android":"suggested"}}})"));
    VersionUpdateManager* manager = Make();
    EXPECT_FALSE(manager->HandleSuggestedUpdate());  // INITIAL
    manager->Init();
    EXPECT_EQ(manager->state(), State::RETRIEVING);
    StepWhileRetrieving(manager);
    ASSERT_EQ(manager->state(), State::DONE);
    ASSERT_EQ(server.RequestCount(), 1u);
    EXPECT_EQ(section().result(), UpdateAction::SUGGESTED_UPDATE);
    EXPECT_FALSE(manager->HandleMandatoryUpdate());
    // The shipped 24 h interval offers it once; an interval of 0 offers it every time.
    EXPECT_TRUE(manager->HandleSuggestedUpdate());
    // The first offer starts the interval, so asking again at once gives false though the result
    // is still stored.
    EXPECT_FALSE(manager->HandleSuggestedUpdate());
    ASSERT_TRUE(Corvane::Config::instance().SetValue<int>("versionUpdate.suggestedRequestInterval", 0));
    EXPECT_TRUE(manager->HandleSuggestedUpdate());
    EXPECT_TRUE(manager->HandleSuggestedUpdate());
    // A second start within a day keeps the stored result without a download.
    VersionUpdateManager* again = Make();
    again->Init();
    EXPECT_EQ(again->state(), State::DONE);
    EXPECT_EQ(server.RequestCount(), 1u);
}

TEST_F(VersionUpdateTest, AnErrorStatusRetriesAfterFiveMinutes) {
    server.Script(PATH, Reply::With("oops", 500));
    VersionUpdateManager* manager = Make();
    manager->Init();
    StepWhileRetrieving(manager);
    ASSERT_EQ(manager->state(), State::ERROR);
    EXPECT_FALSE(manager->HandleSuggestedUpdate());
    // 290 seconds stay short of the five minutes and the 11 that follow reach 301. The good reply
    // is scripted in between, so that the retry finds it.
    RunFor(290.0);
    EXPECT_EQ(manager->state(), State::ERROR);
    EXPECT_EQ(server.RequestCount(), 1u);
    server.Script(PATH, Reply::With(R"({"versions":{"0.1.0":{"android":"mandatory"}}})"));
    RunFor(11.0);
    StepWhileRetrieving(manager);
    EXPECT_EQ(manager->state(), State::DONE);
    EXPECT_EQ(server.RequestCount(), 2u);
    EXPECT_TRUE(manager->HandleMandatoryUpdate());
}

TEST_F(VersionUpdateTest, AManifestThatNeverComesIsAnErrorAfterTenSeconds) {
    Reply silent;
    silent.noAnswer = true;
    server.Script(PATH, silent);
    VersionUpdateManager* manager = Make();
    manager->Init();
    // 9.5 and then 10.5 seconds enclose the ten-second limit.
    RunFor(9.5);
    EXPECT_EQ(manager->state(), State::RETRIEVING);
    RunFor(1.0);
    EXPECT_EQ(manager->state(), State::ERROR);
}

TEST_F(VersionUpdateTest, AResultForAnotherBuildIsClearedAndCheckedAgainAtOnce) {
    section().SetResult(UpdateAction::MANDATORY_UPDATE);
    section().SetVersion("0.0.9");
    // A check made just now would normally let Init keep the stored result without a download. The
    // differing build, 0.0.9 against 0.1.0, has to override that.
    section().SetCheckTime(Engine::DeviceClock::Current().LocalNow());
    VersionUpdateManager* manager = Make();
    // The foreign result is already refused before Init has cleared it.
    EXPECT_FALSE(manager->HandleMandatoryUpdate());
    manager->Init();
    EXPECT_EQ(section().result(), UpdateAction::NONE);
    EXPECT_EQ(section().version(), "");
    EXPECT_EQ(manager->state(), State::RETRIEVING);
}

TEST_F(VersionUpdateTest, AStoredMandatoryResultHoldsOfflineAndSuggestedOffersFollowTheInterval) {
    // Replaces the host set in SetUp, so the server must see no request at all.
    Engine::BuildSettings::Set(VersionUpdateManager::HOST_SETTING, "");
    VersionUpdateManager* manager = Make();
    manager->SimulateMandatory();
    manager->Init();  // never checked: fails at once with no host
    StepWhileRetrieving(manager);
    EXPECT_EQ(manager->state(), State::ERROR);
    // A failed check doesn't lift a stored mandatory update; being offline is no way past it.
    EXPECT_TRUE(manager->HandleMandatoryUpdate());
    EXPECT_EQ(server.RequestCount(), 0u);

    ASSERT_TRUE(Corvane::Config::instance().SetValue<int>("versionUpdate.suggestedRequestInterval", 2));
    manager->SimulateSuggested();
    EXPECT_TRUE(manager->HandleSuggestedUpdate());
    EXPECT_FALSE(manager->HandleSuggestedUpdate());
    // The interval counts in hours: 2 means 7200 seconds, and 7205 have passed when the offer is
    // made again.
    RunFor(3600.0 * 2 + 5.0);
    EXPECT_TRUE(manager->HandleSuggestedUpdate());
}

// The defaults every feature manager gets: ongoing only between its dates on a synchronised trusted clock
// (never at the dates themselves), offline while the clock is not ready, and no popup of its own.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/platform/BuildSettings.h"
#include "foundation/FeatureManagerBase.h"
#include "foundation/InitializationManager.h"
#include "foundation/OnlineTimeManager.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestRuntime.h"
#include "tests/support/TimeServiceReply.h"

using Corvane::FeatureManagerBase;
using Corvane::OnlineTimeManager;
using Engine::DateTime;
using Engine::TimeSpan;

namespace {

// A feature that only says it is enabled.
class PlainFeature final : public FeatureManagerBase {
public:
    // Only marks the feature as started. It overrides no dates, so the base's widest range applies
    // to it.
    void Init() override { m_initialized = true; }
    bool isEnabled() const override { return true; }
};

// A feature with its own dates.
class DatedFeature final : public FeatureManagerBase {
public:
    void Init() override { m_initialized = true; }
    bool isEnabled() const override { return true; }
    DateTime startDate() const override { return start; }
    DateTime endDate() const override { return end; }
    // Public so that a test can move the dates between checks; the getters read them afresh on
    // each call.
    DateTime start;
    DateTime end;
};

// Has to match the time in the scripted server reply, down to the 250 milliseconds.
const DateTime SERVER_TIME = DateTime(2024, 3, 5, 17, 4, 9, 250, Engine::DateTimeKind::UTC);

// Sets up a clock and two features against a local server. The clock is not started here, so a
// test can look at the features first and call Synchronise() when it needs a ready clock.
class FeatureManagerBaseTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        // Has to come before the clock's Init(), which is called in Synchronise(). The server is a
        // member and therefore already exists when its address is read here.
        Engine::BuildSettings::Set(OnlineTimeManager::HOST_SETTING, server.Url(""));
        server.Script("/", TestSupport::LoopbackServer::Reply::With(
                               TestSupport::GzippedBase64(R"({"data":{"servertime":"2024-03-05 17:04:09.250000"}})")));
        clock = Engine::Node::Create("OnlineTime")->AddComponent<OnlineTimeManager>();
        plain = Engine::Node::Create("Plain")->AddComponent<PlainFeature>();
        dated = Engine::Node::Create("Dated")->AddComponent<DatedFeature>();
    }
    void TearDown() override {
        // The runtime goes first, so the host setting is still in place while it is torn down; the
        // server member outlives both.
        RuntimeTest::TearDown();
        Engine::BuildSettings::Unset(OnlineTimeManager::HOST_SETTING);
    }
    void Synchronise() {
        clock->Init();
        // The reply needs some frames to arrive, so the clock is stepped until it is ready, with a
        // limit of ten so that a lost reply fails instead of hanging.
        for (int i = 0; i < 10 && !clock->ready(); ++i) Step();
        ASSERT_TRUE(clock->ready());
    }

    TestSupport::LoopbackServer server;
    OnlineTimeManager* clock = nullptr;
    PlainFeature* plain = nullptr;
    DatedFeature* dated = nullptr;
};

}  // namespace

TEST_F(FeatureManagerBaseTest, APlainFeatureFollowsTheClocksReadiness) {
    EXPECT_FALSE(plain->isOnline());
    EXPECT_FALSE(plain->isOngoing());
    EXPECT_EQ(plain->timeRemaining(), TimeSpan::Zero);

    Synchronise();
    EXPECT_TRUE(plain->isOnline());
    EXPECT_TRUE(plain->isOngoing());
    // The default end is DateTime::MaxValue. The two readings of the clock can be compared exactly
    // because time stands still within a frame.
    EXPECT_EQ(plain->timeRemaining(), DateTime::MaxValue - clock->utcNow());

    // Going offline after a successful synchronisation takes the readiness back, and the time
    // remaining drops to zero with it.
    clock->SetCheatForceOffline(true);
    EXPECT_FALSE(plain->isOnline());
    EXPECT_FALSE(plain->isOngoing());
    EXPECT_EQ(plain->timeRemaining(), TimeSpan::Zero);
}

TEST_F(FeatureManagerBaseTest, WithoutAClockNothingIsOngoing) {
    Engine::Destroy(clock);
    Step();
    // The widest possible dates, so that only the missing clock can explain why the feature is not
    // ongoing.
    dated->start = DateTime::MinValue;
    dated->end = DateTime::MaxValue;
    EXPECT_FALSE(dated->isOnline());
    EXPECT_FALSE(dated->isOngoing());
    EXPECT_EQ(dated->timeRemaining(), TimeSpan::Zero);
}

TEST_F(FeatureManagerBaseTest, IsOngoingStrictlyBetweenItsDates) {
    Synchronise();
    const DateTime now = clock->utcNow();  // fixed within a frame
    ASSERT_EQ(now, SERVER_TIME);
    // A single tick, the smallest step, places a date just before or just after now.
    const TimeSpan tick(1);
    struct Case {
        const char* what;
        DateTime start, end;
        bool ongoing;
    };
    // Both ends are exclusive: a start or an end equal to now gives false, while one tick on
    // either side is enough for true, with one tick remaining.
    const Case cases[] = {
        {"starts now", now, now + TimeSpan(1, 0, 0), false},  {"ends now", now - TimeSpan(1, 0, 0), now, false},
        {"a tick either side", now - tick, now + tick, true}, {"not yet", now + tick, now + TimeSpan(1, 0, 0), false},
        {"over", now - TimeSpan(1, 0, 0), now - tick, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dated->start = c.start;
        dated->end = c.end;
        EXPECT_EQ(dated->isOngoing(), c.ongoing);
        // Zero applies to a feature that has not begun as well, although its end still lies ahead.
        EXPECT_EQ(dated->timeRemaining(), c.ongoing ? c.end - now : TimeSpan::Zero);
    }
}

TEST_F(FeatureManagerBaseTest, TheRestOfTheInterfaceDefaultsToNothing) {
    EXPECT_FALSE(plain->isUnlocked());
    EXPECT_FALSE(plain->rewardsPending());
    EXPECT_FALSE(plain->isGoingToShowPopup());
    // Pins the base's default values, on which a feature relies for whatever it does not override.
    EXPECT_EQ(plain->popupPriority(), 1000);
    EXPECT_FALSE(plain->HandlePopup());
    EXPECT_FALSE(plain->TryToUnlock());
    EXPECT_EQ(plain->startDate(), DateTime::MinValue);
    EXPECT_EQ(plain->endDate(), DateTime::MaxValue);
}

TEST_F(FeatureManagerBaseTest, TheStartSequenceListsFeaturesApart) {
    auto* starter = Engine::Node::Create("Initialization")->AddComponent<Corvane::InitializationManager>();
    starter->Init();
    std::vector<const Corvane::ManagerBase*> features;
    for (const auto& feature : starter->featureManagers()) features.push_back(feature.get());
    // Compared by address and in any order: the sequence must find these very components, and
    // nothing else, as features.
    EXPECT_THAT(features, ::testing::UnorderedElementsAre(plain, dated));
    // The general list holds the two features as well, so they appear in both lists.
    EXPECT_EQ(starter->managers().size(), 3u);  // the clock too
}

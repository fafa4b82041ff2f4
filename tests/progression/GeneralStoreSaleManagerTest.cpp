// The coin sale: the coins a pack gives during the sale, the settings it reads and the status it follows
// on the trusted clock and the store.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/core/Node.h"
#include "engine/platform/BuildSettings.h"
#include "foundation/Config.h"
#include "foundation/OnlineTimeManager.h"
#include "progression/GeneralStoreSaleManager.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestRuntime.h"
#include "tests/support/TimeServiceReply.h"

using Corvane::Config;
using Corvane::GeneralStoreSaleManager;
using Corvane::OnlineTimeManager;
using Engine::DateTime;
using Engine::TimeSpan;
using Status = GeneralStoreSaleManager::Status;

// Checks the coin arithmetic of the sale by a table, and then the status of a
// GeneralStoreSaleManager as the clock, the store and the settings change. The fixture feeds the
// manager a fixed server time, a store flag that tests flip and raw configuration entries, and it
// counts the status changes raised. Settings take effect through Init or RefreshValues, and the
// status is worked out again in a frame or by RefreshStatus.
TEST(GeneralStoreSaleCoins, GivesThePercentMoreRoundedUpToTens) {
    struct Case {
        int percent;
        double coins;
        int expected;
    };
    // The amount is first rounded to a whole number, halves going to the even one, and then up to
    // the next ten. 500 coins with 35 percent more are 675, so 680. 10.5 becomes 10 and stays 10,
    // while 11.5 becomes 12 and ends at 20.
    const Case cases[] = {
        {35, 500, 680},
        {35, 1000, 1350},
        {10, 100, 110},
        {0, 105, 110},
        {0, 100, 100},
        {0, 499.5, 500},
        {0, 498.5, 500},
        {0, 0, 0},
        {0, 10.5, 10},
        {0, 11.5, 20},
        {-50, 100, 50},
        {-200, 100, -100},
        {100, 2e9, std::numeric_limits<int>::max()},
        {0, -1e12, -2147483640},
    };
    // The last two rows cover the int range. 4e9 is held at the largest int, which is not a
    // multiple of ten. -1e12 is held at -2147483648, and rounding that up to tens gives
    // -2147483640.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.percent << "% of " << c.coins);
        EXPECT_EQ(GeneralStoreSaleManager::SaleCoins(c.percent, c.coins), c.expected);
    }
}

namespace {

class GeneralStoreSaleManagerTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        Engine::BuildSettings::Set(OnlineTimeManager::HOST_SETTING, server.Url(""));
        // The same reply answers each request, so synchronising again sets the trusted time back
        // to 17:04:09.
        server.Script("/", TestSupport::LoopbackServer::Reply::With(
                               TestSupport::GzippedBase64(R"({"data":{"servertime":"2024-03-05 17:04:09.000000"}})")));
        clock = Engine::Node::Create("OnlineTime")->AddComponent<OnlineTimeManager>();
        sale = Engine::Node::Create("Sale")->AddComponent<GeneralStoreSaleManager>();
        changes = GeneralStoreSaleManager::OnStatusChanged.Subscribe(nullptr, [this] { ++raised; });
        GeneralStoreSaleManager::SetStoreReadyCheck([this] { return storeReady; });
    }
    void TearDown() override {
        // The handler captures this fixture, so it is unsubscribed before the runtime is taken
        // down.
        changes = {};
        RuntimeTest::TearDown();
        Engine::BuildSettings::Unset(OnlineTimeManager::HOST_SETTING);
    }
    // Only writes the entries. A manager that is already running keeps its old values until
    // RefreshValues.
    void Configure(bool enabled, int percent, const std::string& endTime) {
        Config& config = Config::instance();
        config.SetRawEntry(GeneralStoreSaleManager::ENABLED_KEY, enabled);
        config.SetRawEntry(GeneralStoreSaleManager::PERCENT_KEY, percent);
        config.SetRawEntry(GeneralStoreSaleManager::END_TIME_KEY, endTime);
    }
    void Synchronise() {
        clock->Init();
        for (int i = 0; i < 10 && !clock->ready(); ++i) Step();
        ASSERT_TRUE(clock->ready());
    }

    TestSupport::LoopbackServer server;
    OnlineTimeManager* clock = nullptr;
    GeneralStoreSaleManager* sale = nullptr;
    Engine::Subscription changes;
    bool storeReady = false;
    int raised = 0;
};

}  // namespace

TEST_F(GeneralStoreSaleManagerTest, StaysOfflineUntilTheClockAndTheStoreAreReady) {
    Configure(true, 35, "20240305170409");
    sale->Init();
    EXPECT_EQ(sale->status(), Status::OFFLINE);
    // The settings are read at Init even though the status has to wait for the clock and the
    // store.
    EXPECT_EQ(sale->percentMoreCoins(), 35);
    EXPECT_EQ(sale->endTime(), DateTime(2024, 3, 5, 17, 4, 9, Engine::DateTimeKind::UTC));
    Synchronise();
    Step();
    EXPECT_EQ(sale->status(), Status::OFFLINE);  // the store has no products yet
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(sale->timeRemaining(), TimeSpan::Zero);

    storeReady = true;
    Synchronise();  // the trusted now is the server's time again within this frame
    // An end time equal to the trusted now still counts.
    ASSERT_EQ(clock->utcNow(), DateTime(2024, 3, 5, 17, 4, 9, Engine::DateTimeKind::UTC));
    // Called directly and not through a frame, because a frame would move the trusted time past
    // the end and the equal case would be lost.
    sale->RefreshStatus();
    EXPECT_EQ(sale->status(), Status::ACTIVE);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(sale->timeRemaining(), TimeSpan::Zero);
    EXPECT_EQ(sale->GetCalculatedCoinsAmount(500), 680);

    storeReady = false;
    Step();
    // Losing the store outweighs the end time: the status returns to OFFLINE and not to OVER, and
    // that counts as a second change.
    EXPECT_EQ(sale->status(), Status::OFFLINE);
    EXPECT_EQ(raised, 2);
}

TEST_F(GeneralStoreSaleManagerTest, TurnsOverOnceAndRaisesNothingMoreWhileOver) {
    // The end is one second before the server time, so the sale goes from OFFLINE straight to OVER
    // with a single change.
    Configure(true, 10, "20240305170408");
    sale->Init();
    storeReady = true;
    Synchronise();
    Step();
    EXPECT_EQ(sale->status(), Status::OVER);
    EXPECT_EQ(raised, 1);
    Step();
    Step();
    EXPECT_EQ(raised, 1);

    // Settings that move the end later bring the sale back at the next configuration load.
    Configure(true, 10, "20240306000000");
    sale->RefreshValues();
    Step();
    EXPECT_EQ(sale->status(), Status::ACTIVE);
    // Just under 6:55:51, the time from 17:04:09 to midnight less the frames run since.
    EXPECT_EQ(sale->timeRemaining(), DateTime(2024, 3, 6, 0, 0, 0, Engine::DateTimeKind::UTC) - clock->utcNow());
}

TEST_F(GeneralStoreSaleManagerTest, ADisabledOrUndatedSaleIsOver) {
    for (const char* end : {"", "not a date"}) {
        SCOPED_TRACE(end);
        Configure(true, 35, end);
        sale->RefreshValues();
        // An end time that cannot be read becomes the earliest date, which lies before any trusted
        // time.
        EXPECT_EQ(sale->endTime(), DateTime::MinValue);
    }
    // The end is far in the future, so only the disabled flag can make this sale OVER.
    Configure(false, 35, "20990101000000");
    sale->Init();
    storeReady = true;
    Synchronise();
    Step();
    EXPECT_EQ(sale->status(), Status::OVER);
    sale->ForceActiveStoreSale();
    // Exact equality holds because no frame has run since the end was set to seven days from the
    // trusted now.
    EXPECT_EQ(sale->endTime(), clock->utcNow() + TimeSpan::FromDays(7));
    EXPECT_EQ(sale->status(), Status::OVER);  // until the next frame
    Step();
    EXPECT_EQ(sale->status(), Status::ACTIVE);
    EXPECT_EQ(sale->percentMoreCoins(), 35);
    EXPECT_EQ(sale->timeRemaining(), sale->endTime() - clock->utcNow());
    sale->ForceDisableStoreSale();
    Step();
    EXPECT_EQ(sale->status(), Status::OVER);
}

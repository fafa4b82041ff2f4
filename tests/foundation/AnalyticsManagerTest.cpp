// The analytics fan-out: nothing before the start, then every back end on the manager's node and its
// active children gets each report with the same player id, session id and device time; one back end
// failing or paused does not keep the report from the others.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Guid.h"
#include "engine/time/DeviceClock.h"
#include "foundation/AnalyticsManager.h"
#include "foundation/AnalyticsParamsProvider.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RecordingAnalyticsLogger.h"
#include "tests/support/TestRuntime.h"

using Corvane::AnalyticsManager;
using Corvane::AnalyticsParams;
using Corvane::AnalyticsTransactionElement;
using TestSupport::RecordingAnalyticsLogger;
using Kind = RecordingAnalyticsLogger::Kind;

namespace {

constexpr const char* DEVICE_ID = "0123456789abcdef0123456789abcdef";
// The two constants belong together: the manager derives the player id from the device id, so
// changing one means working out the other again.
constexpr const char* PLAYER_ID = "04hm-asw9-nf6y";  // worked out by hand from DEVICE_ID

class AnalyticsManagerTest : public TestSupport::RuntimeTest {
protected:
    // Writes the known device id before the manager is added, so that the player id comes from it
    // and not from some other id. The tree then has a back end on the manager's own node, one on
    // an active child and one on an inactive child, and Init is left to each test because several
    // check what happens before it.
    void SetUp() override {
        RuntimeTest::SetUp();
        ASSERT_TRUE(Engine::FileSystem::WriteAtomic(Engine::Application::DataPath(Engine::Application::DEVICE_ID_FILE),
                                                    std::string_view(DEVICE_ID)));
        Engine::Node* root = Engine::Node::Create("Analytics");
        manager = root->AddComponent<AnalyticsManager>();
        own = root->AddComponent<RecordingAnalyticsLogger>();
        child = Engine::Node::Create("Console", root)->AddComponent<RecordingAnalyticsLogger>();
        Engine::Node* off = Engine::Node::Create("Off", root);
        inactive = off->AddComponent<RecordingAnalyticsLogger>();
        // The node is switched off before Init, which is when the manager gathers its back ends,
        // so this one should be passed over.
        off->SetActive(false);
    }

    // The back ends that should be served, in the order in which they are called: the manager's
    // own node first, then its child.
    std::vector<RecordingAnalyticsLogger*> Active() const { return {own, child}; }

    AnalyticsManager* manager = nullptr;
    RecordingAnalyticsLogger* own = nullptr;
    RecordingAnalyticsLogger* child = nullptr;
    RecordingAnalyticsLogger* inactive = nullptr;
};

}  // namespace

TEST_F(AnalyticsManagerTest, AReportBeforeTheStartIsDroppedAndNeverReplayed) {
    int initialized = 0;
    // Subscribed before Init so that the event cannot be missed. The subscription is held in a
    // local for the length of the test, and the counter shows that the event fires exactly once.
    auto subscription = AnalyticsManager::OnInitialized.Subscribe(nullptr, [&] { ++initialized; });
    manager->ReportEvent("early", "k", 1);
    manager->ReportTransaction("early", "currency", "coins", 5, "item", "box", 1);
    EXPECT_FALSE(manager->tracking());

    manager->Init();
    EXPECT_TRUE(manager->tracking());
    EXPECT_EQ(initialized, 1);
    // Checked right after the start, when held-back reports would have been delivered. The size of
    // 1 after the next report confirms that the early ones do not come later either.
    for (auto* logger : Active()) EXPECT_TRUE(logger->reports().empty());
    manager->ReportEvent("later");
    for (auto* logger : Active()) {
        ASSERT_EQ(logger->reports().size(), 1u);
        EXPECT_EQ(logger->reports()[0].name, "later");
    }
}

TEST_F(AnalyticsManagerTest, EveryActiveBackEndGetsTheSameIdsAndTheDeviceTime) {
    // The ids are readable long before the start.
    EXPECT_EQ(AnalyticsManager::userID(), PLAYER_ID);
    // The session id is random, so the test can only check its form and that a second read gives
    // the same one. The copy is compared with what the back ends receive below.
    const std::string session = AnalyticsManager::sessionID();
    EXPECT_TRUE(Engine::Guid::IsValid(session)) << session;
    EXPECT_EQ(AnalyticsManager::sessionID(), session);

    manager->Init();
    EXPECT_THAT(manager->loggers(), ::testing::ElementsAre(own, child));  // own node first, then children
    EXPECT_TRUE(inactive->starts().empty());

    // The device's clock, not the trusted one: a moved device clock moves the stamp.
    runtime().deviceClock().SetUtcNow(Engine::DateTime(2030, 6, 1, 8, 0, 0, Engine::DateTimeKind::UTC));
    manager->ReportEvent("levelStarted", "stage", "forest");
    for (auto* logger : Active()) {
        ASSERT_EQ(logger->starts().size(), 1u);
        EXPECT_EQ(logger->starts()[0].userID, PLAYER_ID);
        EXPECT_EQ(logger->starts()[0].sessionID, session);
        ASSERT_EQ(logger->reports().size(), 1u);
        const auto& report = logger->reports()[0];
        EXPECT_EQ(report.userID, PLAYER_ID);
        EXPECT_EQ(report.sessionID, session);
        EXPECT_EQ(report.timestamp, Engine::DateTime(2030, 6, 1, 8, 0, 0, Engine::DateTimeKind::UTC));
    }
    EXPECT_TRUE(inactive->reports().empty());
}

TEST_F(AnalyticsManagerTest, EveryBackEndGetsTheCallersOwnDictionaryInTurn) {
    // Overrides the coins alone, so the base class answers nothing for the rest and just one
    // common parameter is added.
    struct Coins final : Corvane::AnalyticsParamsProvider {
        std::optional<int> coins() const override { return 250; }
    } provider;
    Corvane::AnalyticsParamsProvider::SetCurrent(&provider);
    manager->Init();
    // Only the first back end adds parameters. If the coin balance turns up in the second one's
    // report, it can only have come through the shared dictionary.
    own->SetAddsCommonParams(true);  // as the real back ends do, in their own report
    AnalyticsParams parameters{{"first", 1}};
    manager->ReportEvent("shared", &parameters);
    // The provider is a local, so it is unset before the checks: a failing ASSERT returns from the
    // test at once and would skip a reset placed after them.
    Corvane::AnalyticsParamsProvider::SetCurrent(nullptr);

    ASSERT_EQ(own->reports().size(), 1u);
    ASSERT_EQ(child->reports().size(), 1u);
    // Comparing addresses shows that each back end was handed the caller's object itself and not
    // an equal copy.
    EXPECT_EQ(own->reports()[0].parametersAddress, &parameters);
    EXPECT_EQ(child->reports()[0].parametersAddress, &parameters);
    // What the first back end added stays in the caller's dictionary for the next one.
    EXPECT_EQ(child->reports()[0].parameters, (AnalyticsParams{{"first", 1}, {"userCoinBalance", 250}}));
    EXPECT_EQ(parameters, (AnalyticsParams{{"first", 1}, {"userCoinBalance", 250}}));
}

TEST_F(AnalyticsManagerTest, ABackEndThatThrowsIsSkippedAndTheOthersStillReceive) {
    manager->Init();
    // The failing back end is the one called first, so whatever the child receives proves that the
    // loop went on after the exception.
    own->SetThrows(true);
    // The capture has to exist before the reports are made, since the warnings are logged during
    // those calls.
    TestSupport::LogCapture log;
    manager->ReportEvent("matchEnded");
    manager->ReportTransaction("coinsSpent", "currency", "coins", 10, "", "", 0);
    manager->ReportIAP("purchase", Corvane::AnalyticsProduct{}, nullptr);
    EXPECT_EQ(own->reports().size(), 3u);    // it got each one before it failed
    EXPECT_EQ(child->reports().size(), 3u);  // and so did the back end after it
    EXPECT_TRUE(log.Contains("failed on the event 'matchEnded'", Engine::LogLevel::WARNING));
    EXPECT_TRUE(log.Contains("failed on the transaction 'coinsSpent'", Engine::LogLevel::WARNING));
    EXPECT_TRUE(log.Contains("failed on the purchase 'purchase'", Engine::LogLevel::WARNING));
}

TEST_F(AnalyticsManagerTest, SingleValueTransactionsMakeASideOnlyWhenItHasAnAmountAndAType) {
    manager->Init();
    using List = std::vector<AnalyticsTransactionElement>;
    // The last two fields hold what the back end should see. A side that is left out is no value
    // at all, not an empty list.
    struct Case {
        const char* what;
        std::string spentType;
        int spentAmount;
        std::string receivedType;
        int receivedAmount;
        std::optional<List> spent;
        std::optional<List> received;
    };
    // A side needs a type that is not empty and an amount above zero. In "no received type" the 3
    // is dropped for want of a type, and with -5 and -1 both sides go. The transaction itself is
    // still reported each time, even with neither side.
    const Case cases[] = {
        {"nothing spent", "currency", 0, "item", 2, std::nullopt, List{{"item", "received", 2}}},
        {"both", "currency", 5, "item", 1, List{{"currency", "spent", 5}}, List{{"item", "received", 1}}},
        {"nothing received", "currency", 5, "item", 0, List{{"currency", "spent", 5}}, std::nullopt},
        {"no received type", "currency", 5, "", 3, List{{"currency", "spent", 5}}, std::nullopt},
        {"negative amounts", "currency", -5, "item", -1, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The recorder keeps its reports between rows, so it is emptied for the first entry to be
        // this row's.
        child->Clear();
        manager->ReportTransaction(c.what, c.spentType, "spent", c.spentAmount, c.receivedType, "received",
                                   c.receivedAmount);
        ASSERT_EQ(child->reports().size(), 1u);
        const auto& report = child->reports()[0];
        EXPECT_EQ(report.kind, Kind::TRANSACTION);
        EXPECT_EQ(report.spent, c.spent);
        EXPECT_EQ(report.received, c.received);
        EXPECT_FALSE(report.parameters);
    }
}

TEST_F(AnalyticsManagerTest, ListTransactionsAndPurchasesReachTheBackEnds) {
    manager->Init();
    const AnalyticsManager::TransactionList spent{{"currency", "coins", 300}};
    const AnalyticsManager::TransactionList received{{"booster", "fan", 2}, {"booster", "magicWand", 1}};
    AnalyticsParams parameters{{"source", "store"}};
    // The list form takes pointers and passes both sides on as they are, with all their elements,
    // together with the caller's parameters.
    manager->ReportTransaction("bundle", &spent, &received, &parameters);
    Corvane::AnalyticsProduct product;
    product.id = "coins_large";
    manager->ReportIAP("coins_large", product, &received);
    for (auto* logger : Active()) {
        ASSERT_EQ(logger->reports().size(), 2u);
        EXPECT_EQ(logger->reports()[0].kind, Kind::TRANSACTION);
        EXPECT_EQ(logger->reports()[0].spent, spent);
        EXPECT_EQ(logger->reports()[0].received, received);
        EXPECT_EQ(logger->reports()[0].parameters, parameters);
        EXPECT_EQ(logger->reports()[1].kind, Kind::IAP);
        EXPECT_EQ(logger->reports()[1].productId, "coins_large");
        EXPECT_EQ(logger->reports()[1].received, received);
        // A purchase made without parameters arrives with none, not with an empty set and not with
        // those of the transaction before it.
        EXPECT_FALSE(logger->reports()[1].parameters);
    }
}

TEST_F(AnalyticsManagerTest, TheShortFormsBuildTheirPairsInOrder) {
    manager->Init();
    manager->ReportEvent("one", "a", 1);
    manager->ReportEvent("two", "a", 1.5f, "b", "text");
    // The keys are deliberately not in alphabetical order, so the check of the keys below would
    // fail if they were sorted instead of kept as given.
    manager->ReportEvent("three", "c", true, "a", 2, "b", std::string("x"));
    const auto& reports = child->reports();
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[0].parameters, (AnalyticsParams{{"a", 1}}));
    EXPECT_EQ(reports[1].parameters, (AnalyticsParams{{"a", 1.5f}, {"b", "text"}}));
    EXPECT_EQ(reports[2].parameters, (AnalyticsParams{{"c", true}, {"a", 2}, {"b", "x"}}));
    EXPECT_THAT(reports[2].parameters->Keys(), ::testing::ElementsAre("c", "a", "b"));
    // The literal "text" must be stored as a string. A string literal converts easily to bool, so
    // the type is checked as well as the value.
    ASSERT_NE(reports[1].parameters->Get<std::string>("b"), nullptr);
}

TEST_F(AnalyticsManagerTest, PauseStopsEveryBackEndUntilResumed) {
    manager->Init();
    manager->Pause(true);
    for (auto* logger : Active()) EXPECT_TRUE(logger->pause());
    // The manager still tracks while paused, and the report is lost, not queued: after resuming,
    // the only one recorded is "resumed".
    manager->ReportEvent("whilePaused");
    for (auto* logger : Active()) EXPECT_TRUE(logger->reports().empty());
    manager->Pause(false);
    manager->ReportEvent("resumed");
    for (auto* logger : Active()) {
        ASSERT_EQ(logger->reports().size(), 1u);
        EXPECT_EQ(logger->reports()[0].name, "resumed");
    }
}

TEST_F(AnalyticsManagerTest, TrackingOffDropsReports) {
    manager->Init();
    // This has to come after Init, which turns tracking on. Unlike a pause, it is a switch on the
    // manager itself.
    manager->SetTracking(false);
    manager->ReportEvent("dropped");
    manager->ReportIAP("dropped", Corvane::AnalyticsProduct{}, nullptr);
    for (auto* logger : Active()) EXPECT_TRUE(logger->reports().empty());
}

TEST_F(AnalyticsManagerTest, ABackEndAddedLaterGetsTheSameIdsAndTheNextReports) {
    manager->Init();
    manager->ReportEvent("before");
    // The manager is already running, so the new back end is started as it is added, with the ids
    // the others got. "before" is not replayed to it, which is why its first report is "after".
    auto* added = manager->AddLogger<RecordingAnalyticsLogger>();
    ASSERT_NE(added, nullptr);
    ASSERT_EQ(added->starts().size(), 1u);
    EXPECT_EQ(added->starts()[0].userID, PLAYER_ID);
    EXPECT_EQ(added->starts()[0].sessionID, AnalyticsManager::sessionID());
    manager->ReportEvent("after");
    ASSERT_EQ(added->reports().size(), 1u);
    EXPECT_EQ(added->reports()[0].name, "after");
    // The other back end's first report is "before", so this also shows that the session did not
    // change when the back end was added.
    EXPECT_EQ(added->reports()[0].sessionID, own->reports()[0].sessionID);
}

TEST_F(AnalyticsManagerTest, QuittingStopsEachBackEndOnceAndOnlyAfterTheStart) {
    // Quitting before Init must not stop back ends that were never started. The second quit then
    // brings the count to exactly 1, so the first one neither counted nor blocked it.
    runtime().Quit();
    EXPECT_EQ(own->terminations(), 0);  // never started
    manager->Init();
    runtime().Quit();
    for (auto* logger : Active()) EXPECT_EQ(logger->terminations(), 1);
    EXPECT_EQ(inactive->terminations(), 0);
}

TEST_F(AnalyticsManagerTest, ACountryCodeLastsForTheRunAndANewRunIsANewSession) {
    EXPECT_EQ(AnalyticsManager::countryCode(), "");
    AnalyticsManager::SetCountryCode("DE");
    EXPECT_EQ(AnalyticsManager::countryCode(), "DE");
    const std::string session = AnalyticsManager::sessionID();
    // The first run is ended before the second runtime is made. From here on the test uses only
    // the manager's static functions, as its components belonged to the run that ended.
    harness().End();

    TestSupport::TestRuntime next;
    // The new run starts without the country code and with another valid session id; neither is
    // carried over.
    EXPECT_EQ(AnalyticsManager::countryCode(), "");
    EXPECT_NE(AnalyticsManager::sessionID(), session);
    EXPECT_TRUE(Engine::Guid::IsValid(AnalyticsManager::sessionID()));
}

TEST_F(AnalyticsManagerTest, TheFirstManagerThatWokeStaysTheInstance) {
    // The fixture's manager was added first in SetUp, so a later one leaves the shared instance as
    // it is.
    Engine::Node::Create("Second")->AddComponent<AnalyticsManager>();
    EXPECT_EQ(AnalyticsManager::instance.get(), manager);
}

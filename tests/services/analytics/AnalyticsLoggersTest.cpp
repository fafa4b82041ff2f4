// The analytics back ends. The mobile one works only once its dependency check has come back to the main
// thread, and sends each event under the SDK's limits with the event's own parameters first. The services
// one stays silent until the player accepted the terms, then reports events, transactions and the
// install's attribution (stored or arriving later) once.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Node.h"
#include "engine/platform/Application.h"
#include "engine/platform/Guid.h"
#include "foundation/AnalyticsParamsProvider.h"
#include "sdk/ads/AdMediation.h"
#include "sdk/cloudservices/LocalCloudServices.h"
#include "sdk/mobileanalytics/LocalMobileAnalytics.h"
#include "services/analytics/MobileAnalyticsLogger.h"
#include "services/analytics/ServicesAnalyticsLogger.h"
#include "services/attribution/AttributionInitializer.h"
#include "services/cloudservices/ServicesAnalytics.h"
#include "tests/services/ServicesFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using Corvane::AnalyticsParams;
using Corvane::AttributionInitializer;
using Corvane::Json;
using Corvane::MobileAnalyticsLogger;
using Corvane::Profile;
using Corvane::ServicesAnalytics;
using Corvane::ServicesAnalyticsLogger;
using Sdk::AnalyticsParameter;
using Sdk::LocalMobileAnalytics;

// Every common parameter the analytics core knows: fourteen of them, "userTotalBoosterBalance" last.
struct FullProvider final : Corvane::AnalyticsParamsProvider {
    // Each getter returns a value and none an empty optional. The limit test builds on the
    // fourteen parameters that come out of them, so a change here moves the places where its lists
    // are cut.
    std::optional<int> playerLevel() const override { return 7; }
    std::optional<int> coins() const override { return 410; }
    std::optional<int> trophies() const override { return 96; }
    std::optional<int> matchesPlayed() const override { return 12; }
    std::optional<std::map<Corvane::LevelResult, int>> resultCounts() const override {
        return std::map<Corvane::LevelResult, int>{{Corvane::LevelResult::PLAYER_WON, 5}};
    }
    std::optional<std::string> currentStageId() const override { return "studio"; }
    std::optional<std::string> nickname() const override { return "Marlowe"; }
    std::optional<std::string> avatarId() const override { return "avatar001"; }
    std::optional<int> currentWinStreak() const override { return 2; }
    std::optional<Corvane::SourceSegment> sourceSegment() const override { return Corvane::SourceSegment::ORG; }
    std::optional<int> stageIndex(const std::string&) const override { return 0; }
    std::optional<std::vector<BoosterHolding>> boosterHoldings() const override {
        return std::vector<BoosterHolding>{{Corvane::BoosterType::FAN, true, 3}};
    }
};

// `count` parameters of the event's own: "own00", "own01", ... with their index.
AnalyticsParams Own(int count) {
    AnalyticsParams params;
    // The zero in front of one-digit numbers gives the names one length: index 9 becomes "own09"
    // and index 10 "own10".
    for (int i = 0; i < count; ++i) params.Set((i < 10 ? "own0" : "own") + std::to_string(i), i);
    return params;
}

class MobileLoggerTest : public ServicesTesting::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // The core is given the address of a fixture member. TearDown therefore sets it back to
        // null before the member is destroyed.
        Corvane::AnalyticsParamsProvider::SetCurrent(&provider);
    }
    void TearDown() override {
        Corvane::AnalyticsParamsProvider::SetCurrent(nullptr);
        ServicesTest::TearDown();
    }
    // A logger started with the analytics core's ids, its check answered as scripted.
    MobileAnalyticsLogger* Start(Sdk::LocalAnswer answer) {
        // The answer has to be scripted before the logger is added, because adding it already
        // starts the dependency check.
        sdk().ScriptDependencyCheck(answer);
        return analytics->AddLogger<MobileAnalyticsLogger>();
    }
    std::vector<LocalMobileAnalytics::LoggedEvent> Logged(const std::string& name) const {
        // The matching events are copied out, so a result a test holds is not changed by what is
        // logged later.
        std::vector<LocalMobileAnalytics::LoggedEvent> out;
        for (const auto& event : LocalMobileAnalytics::Shared().events())
            if (event.name == name) out.push_back(event);
        return out;
    }
    static LocalMobileAnalytics& sdk() { return LocalMobileAnalytics::Shared(); }

    FullProvider provider;
};

TEST_F(MobileLoggerTest, KeepsTheFirstTwentyFiveParametersWithTheEventsOwnFirst) {
    Start(Sdk::LocalAnswer::Succeed());
    // The logger picks up the outcome of its check on a frame. Without this step the events below
    // would be dropped.
    Step();
    struct Case {
        int own;
        std::size_t sent;
        const char* last;
    };
    // The fourteen common parameters follow the event's own. With 11 of its own the sum is exactly
    // 25 and nothing is lost. With 12 it is 26, so the last common one goes and the one before it
    // ends the list. With 30 even the event's own are cut, after index 24, and no common one is
    // left.
    for (const Case& c :
         {Case{11, 25, "userTotalBoosterBalance"}, Case{12, 25, "userBoosterBalanceData"}, Case{30, 25, "own24"}}) {
        SCOPED_TRACE(c.own);
        AnalyticsParams params = Own(c.own);
        // The event name carries the row's number, so Logged returns the event of this row alone.
        analytics->ReportEvent("limits" + std::to_string(c.own), &params);
        const auto logged = Logged("limits" + std::to_string(c.own));
        ASSERT_EQ(logged.size(), 1u);
        ASSERT_EQ(logged[0].parameters.size(), c.sent);
        EXPECT_EQ(logged[0].parameters.front().name, "own00");
        EXPECT_EQ(logged[0].parameters.back().name, c.last);
    }
}

TEST_F(MobileLoggerTest, DropsLongKeysCutsLongTextsAndConvertsEveryKind) {
    // Without a provider the common parameters stay away, so the expected list below can be
    // complete.
    Corvane::AnalyticsParamsProvider::SetCurrent(nullptr);  // only the event's own
    Start(Sdk::LocalAnswer::Succeed());
    Step();
    AnalyticsParams params;
    // The pairs stand on both sides of a limit. A key of 24 characters is kept and one of 25 is
    // dropped with its value; a text of 99 is kept and one of 100 loses its last character.
    params.Set(std::string(24, 'k'), 1);
    params.Set(std::string(25, 'x'), 2);
    params.Set("text99", std::string(99, 'a'));
    params.Set("text100", std::string(100, 'b'));
    params.Set("flag", true);
    params.Set("off", false);
    params.Set("ratio", 0.5f);
    analytics->ReportEvent("kinds", &params);
    const auto logged = Logged("kinds");
    ASSERT_EQ(logged.size(), 1u);
    // The key of 25 characters is missing and the others keep the order in which they were set.
    // Flags arrive as the integers 1 and 0 and the float as a double; 0.5 has an exact value in
    // both, so plain equality works.
    const std::vector<AnalyticsParameter> expected = {{std::string(24, 'k'), std::int64_t{1}},
                                                      {"text99", std::string(99, 'a')},
                                                      {"text100", std::string(99, 'b')},
                                                      {"flag", std::int64_t{1}},
                                                      {"off", std::int64_t{0}},
                                                      {"ratio", 0.5}};
    EXPECT_EQ(logged[0].parameters, expected);
    // A text is cut by characters, never inside one.
    std::string accented;
    // The two bytes are one accented letter in UTF-8, so the text has 100 characters in 200 bytes.
    // The cut keeps 99 characters, which is 198 bytes. Counting bytes would stop at 99, in the
    // middle of the fiftieth letter.
    for (int i = 0; i < 100; ++i) accented += "\xc3\xa9";
    const AnalyticsParams cut = MobileAnalyticsLogger::FilterParameters({{"t", accented}});
    EXPECT_EQ(*cut.Get<std::string>("t"), accented.substr(0, 99 * 2));
}

TEST_F(MobileLoggerTest, ImpressionsGoWithSixParametersInOrderEvenWhilePaused) {
    Start(Sdk::LocalAnswer::Succeed());
    Step();
    analytics->Pause(true);
    // The revenue is left empty on purpose: the event still carries all six parameters, with a
    // value of 0.0.
    const Sdk::ImpressionData data{"Banner", "Network7", "inst-3", std::nullopt};
    Sdk::AdMediation::Current().OnImpressionDataReady.Raise(&data);
    // An impression without data logs nothing, so the count below stays at one.
    Sdk::AdMediation::Current().OnImpressionDataReady.Raise(nullptr);
    const auto logged = Logged("custom_ad_impression");
    ASSERT_EQ(logged.size(), 1u);
    const std::vector<AnalyticsParameter> expected = {
        {"ad_platform", std::string("ironSource")}, {"ad_source", std::string("Network7")},
        {"ad_unit_name", std::string("Banner")},    {"ad_format", std::string("inst-3")},
        {"currency", std::string("USD")},           {"value", 0.0}};
    EXPECT_EQ(logged[0].parameters, expected);
    // An ordinary report passes through the analytics core, where the pause stops it. The
    // impression came from the ad mediation's own event and did not take that path.
    analytics->ReportEvent("paused");
    EXPECT_TRUE(Logged("paused").empty());
}

TEST_F(MobileLoggerTest, ACheckEndingOnAWorkerThreadIsTakenOnlyByTheMainThread) {
    // An answer that never comes by itself keeps the check pending, so the test can decide when it
    // ends and on which thread.
    Start(Sdk::LocalAnswer::Never());
    ASSERT_EQ(sdk().pendingChecks(), 1u);
    analytics->ReportEvent("before");
    std::thread worker(
        [] { LocalMobileAnalytics::Shared().CompleteDependencyChecks(Sdk::DependencyStatus::AVAILABLE); });
    // Joining before the checks means the worker has finished: the empty user id shows that it
    // left the logger's start undone, not that it was still running.
    worker.join();
    EXPECT_EQ(sdk().userId(), "");  // the worker only left the outcome
    EXPECT_TRUE(sdk().events().empty());
    // The frame runs on the main thread, takes the outcome and sets the user id.
    Step();
    EXPECT_EQ(sdk().userId(), Corvane::AnalyticsManager::userID());
    analytics->ReportEvent("after");
    // An event reported before the logger is ready is lost; it is not kept and sent later.
    EXPECT_TRUE(Logged("before").empty());
    EXPECT_EQ(Logged("after").size(), 1u);
}

TEST_F(MobileLoggerTest, AFailedCheckLeavesOneErrorAndTheLoggerInactive) {
    TestSupport::LogCapture log;
    MobileAnalyticsLogger* logger = Start(Sdk::LocalAnswer::Fail());
    // Four frames pass, so an error repeated on each frame would show up in the count.
    RunFor(1.0);
    EXPECT_EQ(log.Count(Engine::LogLevel::ERROR), 1);
    EXPECT_FALSE(logger->active());
    analytics->ReportEvent("dropped");
    const Sdk::ImpressionData data{"Interstitial", "N", "i", 1.0};
    // The impression path avoids the analytics core, so it has to respect the inactive logger by
    // itself.
    Sdk::AdMediation::Current().OnImpressionDataReady.Raise(&data);
    EXPECT_TRUE(sdk().events().empty());
}

// ---- the cloud-services back end

class ServicesLoggerTest : public ServicesTesting::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // The platform's start is scripted to succeed at once, so it needs no frame. The platform,
        // the gate and the attribution source are all in place before the logger is added.
        platform().ScriptStart(Sdk::LocalAnswer::AtOnce(Sdk::LocalOutcome::SUCCEED));
        platform().InitializeAsync();
        gate = Engine::Node::Create("GameServices")->AddComponent<ServicesAnalytics>();
        attribution = Engine::Node::Create("Attribution")->AddComponent<AttributionInitializer>();
        logger = analytics->AddLogger<ServicesAnalyticsLogger>();
        // The base fixture only resets the profile; these tests load it as well.
        ASSERT_TRUE(Profile::instance().Load());
    }
    void AcceptTerms() {
        // The flag has to be set before the gate is asked, since the gate opens only for accepted
        // terms. No frame is needed afterwards: events reported right after this helper are
        // recorded.
        Profile::instance().player().SetTermsAccepted(true);
        gate->TryInitialize();
    }
    static Sdk::LocalCloudServices& platform() { return Sdk::LocalCloudServices::Shared(); }
    std::vector<Json> Recorded(const std::string& name) const {
        std::vector<Json> out;
        for (const auto& event : platform().localAnalytics().events())
            if (event.name == name) out.push_back(event.parameters);
        return out;
    }
    std::vector<std::string> Warnings() const {
        std::vector<std::string> out;
        // Warnings travel as ordinary "warning" events, which the recording logger of the base
        // fixture catches. Each becomes one line, "type: info", so a test can compare the whole
        // list in order. Both parameters are read without a check, so a warning has to carry both.
        for (const ServicesTesting::Report& r : Reported("warning"))
            out.push_back(*r.parameters->Get<std::string>("warningType") + ": " +
                          *r.parameters->Get<std::string>("warningInfo"));
        return out;
    }

    ServicesAnalytics* gate = nullptr;
    AttributionInitializer* attribution = nullptr;
    ServicesAnalyticsLogger* logger = nullptr;
};

TEST_F(ServicesLoggerTest, IsSilentUntilTheTermsAreAcceptedAndReportsEarlierConversionDataOnceThen) {
    // The conversion data comes before the terms are accepted. Unlike an ordinary event it is kept
    // until the logger may speak.
    attribution->OnConversionDataSuccess(R"({"af_status":"Organic"})");
    analytics->ReportEvent("early");
    Step(3);
    EXPECT_TRUE(platform().localAnalytics().events().empty());

    AcceptTerms();
    analytics->ReportEvent("later", "k", 1);
    const std::vector<Json> attributions = Recorded("appsFlyerAttribution");
    ASSERT_EQ(attributions.size(), 1u);
    // "Organic" is written in two ways: in small letters as the channel and in capitals as the
    // status.
    EXPECT_EQ(attributions[0],
              Json::parse(R"({"acquisitionChannel":"organic","afAttrStatus":"ORGANIC","clientVersion":")" +
                          Engine::Application::version() + R"("})"));
    EXPECT_EQ(platform().localAnalytics().flushes(), 1);
    // The early event does not come back when the terms are accepted; of what happened before,
    // only the attribution is caught up on.
    EXPECT_TRUE(Recorded("early").empty());
    ASSERT_EQ(Recorded("later").size(), 1u);
    EXPECT_EQ(Recorded("later")[0]["k"], 1);
}

TEST_F(ServicesLoggerTest, ConversionDataArrivingAfterTheStartIsReportedOnArrival) {
    AcceptTerms();
    EXPECT_TRUE(Recorded("appsFlyerAttribution").empty());
    // The logger is already running, so the data is reported inside this call and the checks need
    // no frame.
    attribution->OnConversionDataSuccess(R"({"af_status":"Non-organic","media_source":"search"})");
    ASSERT_EQ(Recorded("appsFlyerAttribution").size(), 1u);
    // For an install that is not organic the channel is the media source.
    EXPECT_EQ(Recorded("appsFlyerAttribution")[0]["acquisitionChannel"], "search");
    EXPECT_EQ(Recorded("appsFlyerAttribution")[0]["afAttrStatus"], "NON-ORGANIC");
}

TEST_F(ServicesLoggerTest, TurnsConversionDataIntoTheAttributionEvent) {
    AcceptTerms();
    struct Case {
        const char* data;
        const char* expected;  // without "clientVersion", which ends every one
    };
    // The rows follow the choice of the channel. An organic status wins in the first, the Facebook
    // flag beats the media source in the second, and with nothing to go by it is "unknown". The
    // last row shows conversions: the number 7 becomes the text "7", and a cost in cents becomes a
    // value in whole dollars with its currency beside it.
    const Case cases[] = {
        {R"({"af_status":"ORGANIC"})", R"({"acquisitionChannel":"organic","afAttrStatus":"ORGANIC"})"},
        {R"({"is_fb":"TRUE","media_source":"social","campaign":"c1"})",
         R"({"acquisitionChannel":"facebook","afAttrMediaSource":"social","afAttrCampaign":"c1","afAttrIsFacebook":true})"},
        {R"({})", R"({"acquisitionChannel":"unknown"})"},
        {R"({"media_source":"net","af_sub2":7,"click_time":"","install_time":"2026-01-02","cost_cents_USD":"1234.5"})",
         R"({"acquisitionChannel":"net","afAttrMediaSource":"net","afAttrSub2":"7","afAttrInstallTime":"2026-01-02",
             "afAttrCostCurrency":"USD"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        Json expected = Json::parse(c.expected);
        // The version depends on the build, so it is added here and not written into the rows.
        expected["clientVersion"] = Engine::Application::version();
        Json got = ServicesAnalyticsLogger::BuildAttributionParameters(Json::parse(c.data));
        if (got.contains("afAttrCostValue")) {
            // 1234.5 cents are 12.345 dollars. The value is compared as a float with a tolerance
            // and then taken out, so its printed digits can't upset the comparison of texts below.
            EXPECT_FLOAT_EQ(got["afAttrCostValue"].get<float>(), 12.345f);  // "1234.5" cents, read invariantly
            got.erase("afAttrCostValue");
            expected.erase("clientVersion");
            expected["clientVersion"] = Engine::Application::version();
        }
        EXPECT_EQ(got.dump(), expected.dump());
    }
}

TEST_F(ServicesLoggerTest, UnreadableConversionDataBecomesAWarning) {
    AcceptTerms();
    logger->ReportAttribution("");
    logger->ReportAttribution("{not json");
    logger->ReportAttribution("null");
    // A cost with a decimal comma is refused, not read as 12 or 125, and the whole attribution
    // goes with it.
    logger->ReportAttribution(R"({"cost_cents_USD":"12,5"})");
    // A failure reported by the attribution source has a warning type of its own, apart from the
    // one for data that came but could not be used.
    attribution->OnConversionDataFail("timeout");
    EXPECT_EQ(Warnings(),
              (std::vector<std::string>{"AppsFlyerAttributionInvalid: Data is null",
                                        "AppsFlyerAttributionInvalid: parsing failed",
                                        "AppsFlyerAttributionInvalid: Failed to report: cost_cents_USD is not a number",
                                        "AppsFlyerAttributionFailed: timeout"}));
    // Bad data leads to a warning only; no partly filled attribution event is sent.
    EXPECT_TRUE(Recorded("appsFlyerAttribution").empty());
}

TEST_F(ServicesLoggerTest, ACoinBoughtBoosterIsOneSpentCurrencyAndOneReceivedItem) {
    AcceptTerms();
    // The first three values are what is spent, 150 coins, and the last three what is received,
    // one fan booster.
    analytics->ReportTransaction("boosterPurchase", "currency", "coins", 150, "booster", "fan", 1);
    const auto& transactions = platform().localAnalytics().transactions();
    ASSERT_EQ(transactions.size(), 1u);
    const Sdk::CloudTransaction& t = transactions[0];
    EXPECT_EQ(t.transactionName, "boosterPurchase");
    EXPECT_EQ(t.type, Sdk::CloudTransaction::Type::PURCHASE);
    // Coins count as a currency and not as an item, so the list of spent items stays empty.
    EXPECT_EQ(t.virtualCurrenciesSpent, (std::vector<Sdk::CloudTransaction::VirtualCurrency>{
                                            {"coins", Sdk::CloudTransaction::CurrencyType::PREMIUM_AND_GRIND, 150}}));
    EXPECT_TRUE(t.itemsSpent.empty());
    EXPECT_EQ(t.itemsReceived, (std::vector<Sdk::CloudTransaction::Item>{{"booster", "fan", 1}}));
    EXPECT_TRUE(Engine::Guid::IsValid(t.transactorId));
    const std::vector<Json> infos = Recorded("transactionInfo");
    ASSERT_EQ(infos.size(), 1u);
    // The accompanying event repeats the transaction's id, so the two can be matched later.
    EXPECT_EQ(infos[0]["transactorID"], t.transactorId);
    EXPECT_EQ(infos[0]["isConnected"], false);

    // A pause holds back transactions as well as events: the same purchase again leaves the count
    // at one.
    analytics->Pause(true);
    analytics->ReportTransaction("boosterPurchase", "currency", "coins", 150, "booster", "fan", 1);
    analytics->ReportEvent("paused");
    EXPECT_EQ(platform().localAnalytics().transactions().size(), 1u);
    EXPECT_TRUE(Recorded("paused").empty());
}

TEST_F(ServicesLoggerTest, APurchaseSpendsRealMoneyInMinorUnits) {
    AcceptTerms();
    Corvane::AnalyticsProduct product;
    product.id = "coins_small";
    product.transactionID = "GPA.1234";
    // The code is given in small letters to show that it is sent in capitals.
    product.isoCurrencyCode = "eur";
    // The price is a decimal number and is sent in hundredths: 4.99 becomes 499.
    product.localizedPrice = *Corvane::Decimal::FromDouble(4.99);
    // The receipt is JSON with two parts. The logger takes it apart and sends the payload as the
    // receipt and the signature in a field of its own.
    product.receipt = R"({"payload":"data-1","signature":"sig-1"})";
    const Corvane::AnalyticsManager::TransactionList received = {{"currency", "coins", 500}};
    analytics->ReportIAP("coinPack", product, &received);
    const auto& transactions = platform().localAnalytics().transactions();
    ASSERT_EQ(transactions.size(), 1u);
    const Sdk::CloudTransaction& t = transactions[0];
    EXPECT_EQ(t.server, Sdk::CloudTransaction::Server::GOOGLE_PLAY);
    EXPECT_EQ(t.transactionId, "GPA.1234");
    EXPECT_EQ(t.productId, "coins_small");
    EXPECT_EQ(t.receipt, "data-1");
    EXPECT_EQ(t.receiptSignature, "sig-1");
    EXPECT_EQ(t.realCurrencySpent, (Sdk::CloudTransaction::RealCurrency{"EUR", 499}));
    ASSERT_EQ(Recorded("transactionInfo").size(), 1u);
    // The "isConnected" entry belongs to purchases with coins; a real-money purchase has to leave
    // the key out, not set it to false.
    EXPECT_FALSE(Recorded("transactionInfo")[0].contains("isConnected"));
}

}  // namespace

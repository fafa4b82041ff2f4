/*
 * Forwards events, transactions and purchases to the cloud platform while its data collection is
 * running and this logger is not paused. A transaction or purchase becomes two reports, the
 * platform's own transaction record and a "transactionInfo" event, joined by one transactor id.
 * Attribution data takes a separate path: Init either sends it at once or waits for the start
 * signal, and SendAttributionEvents then reports what is stored or subscribes to what is still to
 * come. Problems with that data are reported as "warning" events through AnalyticsManager.
 */
#include "services/analytics/ServicesAnalyticsLogger.h"

#include <charconv>
#include <exception>
#include <stdexcept>

#include "engine/platform/Application.h"
#include "engine/platform/Guid.h"
#include "engine/platform/TextCase.h"
#include "foundation/AnalyticsManager.h"
#include "foundation/JsonView.h"
#include "foundation/OnlineTimeManager.h"
#include "sdk/cloudservices/CloudServices.h"
#include "services/attribution/AttributionInitializer.h"
#include "services/cloudservices/ServicesAnalytics.h"

namespace Corvane {

namespace {

Sdk::CloudAnalytics& Service() {
    return Sdk::CloudServices::Current().analytics();
}

std::string Lower(std::string_view text) {
    return Engine::TextCase::ToLowerInvariant(text);
}

// A substring test without regard to case: "HardCurrency" and "CURRENCY" both count, "booster"
// does not.
bool IsCurrency(const std::string& type) {
    return Lower(type).find("currency") != std::string::npos;
}

// Spent or received elements: currencies as virtual currencies, anything else as items.
void AddElements(const AnalyticsLoggerBase::TransactionList* elements,
                 std::vector<Sdk::CloudTransaction::VirtualCurrency>& currencies,
                 std::vector<Sdk::CloudTransaction::Item>& items) {
    // A null list means that nothing was spent or received on that side.
    if (!elements) return;
    for (const AnalyticsTransactionElement& element : *elements) {
        if (IsCurrency(element.type)) {
            // Each currency goes out under the same currency type, so only its name tells one from
            // another. Items keep both type and name.
            currencies.push_back(
                {element.name, Sdk::CloudTransaction::CurrencyType::PREMIUM_AND_GRIND, element.amount});
        } else {
            items.push_back({element.type, element.name, element.amount});
        }
    }
}

// A number written the invariant way ("1234.5"), whatever the device's own number format.
float InvariantFloat(const std::string& text) {
    // std::from_chars ignores the locale but accepts neither leading blanks nor a plus sign, so
    // both are stripped by hand first. " +12.5 " gives 12.5.
    float value = 0.0f;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    while (begin != end && *begin == ' ') ++begin;
    if (begin != end && *begin == '+') ++begin;
    while (end != begin && *(end - 1) == ' ') --end;
    const auto [last, error] = std::from_chars(begin, end, value);
    // Text must be used up to its end: "12,5" stops at the comma and throws. So do an empty text
    // and a number too large for a float.
    if (error != std::errc{} || last == begin || last != end) {
        throw std::invalid_argument("cost_cents_USD is not a number");
    }
    return value;
}

// The store's receipt as delivered: its purchase data and signature when it names them, else the whole text.
void SplitReceipt(const std::string& receipt, std::string& data, std::string& signature) {
    // The fallback is written first, so each early return leaves the whole text and an empty
    // signature. The two members are then looked up independently: a receipt that has only
    // "signature" keeps the whole text as its data.
    data = receipt;
    signature.clear();
    const std::optional<Json> document = JsonView::Parse(receipt);
    if (!document || !document->is_object()) return;
    const JsonView view(*document);
    if (view.Has("payload")) data = view["payload"].Text();
    if (view.Has("signature")) signature = view["signature"].Text();
}

// A purchase transaction under a fresh transactor id.
Sdk::CloudTransaction NewPurchase(const std::string& name) {
    Sdk::CloudTransaction transaction;
    // The id is made once per transaction and read back by the caller for the "transactionInfo"
    // event, which is what ties the two reports together.
    transaction.transactorId = Engine::Guid::NewGuid();
    transaction.transactionName = name;
    transaction.type = Sdk::CloudTransaction::Type::PURCHASE;
    return transaction;
}

// The "transactionInfo" parameters: a copy, so the other back ends get the caller's parameters as they were.
AnalyticsParams TransactionInfo(const AnalyticsParams* parameters, const std::string& transactorId) {
    AnalyticsParams map = parameters ? *parameters : AnalyticsParams();
    map.Set("transactorID", transactorId);
    return map;
}

}  // namespace

// Also false while no ServicesAnalytics instance exists, so callers need no null check of their
// own.
bool ServicesAnalyticsLogger::started() {
    const ServicesAnalytics* gate = ServicesAnalytics::instance.get();
    return gate && gate->isInitialized();
}

void ServicesAnalyticsLogger::Init(const std::string& userID, const std::string& sessionID) {
    (void)userID;
    (void)sessionID;
    // Collection may already be running when this logger is initialised. The start signal would
    // then have passed, so the data is sent directly instead of waiting for it.
    if (started()) {
        SendAttributionEvents();
        return;
    }
    m_onInitialized = ServicesAnalytics::OnInitialized.Subscribe(this, [this] { OnServicesAnalyticsInitialized(); });
}

void ServicesAnalyticsLogger::OnServicesAnalyticsInitialized() {
    // Dropped before sending, so a repeated start signal does not report the stored conversion
    // data a second time.
    m_onInitialized = {};
    SendAttributionEvents();
}

void ServicesAnalyticsLogger::SendAttributionEvents() {
    // Success and failure are handled apart, each either reported from storage or awaited. If data
    // is stored and no failure is, one report goes out now and only the failure is subscribed to.
    // The subscriptions stay in place after the first arrival, so each later one is reported too.
    if (AttributionInitializer::conversionData().empty()) {
        m_onConversionData = AttributionInitializer::OnCoversionDataReceived.Subscribe(
            this, [this](const std::string& data) { ReportAttribution(data); });
    } else {
        ReportAttribution(AttributionInitializer::conversionData());
    }
    if (AttributionInitializer::conversionDataFail().empty()) {
        m_onConversionFail = AttributionInitializer::OnCoversionDataFail.Subscribe(
            this, [this](const std::string& error) { ReportAttributionFail(error); });
    } else {
        ReportAttributionFail(AttributionInitializer::conversionDataFail());
    }
}

Json ServicesAnalyticsLogger::ToJson(const AnalyticsParams& parameters) {
    Json out = Json::object();
    for (const auto& [key, value] : parameters) {
        // The key is captured through an initialiser because C++17 lambdas cannot capture a
        // structured binding directly. The generic parameter keeps the stored type, so a bool
        // becomes a JSON bool and not a number.
        std::visit([&out, &key = key](const auto& v) { out[key] = v; }, value);
    }
    return out;
}

void ServicesAnalyticsLogger::ReportEvent(const std::string& userID, const std::string& sessionID,
                                          const Engine::DateTime& timestamp, const std::string& eventID,
                                          AnalyticsParams* parameters) {
    (void)userID;
    (void)sessionID;
    (void)timestamp;
    if (silent()) return;
    // A copy: the other back ends get the caller's parameters as they were.
    AnalyticsParams map = parameters ? *parameters : AnalyticsParams();
    AnalyticsManager::AddCommonParams(&map);
    Service().CustomEvent(eventID, ToJson(map));
}

void ServicesAnalyticsLogger::ReportTransaction(const std::string& userID, const std::string& sessionID,
                                                const Engine::DateTime& timestamp, const std::string& name,
                                                const TransactionList* spent, const TransactionList* received,
                                                AnalyticsParams* parameters) {
    (void)userID;
    (void)sessionID;
    (void)timestamp;
    if (silent()) return;
    Sdk::CloudTransaction transaction = NewPurchase(name);
    AddElements(spent, transaction.virtualCurrenciesSpent, transaction.itemsSpent);
    AddElements(received, transaction.virtualCurrenciesReceived, transaction.itemsReceived);
    // Sent ahead of the "transactionInfo" event, which repeats its transactor id.
    Service().Transaction(transaction);

    AnalyticsParams map = TransactionInfo(parameters, transaction.transactorId);
    // A value given by the caller wins. Otherwise the connection counts as present only when the
    // online clock exists and is ready; a missing clock reads as false.
    if (!map.Contains("isConnected")) {
        const OnlineTimeManager* clock = OnlineTimeManager::instance.get();
        map.Set("isConnected", clock != nullptr && clock->ready());
    }
    AnalyticsManager::AddCommonParams(&map);
    Service().CustomEvent("transactionInfo", ToJson(map));
}

void ServicesAnalyticsLogger::ReportIAP(const std::string& userID, const std::string& sessionID,
                                        const Engine::DateTime& timestamp, const std::string& name,
                                        const AnalyticsProduct& product, const TransactionList* received,
                                        AnalyticsParams* parameters) {
    (void)userID;
    (void)sessionID;
    (void)timestamp;
    if (silent()) return;
    Sdk::CloudTransaction transaction = NewPurchase(name);
    transaction.transactionId = product.transactionID;
    transaction.productId = product.id;
    transaction.server = Sdk::CloudTransaction::Server::GOOGLE_PLAY;
    SplitReceipt(product.receipt, transaction.receipt, transaction.receiptSignature);
    // Real money is the only thing spent in a purchase, so there is no list of spent elements as
    // in ReportTransaction, only what was received.
    transaction.realCurrencySpent = Sdk::CloudTransaction::RealCurrency{
        Engine::TextCase::ToUpperInvariant(product.isoCurrencyCode),
        Service().ConvertToMinorUnits(product.isoCurrencyCode, product.localizedPrice.ToDouble())};
    AddElements(received, transaction.virtualCurrenciesReceived, transaction.itemsReceived);
    Service().Transaction(transaction);

    AnalyticsParams map = TransactionInfo(parameters, transaction.transactorId);
    AnalyticsManager::AddCommonParams(&map);
    Service().CustomEvent("transactionInfo", ToJson(map));
}

Json ServicesAnalyticsLogger::BuildAttributionParameters(const Json& document) {
    const bool object = document.is_object();
    // text uses at(), which throws for a missing member, so each use of it must follow a present()
    // test for the same key. For a document that is not an object present() is false throughout,
    // and the result holds only an "unknown" channel and the client version.
    const auto present = [&](const char* key) { return object && document.contains(key); };
    const auto text = [&](const char* key) { return JsonView(document.at(key)).Text(); };

    Json map = Json::object();
    // The order decides the channel: the Facebook flag beats media_source, which beats an organic
    // status. With is_fb "true" and media_source "abc" the channel is "facebook", while
    // afAttrMediaSource still carries "abc".
    if (present("is_fb") && Lower(text("is_fb")) == "true") {
        map["acquisitionChannel"] = "facebook";
    } else if (present("media_source")) {
        map["acquisitionChannel"] = text("media_source");
    } else if (present("af_status") && Lower(text("af_status")) == "organic") {
        map["acquisitionChannel"] = "organic";
    } else {
        map["acquisitionChannel"] = "unknown";
    }
    // Compared without regard to case: "Organic" gives ORGANIC, any other status, even an empty
    // one, gives NON-ORGANIC, and a missing one adds no member.
    if (present("af_status")) map["afAttrStatus"] = Lower(text("af_status")) == "organic" ? "ORGANIC" : "NON-ORGANIC";
    // Each pair is the outgoing name, then the member it is read from. Missing members are left
    // out, but an empty text is copied as it is, unlike the two times below.
    static constexpr std::pair<const char*, const char*> COPIED[] = {
        {"afAttrMessage", "af_message"}, {"afAttrMediaSource", "media_source"},
        {"afAttrCampaign", "campaign"},  {"afAttrClickID", "clickid"},
        {"afAttrSiteID", "af_siteid"},   {"afAttrSub1", "af_sub1"},
        {"afAttrSub2", "af_sub2"},       {"afAttrSub3", "af_sub3"},
        {"afAttrSub4", "af_sub4"},       {"afAttrSub5", "af_sub5"},
        {"afAttrAgency", "agency"},
    };
    for (const auto& [name, key] : COPIED) {
        if (present(key)) map[name] = text(key);
    }
    if (present("is_fb")) map["afAttrIsFacebook"] = Lower(text("is_fb")) == "true";
    static constexpr std::pair<const char*, const char*> AD_COPIED[] = {{"afAttrAdID", "ad_id"},
                                                                        {"afAttrCampaignID", "campaign_id"},
                                                                        {"afAttrAdsetName", "adset"},
                                                                        {"afAttrAdsetID", "adset_id"}};
    for (const auto& [name, key] : AD_COPIED) {
        if (present(key)) map[name] = text(key);
    }
    if (present("click_time") && !text("click_time").empty()) map["afAttrClickTime"] = text("click_time");
    if (present("install_time") && !text("install_time").empty()) map["afAttrInstallTime"] = text("install_time");
    if (present("cost_cents_USD")) {
        // Cents become dollars: "250" is sent as 2.5. A text that is not a number throws here and
        // the whole map is lost, so ReportAttribution sends a warning in place of the event.
        map["afAttrCostValue"] = InvariantFloat(text("cost_cents_USD")) / 100.0f;
        map["afAttrCostCurrency"] = "USD";
    }
    map["clientVersion"] = Engine::Application::version();
    return map;
}

void ServicesAnalyticsLogger::ReportAttribution(const std::string& data) {
    // Data that arrives while the logger is paused is dropped here and not kept for later.
    if (silent()) return;
    if (data.empty()) {
        ReportWarning("AppsFlyerAttributionInvalid", "Data is null");
        return;
    }
    const std::optional<Json> document = JsonView::Parse(data);
    if (!document) {
        ReportWarning("AppsFlyerAttributionInvalid", "parsing failed");
        return;
    }
    // A JSON null parses correctly but says nothing, so it ends here without an event or a
    // warning.
    if (document->is_null()) return;
    try {
        Service().CustomEvent("appsFlyerAttribution", BuildAttributionParameters(*document));
        // Inside the same try, so a throwing flush also yields a warning, although the event has
        // by then been handed over.
        Service().Flush();
    } catch (const std::exception& e) {
        ReportWarning("AppsFlyerAttributionInvalid", std::string("Failed to report: ") + e.what());
    }
}

void ServicesAnalyticsLogger::ReportAttributionFail(const std::string& data) {
    if (silent()) return;
    ReportWarning("AppsFlyerAttributionFailed", data);
}

void ServicesAnalyticsLogger::ReportWarning(const std::string& type, const std::string& info) {
    // Goes through the manager and not straight to Service(). Without a manager the warning is
    // lost.
    if (AnalyticsManager* analytics = AnalyticsManager::instance.get()) {
        analytics->ReportEvent("warning", "warningType", type, "warningInfo", info);
    }
}

}  // namespace Corvane

#pragma once
// Passes events, transactions and purchases to the cloud-services platform's product analytics, once its
// data collection has started (the player accepted the terms, see ServicesAnalytics), and turns the
// install's attribution conversion data into one "appsFlyerAttribution" event. Reports made before the
// start are dropped; the conversion data is not: data that came before the start is reported at the start,
// later data on arrival. The parameters go whole: the platform sets no limits.
#include <string>

#include "engine/core/Event.h"
#include "foundation/AnalyticsLoggerBase.h"
#include "foundation/Json.h"

namespace Corvane {

class ServicesAnalyticsLogger final : public AnalyticsLoggerBase {
public:
    void Init(const std::string& userID, const std::string& sessionID) override;
    void Terminate() override {}
    void ReportEvent(const std::string& userID, const std::string& sessionID, const Engine::DateTime& timestamp,
                     const std::string& eventID, AnalyticsParams* parameters) override;
    void ReportTransaction(const std::string& userID, const std::string& sessionID, const Engine::DateTime& timestamp,
                           const std::string& name, const TransactionList* spent, const TransactionList* received,
                           AnalyticsParams* parameters) override;
    void ReportIAP(const std::string& userID, const std::string& sessionID, const Engine::DateTime& timestamp,
                   const std::string& name, const AnalyticsProduct& product, const TransactionList* received,
                   AnalyticsParams* parameters) override;

    void OnServicesAnalyticsInitialized();
    // Reports the stored conversion data (or its failure) now, or follows its arrival.
    void SendAttributionEvents();
    void ReportAttribution(const std::string& data);
    void ReportAttributionFail(const std::string& data);

    // The attribution event's parameters for a conversion-data document (an object; other kinds read as
    // one without members). Throws when "cost_cents_USD" is not a number.
    static Json BuildAttributionParameters(const Json& document);
    // The parameters as the platform takes them: numbers, bools and texts, in order.
    static Json ToJson(const AnalyticsParams& parameters);

private:
    static bool started();
    bool silent() const { return !started() || pause(); }
    static void ReportWarning(const std::string& type, const std::string& info);

    Engine::Subscription m_onInitialized;
    Engine::Subscription m_onConversionData;
    Engine::Subscription m_onConversionFail;
};

}  // namespace Corvane

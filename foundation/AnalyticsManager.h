#pragma once
// The single entry point for product analytics. Game code reports an event, a transaction or an in-app
// purchase once; the manager stamps it with the player id, the session id and the device's current UTC
// time and hands it to every back end (AnalyticsLoggerBase) on its node and its active descendants.
//
// Reports made before Init, or while tracking is off, are dropped and never replayed. A back end that
// throws is logged and skipped; the others still receive the report.
//
// Sections: ids · reports · back ends · common parameters
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "foundation/AnalyticsLoggerBase.h"
#include "foundation/AnalyticsParams.h"
#include "foundation/AnalyticsProduct.h"
#include "foundation/AnalyticsTransactionElement.h"
#include "foundation/ManagerBase.h"

namespace Corvane {

class AnalyticsManager final : public ManagerBase {
public:
    using TransactionElement = AnalyticsTransactionElement;
    using TransactionList = AnalyticsLoggerBase::TransactionList;
    using Product = AnalyticsProduct;
    using Value = AnalyticsParams::Value;

    // The first AnalyticsManager that woke; a later one does not replace it.
    static inline Engine::InstanceSlot<AnalyticsManager> instance;
    // Raised at the end of Init.
    static inline Engine::Event<> OnInitialized;

    // ---- ids (readable at any time, also before Init)
    // The player id of this device (see PlayerId), made on first read.
    static const std::string& userID();
    // A new GUID per run of the game, made on first read.
    static const std::string& sessionID();
    // Filled by the country lookup once it succeeds; empty until then.
    static const std::string& countryCode();
    static void SetCountryCode(const std::string& countryCode);

    bool tracking() const { return m_tracking; }
    void SetTracking(bool tracking) { m_tracking = tracking; }

    // Collects and starts the back ends, then switches tracking on and raises OnInitialized.
    void Init() override;

    // ---- reports
    void ReportEvent(const std::string& eventID, AnalyticsParams* parameters = nullptr);
    // New dictionaries of the given pairs, in that order.
    void ReportEvent(const std::string& eventID, const std::string& key, Value value);
    void ReportEvent(const std::string& eventID, const std::string& key0, Value param0, const std::string& key1,
                     Value param1);
    void ReportEvent(const std::string& eventID, const std::string& key0, Value param0, const std::string& key1,
                     Value param1, const std::string& key2, Value param2);
    // A side is reported only when its amount is above 0 and its type is not empty; otherwise it is absent.
    void ReportTransaction(const std::string& name, const std::string& spentType, const std::string& spentName,
                           std::int32_t spentAmount, const std::string& receivedType, const std::string& receivedName,
                           std::int32_t receivedAmount, AnalyticsParams* parameters = nullptr);
    void ReportTransaction(const std::string& name, const TransactionList* spent, const TransactionList* received,
                           AnalyticsParams* parameters = nullptr);
    void ReportIAP(const std::string& name, const Product& product, const TransactionList* received,
                   AnalyticsParams* parameters = nullptr);

    // ---- back ends
    // Sets `pause` on every back end.
    void Pause(bool pause);
    // Adds a back end of type T on the manager's node; after Init it is started with the same ids as the
    // others and receives every report from the next one on.
    template <class T>
    T* AddLogger();
    // The back ends in report order; empty before Init.
    std::vector<AnalyticsLoggerBase*> loggers() const;

    // ---- common parameters
    // Adds the player-state parameters to `parameters`, each only when the caller has not set that key,
    // after the caller's own, in a fixed order. Parameters whose source (AnalyticsParamsProvider) cannot
    // give a value are left out. Nothing happens for null.
    static void AddCommonParams(AnalyticsParams* parameters);

protected:
    void Awake() override;
    void OnApplicationQuit() override;

private:
    void StartLogger(AnalyticsLoggerBase& logger);
    bool Dropping() const { return !m_loggers || !m_tracking; }
    // Calls `report` on every live back end; one that throws is logged and the next one still gets it.
    template <class F>
    void FanOut(const char* what, const std::string& name, F&& report);

    std::optional<std::vector<Engine::Ref<AnalyticsLoggerBase>>> m_loggers;  // absent until Init
    bool m_tracking = false;
};

template <class T>
T* AnalyticsManager::AddLogger() {
    T* logger = node().AddComponent<T>();
    // Before Init the collection picks it up with the others.
    if (logger && m_loggers) {
        StartLogger(*logger);
        m_loggers->emplace_back(logger);
    }
    return logger;
}

}  // namespace Corvane

#pragma once
// The store-wide coin sale, configured remotely: while it is active, coin packs give a configured
// percentage more coins, rounded up to a multiple of 10. The store screen shows the sale and marks the
// purchase context of a coin pack with "isGeneralSaleActive"; the purchase payout reads that mark.
#include <cstdint>
#include <functional>

#include "engine/core/Event.h"
#include "engine/core/InstanceSlot.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "foundation/ManagerBase.h"

namespace Corvane {

class GeneralStoreSaleManager final : public ManagerBase {
public:
    enum class Status { ACTIVE = 0, OVER = 1, OFFLINE = 2 };

    static constexpr const char* ENABLED_KEY = "generalStoreSale.enabled";
    static constexpr const char* PERCENT_KEY = "generalStoreSale.percentMoreCoins";
    static constexpr const char* END_TIME_KEY = "generalStoreSale.endTime";

    // The first sale manager that woke; later ones do not replace it.
    static inline Engine::InstanceSlot<GeneralStoreSaleManager> instance;
    // Raised whenever the status changes (never for an assignment of the same status).
    static inline Engine::Event<> OnStatusChanged;

    // Whether the store has its products. The store registers this when it starts; without it the sale
    // stays OFFLINE. The registration ends with the runtime.
    static void SetStoreReadyCheck(std::function<bool()> check);

    // Subscribes to configuration loads, goes OFFLINE and reads the settings.
    void Init() override;
    // Copies the three settings from configuration (a missing or bad end time gives the minimum date).
    void RefreshValues();

    Status status() const { return m_status; }
    int percentMoreCoins() const { return m_percentMoreCoins; }
    const Engine::DateTime& endTime() const { return m_endTime; }
    bool isEnabled() const { return m_isEnabled; }
    // While ACTIVE, the time to the end of the sale on the trusted clock, never below zero; zero otherwise.
    Engine::TimeSpan timeRemaining() const;
    // (percentMoreCoins + 100) / 100.
    double totalMultiplyOfCoins() const { return (m_percentMoreCoins + 100) / 100.0; }

    // The coins of a pack of `coins` during the sale: what the store shows and what the payout grants.
    int GetCalculatedCoinsAmount(double coins) const { return SaleCoins(m_percentMoreCoins, coins); }
    // In 64-bit integers: a fractional amount is first rounded to the nearest integer (ties to even), then
    // ceiling((100 + percent) x coins / 1000) x 10, clamped to the int range.
    static int SaleCoins(int percentMoreCoins, double coins);

    // A 35 % sale for a week from now; the status follows on the next frame.
    void ForceActiveStoreSale();
    void ForceDisableStoreSale() { m_isEnabled = false; }

    // Assigns the status from the clock, the store and the settings.
    void RefreshStatus();

protected:
    void Awake() override;
    void Update() override;

private:
    void SetStatus(Status status);

    Status m_status = Status::OFFLINE;
    bool m_isEnabled = false;
    int m_percentMoreCoins = 0;
    Engine::DateTime m_endTime = Engine::DateTime::MinValue;
    Engine::Subscription m_onConfigLoaded;
};

}  // namespace Corvane

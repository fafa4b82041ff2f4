#pragma once
// The platform's product-analytics service. It collects nothing until data collection has been started
// (the game does so once the player has accepted the terms) and the platform is up; a data-deletion
// request asks the platform to forget the signed-in player's collected data and stops collection.
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "sdk/cloudservices/CloudTransaction.h"

namespace Sdk {

class CloudAnalytics {
public:
    virtual ~CloudAnalytics() = default;

    virtual void StartDataCollection() = 0;
    // A custom event with its parameters (an object, in the order given; anything else counts as none).
    virtual void CustomEvent(const std::string& name, const nlohmann::ordered_json& parameters) = 0;
    virtual void Transaction(const CloudTransaction& transaction) = 0;
    // Sends what is queued now rather than at the platform's next batch.
    virtual void Flush() = 0;
    virtual void RequestDataDeletion() = 0;

    // `amount` of the currency `currencyCode` (ISO 4217, any case) in its minor units, rounded to the
    // nearest: 4.99 "USD" gives 499, 480 "JPY" 480, 1.234 "KWD" 1234. An unknown code counts two decimals;
    // an amount that is not a number gives 0.
    virtual std::int64_t ConvertToMinorUnits(std::string_view currencyCode, double amount) const;
    // The decimals of a currency's minor unit (2 for an unknown code).
    static int MinorUnitDigits(std::string_view currencyCode);
};

}  // namespace Sdk

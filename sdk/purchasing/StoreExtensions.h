#pragma once
// The store-specific parts of the service: the Android store's product details, subscription information
// and the Apple store's restore.
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "sdk/purchasing/Product.h"

namespace Sdk {

class StoreExtensions {
public:
    virtual ~StoreExtensions() = default;

    // The Android store's product-details JSON text of each product, by store-specific id (empty elsewhere).
    // Beside the price it holds "introductoryPrice", "introductoryPriceAmountMicros" (a 64-bit number) and
    // "price_currency_code" for subscriptions with an introductory offer.
    virtual std::map<std::string, std::string> GetProductDetailsJson() = 0;
    // Purchase and expiry dates of a subscription the player has bought; none otherwise.
    virtual std::optional<SubscriptionInfo> GetSubscriptionInfo(const Product& product) = 0;
    // The Apple store's restore of earlier purchases; `done(success)` runs later on the main thread.
    virtual void RestoreTransactions(std::function<void(bool)> done) = 0;
};

}  // namespace Sdk

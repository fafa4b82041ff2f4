#pragma once
// The store's purchase handler: turns a purchased product's payouts into coins and ad removal, and reports
// the purchase to analytics as "IAP". It sits on the store's node (or a child), which is where the store
// looks for its handlers.
//
// Coin payouts follow the store-wide sale only when the purchase context says so ("isGeneralSaleActive"
// true, as the store screen marks a coin pack bought during the sale); the amount is then the sale's, the
// same the store screen showed.
#include "engine/core/Component.h"
#include "foundation/AnalyticsManager.h"
#include "progression/StoreManager.h"

namespace Corvane {

class StorePurchaseHandler final : public Engine::Component, public StoreManager::IPurchaseHandler {
public:
    // Grants every payout in catalogue order, saves (left to the store while it completes a purchase) and
    // reports "IAP" with what was granted. A null product or one without payouts is ignored.
    void Apply(const Sdk::Product* product, const StoreManager::Context* context) override;

    // The product as analytics describes it, its receipt as {"store", "transactionId", "payload",
    // "signature"} text.
    static AnalyticsProduct ToAnalyticsProduct(const Sdk::Product& product);
    // The coins a payout of `quantity` grants: the sale's amount when `saleActive`, rounded to the nearest
    // integer (ties to even) within the int range.
    static int CoinsOf(double quantity, bool saleActive);
};

}  // namespace Corvane

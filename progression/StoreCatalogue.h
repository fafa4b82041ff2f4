#pragma once
// The store's product catalogue, "JSON/Store.json": {"products": [{"id", "googleStoreID", "appleStoreID",
// "type", "payouts": [{"type", "subType", "quantity", "data"}]}]}, registered with the purchase service in
// file order before it starts.
#include <string_view>

#include "foundation/JsonView.h"
#include "sdk/purchasing/PurchaseConfiguration.h"

namespace Corvane {

class StoreCatalogue {
public:
    static constexpr const char* PATH = "JSON/Store.json";

    // Lower-cased and without "_", "-", " " and "'": "consumable", "nonconsumable" or "subscription";
    // anything else is consumable.
    static Sdk::ProductType ParseType(std::string_view text);
    // "currency", "item" or "resource" in any case; anything else is the service's OTHER.
    static Sdk::PayoutType ParsePayoutType(std::string_view text);

    // Registers every product of `catalogue`, with its id for "GooglePlay" and "AppleAppStore" where not
    // empty. An entry that is not an object or has no id is skipped with a warning.
    static void AddProducts(JsonView catalogue, Sdk::PurchaseConfiguration& builder);
    // The same from PATH; a missing or unreadable file registers nothing and raises nothing.
    static void AddProducts(Sdk::PurchaseConfiguration& builder);
};

}  // namespace Corvane

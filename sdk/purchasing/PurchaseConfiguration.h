#pragma once
// The products the game registers before it starts the service: each with its id, its kind, its id in each
// store that sells it and its payout definitions.
#include <map>
#include <string>
#include <vector>

#include "sdk/purchasing/PurchaseTypes.h"

namespace Sdk {

class PurchaseConfiguration {
public:
    struct Entry {
        std::string id;
        ProductType type = ProductType::CONSUMABLE;
        std::map<std::string, std::string> storeIds;  // store name (PurchaseStores) -> id in that store
        std::vector<PayoutDefinition> payouts;
    };

    // A second product with the same id replaces the first.
    PurchaseConfiguration& AddProduct(std::string id, ProductType type,
                                      std::map<std::string, std::string> storeIds = {},
                                      std::vector<PayoutDefinition> payouts = {});
    const std::vector<Entry>& products() const { return m_products; }

private:
    std::vector<Entry> m_products;
};

}  // namespace Sdk

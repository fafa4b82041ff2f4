#pragma once
// One product of the service's collection, as the store reports it after initialisation.
#include <optional>
#include <string>

#include "sdk/purchasing/PurchaseTypes.h"

namespace Sdk {

struct Product {
    ProductDefinition definition;
    ProductMetadata metadata;
    bool availableToPurchase = false;
    // The latest purchase of the product known to the service in this run (owned non-consumables and
    // subscriptions from earlier runs included).
    bool hasReceipt = false;
    std::string transactionID;
    std::optional<PurchaseReceipt> receipt;
};

}  // namespace Sdk

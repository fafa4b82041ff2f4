#pragma once
// A purchased product as the store reports it to analytics: what was bought, for how much, and the
// store's proof of the purchase. The store fills it from the purchasing service's own description.
#include <string>

#include "foundation/Decimal.h"

namespace Corvane {

struct AnalyticsProduct {
    std::string id;               // the game's product id
    std::string storeSpecificId;  // the id in the store's catalogue
    Decimal localizedPrice;       // in the currency below
    std::string localizedPriceString;
    std::string isoCurrencyCode;
    std::string transactionID;
    std::string receipt;  // the store's receipt text; empty when there is none
};

}  // namespace Corvane

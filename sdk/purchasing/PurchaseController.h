#pragma once
// What the service hands the game once it has started: the product collection and the purchase calls.
#include <string>
#include <vector>

#include "sdk/purchasing/Product.h"

namespace Sdk {

class PurchaseController {
public:
    virtual ~PurchaseController() = default;

    // In registration order; the products stay where they are for the rest of the run.
    virtual std::vector<Product>& products() = 0;
    // The product of that game id (or store id); null when there is none.
    virtual Product* WithID(const std::string& id) = 0;
    // Answered later: ProcessPurchase when bought, OnPurchaseFailed otherwise.
    virtual void InitiatePurchase(const std::string& productId) = 0;
    // Confirms a purchase that ProcessPurchase left PENDING.
    virtual void ConfirmPendingPurchase(const Product& product) = 0;
};

}  // namespace Sdk

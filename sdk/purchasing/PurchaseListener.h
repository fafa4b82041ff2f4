#pragma once
// The game's side of the purchase service: the one listener given at initialisation hears the start's
// outcome, every purchase to grant and every purchase that failed. Called on the main thread from the
// frame loop.
#include <string>

#include "sdk/purchasing/Product.h"
#include "sdk/purchasing/PurchaseController.h"
#include "sdk/purchasing/StoreExtensions.h"

namespace Sdk {

class PurchaseListener {
public:
    virtual ~PurchaseListener() = default;

    // The controller and the extensions live as long as the service's run.
    virtual void OnInitialized(PurchaseController& controller, StoreExtensions& extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
    // A purchase to grant: new, or one left unconfirmed (PENDING, or never answered) that comes again.
    virtual ProcessingResult ProcessPurchase(Product& product) = 0;
    // `product` is null for a product the service does not know.
    virtual void OnPurchaseFailed(Product* product, PurchaseFailureReason reason) = 0;
    virtual void OnPurchaseFailed(Product* product, const PurchaseFailureDescription& description) = 0;
};

}  // namespace Sdk

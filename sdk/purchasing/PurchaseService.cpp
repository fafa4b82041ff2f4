/*
 * Answers which purchase service the game talks to, builds the product list it starts with and
 * spells failure reasons as text. The service is looked up at each call to Current(), so a later
 * Install() takes effect on the next lookup, while a reference already held still points at the
 * earlier service.
 */
#include "sdk/purchasing/PurchaseService.h"

#include <utility>

#include "sdk/purchasing/LocalPurchaseService.h"

namespace Sdk {

const char* ToString(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PURCHASING_UNAVAILABLE:
            return "PurchasingUnavailable";
        case PurchaseFailureReason::EXISTING_PURCHASE_PENDING:
            return "ExistingPurchasePending";
        case PurchaseFailureReason::PRODUCT_UNAVAILABLE:
            return "ProductUnavailable";
        case PurchaseFailureReason::SIGNATURE_INVALID:
            return "SignatureInvalid";
        case PurchaseFailureReason::USER_CANCELLED:
            return "UserCancelled";
        case PurchaseFailureReason::PAYMENT_DECLINED:
            return "PaymentDeclined";
        case PurchaseFailureReason::DUPLICATE_TRANSACTION:
            return "DuplicateTransaction";
        case PurchaseFailureReason::UNKNOWN:
            return "Unknown";
    }
    // Reached only by a value outside the enumerators, such as a cast integer, so the caller gets
    // a printable name in that case too.
    return "Unknown";
}

const char* ToString(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::PURCHASING_UNAVAILABLE:
            return "PurchasingUnavailable";
        case InitializationFailureReason::NO_PRODUCTS_AVAILABLE:
            return "NoProductsAvailable";
        case InitializationFailureReason::APP_NOT_KNOWN:
            return "AppNotKnown";
    }
    return "PurchasingUnavailable";
}

// Ids stay unique, and a replaced product keeps its place in the order: adding "a", "b" and "a"
// again gives the new "a", then "b". Returns itself so that calls can be chained.
PurchaseConfiguration& PurchaseConfiguration::AddProduct(std::string id, ProductType type,
                                                         std::map<std::string, std::string> storeIds,
                                                         std::vector<PayoutDefinition> payouts) {
    Entry entry{std::move(id), type, std::move(storeIds), std::move(payouts)};
    for (Entry& existing : m_products) {
        if (existing.id == entry.id) {
            existing = std::move(entry);
            return *this;
        }
    }
    m_products.push_back(std::move(entry));
    return *this;
}

PurchaseService& PurchaseService::Current() {
    PurchaseService* service = s_installed.get();
    return service ? *service : LocalPurchaseService::Shared();
}

void PurchaseService::Install(PurchaseService* service) {
    s_installed.Install(service);
}

}  // namespace Sdk

#pragma once
// The plain records and enumerations of the in-app purchase service.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/DateTime.h"

namespace Sdk {

// The stores a product may carry an id for.
struct PurchaseStores {
    static constexpr const char* GOOGLE_PLAY = "GooglePlay";
    static constexpr const char* APPLE_APP_STORE = "AppleAppStore";
};

enum class ProductType { CONSUMABLE = 0, NON_CONSUMABLE = 1, SUBSCRIPTION = 2 };

enum class PayoutType { CURRENCY = 0, ITEM = 1, RESOURCE = 2, OTHER = 3 };

struct PayoutDefinition {
    PayoutType type = PayoutType::OTHER;
    std::string subtype;
    double quantity = 0.0;
    std::string data;

    friend bool operator==(const PayoutDefinition&, const PayoutDefinition&) = default;
};

struct ProductDefinition {
    std::string id;               // the game's own id, the same in every store
    std::string storeSpecificId;  // the id in the store in use
    ProductType type = ProductType::CONSUMABLE;
    std::vector<PayoutDefinition> payouts;
};

// What the store says about a product, in the player's currency.
struct ProductMetadata {
    std::string localizedPriceString;  // "$4.99", "4,99 €"
    double localizedPrice = 0.0;
    std::string isoCurrencyCode;  // "USD"
    std::string localizedTitle;
    std::string localizedDescription;
};

// The proof of one purchase, for the store it was made in: the purchase data and its signature, exactly
// as the store delivered them.
struct PurchaseReceipt {
    std::string store;
    std::string transactionId;
    std::string payload;
    std::string signature;

    friend bool operator==(const PurchaseReceipt&, const PurchaseReceipt&) = default;
};

struct SubscriptionInfo {
    std::string productId;
    Engine::DateTime purchaseDate;  // UTC
    Engine::DateTime expireDate;    // UTC
    bool subscribed = false;        // not expired now
    bool autoRenewing = false;
};

enum class InitializationFailureReason { PURCHASING_UNAVAILABLE = 0, NO_PRODUCTS_AVAILABLE = 1, APP_NOT_KNOWN = 2 };

enum class PurchaseFailureReason {
    PURCHASING_UNAVAILABLE = 0,
    EXISTING_PURCHASE_PENDING = 1,
    PRODUCT_UNAVAILABLE = 2,
    SIGNATURE_INVALID = 3,
    USER_CANCELLED = 4,
    PAYMENT_DECLINED = 5,
    DUPLICATE_TRANSACTION = 6,
    UNKNOWN = 7,
};

// The reason's name as the service spells it: "PurchasingUnavailable", ..., "Unknown".
const char* ToString(PurchaseFailureReason reason);
const char* ToString(InitializationFailureReason reason);

struct PurchaseFailureDescription {
    std::string productId;
    PurchaseFailureReason reason = PurchaseFailureReason::UNKNOWN;
    std::string message;
};

// What the game answers when a purchase is handed to it: done with it, or still granting (the service then
// keeps it and hands it over again at the next start until it is confirmed).
enum class ProcessingResult { COMPLETE = 0, PENDING = 1 };

}  // namespace Sdk

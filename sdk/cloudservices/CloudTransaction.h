#pragma once
// One transaction event of the platform's product analytics: who traded what for what. A purchase in a
// store carries the store's transaction and product ids, its receipt and signature as delivered, and the
// real money spent in minor units of its currency.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Sdk {

struct CloudTransaction {
    enum class Type { PURCHASE = 0, SALE = 1, TRADE = 2 };
    enum class Server { NONE = 0, GOOGLE_PLAY = 1, APPLE = 2, AMAZON = 3 };
    enum class CurrencyType { PREMIUM = 0, GRIND = 1, PREMIUM_AND_GRIND = 2 };

    struct RealCurrency {
        std::string type;         // ISO 4217 code, upper case
        std::int64_t amount = 0;  // minor units (cents for "USD")
        friend bool operator==(const RealCurrency&, const RealCurrency&) = default;
    };
    struct VirtualCurrency {
        std::string name;
        CurrencyType type = CurrencyType::PREMIUM_AND_GRIND;
        std::int64_t amount = 0;
        friend bool operator==(const VirtualCurrency&, const VirtualCurrency&) = default;
    };
    struct Item {
        std::string type;
        std::string name;
        std::int64_t amount = 0;
        friend bool operator==(const Item&, const Item&) = default;
    };

    std::string transactorId;
    std::string transactionName;
    Type type = Type::PURCHASE;
    std::string transactionId;  // the store's, for purchases
    std::string productId;      // the store-independent product id, for purchases
    Server server = Server::NONE;
    std::string receipt;           // the purchase data as the store delivered it
    std::string receiptSignature;  // its signature, likewise
    std::optional<RealCurrency> realCurrencySpent;
    std::vector<VirtualCurrency> virtualCurrenciesSpent;
    std::vector<Item> itemsSpent;
    std::vector<VirtualCurrency> virtualCurrenciesReceived;
    std::vector<Item> itemsReceived;
};

}  // namespace Sdk

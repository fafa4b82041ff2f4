#pragma once
// One side of an analytics transaction: what was spent or received, e.g. ("currency", "coins", 250).
#include <cstdint>
#include <string>
#include <utility>

namespace Corvane {

struct AnalyticsTransactionElement {
    AnalyticsTransactionElement() = default;
    AnalyticsTransactionElement(std::string type, std::string name, std::int32_t amount)
        : type(std::move(type)), name(std::move(name)), amount(amount) {}

    std::string type;  // a currency or an item kind
    std::string name;
    std::int32_t amount = 0;

    friend bool operator==(const AnalyticsTransactionElement&, const AnalyticsTransactionElement&) = default;
};

}  // namespace Corvane

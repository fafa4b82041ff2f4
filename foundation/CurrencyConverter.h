#pragma once
// Converts prices between currencies through a fixed table of US-dollar values built into the game, so
// that analytics can report every purchase in US dollars without a network lookup.
#include <string_view>

#include "foundation/Decimal.h"

namespace Corvane {

class CurrencyConverter {
public:
    // `amount` in currency `from`, in currency `to` (lower-case ISO 4217 codes, either case accepted; an
    // empty `to` means "usd"). 0 when `from` is empty or either code is not in the table.
    static Decimal Convert(const Decimal& amount, std::string_view from, std::string_view to = "usd");

    // The value of one unit of `code` in US dollars; 0 for a code not in the table.
    static Decimal UsdValue(std::string_view code);
};

}  // namespace Corvane

#pragma once
// How the store shows a price: the store's own localised text where the font can draw it, else the ISO
// code and the amount with two decimals and invariant grouping ("EUR 4.99", "JPY 1,200").
#include <cstdint>
#include <string>

#include "foundation/Decimal.h"

namespace Engine {
class Font;
}

namespace Corvane {

class StorePrices {
public:
    // No-break spaces become spaces and, with `dropZeroCents`, a trailing ".00" goes ("$4.00" -> "$4").
    // Without a font the text is returned so; a font (with its fallbacks) missing a character of it gives
    // "{iso} {amount}" with the amount as "N2" (the trailing ".00" dropped the same way).
    static std::string Display(std::string localizedPriceString, const std::string& isoCurrencyCode,
                               const Decimal& localizedPrice, const Engine::Font* font, bool dropZeroCents = true);
    // Two decimals (an exact half to even) with "," grouping: 1200 -> "1,200.00".
    static std::string N2(const Decimal& amount);
    // A store's price in micros, divided exactly: 14900000000 -> 14900.
    static Decimal FromMicros(std::int64_t micros);
};

}  // namespace Corvane

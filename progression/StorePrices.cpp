/*
 * Turns a store price into text the given font can draw. Display cleans the store's own string and
 * falls back on the ISO code plus N2 when a character is missing. N2 builds its result from the
 * decimal's plain text, so no locale takes part in the grouping, and no state is kept between
 * calls.
 */
#include "progression/StorePrices.h"

#include "engine/ui/Font.h"

namespace Corvane {

namespace {

void DropZeroCents(std::string& text) {
    if (text.size() >= 3 && text.compare(text.size() - 3, 3, ".00") == 0) text.erase(text.size() - 3);
}

}  // namespace

std::string StorePrices::N2(const Decimal& amount) {
    std::string plain = amount.Round(2).ToString();
    const bool negative = !plain.empty() && plain[0] == '-';
    if (negative) plain.erase(0, 1);
    std::string whole = plain;
    std::string cents;
    if (const std::size_t dot = plain.find('.'); dot != std::string::npos) {
        whole = plain.substr(0, dot);
        cents = plain.substr(dot + 1);
    }
    // The text may carry one decimal or none: "4.5" leaves "5", padded to "50", and "1200" leaves
    // nothing, padded to "00".
    cents.resize(2, '0');
    std::string grouped;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // A comma goes in where the digits still to come are a multiple of three: "1200" at i = 1
        // has three left, giving "1,200". The sign is taken off beforehand, or it would count as a
        // digit.
        if (i > 0 && (whole.size() - i) % 3 == 0) grouped += ',';
        grouped += whole[i];
    }
    return (negative ? "-" : "") + grouped + "." + cents;
}

Decimal StorePrices::FromMicros(std::int64_t micros) {
    return Decimal(micros) / Decimal(1'000'000);
}

std::string StorePrices::Display(std::string text, const std::string& isoCurrencyCode, const Decimal& localizedPrice,
                                 const Engine::Font* font, bool dropZeroCents) {
    static constexpr std::string_view NO_BREAK_SPACE = "\xC2\xA0";
    for (std::size_t at = text.find(NO_BREAK_SPACE); at != std::string::npos; at = text.find(NO_BREAK_SPACE, at)) {
        text.replace(at, NO_BREAK_SPACE.size(), " ");
    }
    // Done before the font check, so the check sees exactly the text that would be returned.
    if (dropZeroCents) DropZeroCents(text);
    if (!font || font->HasCharacters(text)) return text;
    std::string fallback = isoCurrencyCode + " " + N2(localizedPrice);
    if (dropZeroCents) DropZeroCents(fallback);
    return fallback;
}

}  // namespace Corvane

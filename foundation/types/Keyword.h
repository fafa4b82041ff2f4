#pragma once
// Loose keywords from data files (screen creation modes, reward types, update actions...) are compared in
// one normalised form, so "Non-Consumable", "non_consumable" and "nonconsumable" read alike.
#include <string>
#include <string_view>

namespace Corvane {

class Keyword {
public:
    // Lower case (invariant), every "_", "-", " " and "'" removed, white space trimmed from both ends.
    static std::string Normalized(std::string_view text);

    // Unicode white space as number and text parsing see it (tab to return, space, next line, no-break
    // space, the typographic spaces and separators, ideographic space).
    static bool IsWhiteSpace(char32_t c);
    // `text` without white space at either end.
    static std::string_view TrimWhiteSpace(std::string_view text);
};

}  // namespace Corvane

#pragma once
// Culture-independent case mapping of UTF-8 text through ICU.
//
// Each code point maps to one code point (simple case mapping), as an invariant culture does: the result
// has as many code points as the input ("ß" stays "ß" in upper case, "İ" lower-cases to "i"). Bad UTF-8
// comes out as U+FFFD.
#include <string>
#include <string_view>

namespace Engine {

class TextCase {
public:
    static std::string ToLowerInvariant(std::string_view text);
    static std::string ToUpperInvariant(std::string_view text);
};

}  // namespace Engine

#pragma once
// UTF-8 encoding and decoding of code points.
//
// A bad sequence (a stray continuation byte, an overlong form, a surrogate, a value past U+10FFFF, a sequence
// cut short) decodes as one U+FFFD per maximal bad subpart, the way browsers and the Unicode standard
// recommend, so lengths and replacements agree everywhere.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/platform/Bytes.h"

namespace Engine {

class Utf8 {
public:
    static constexpr char32_t REPLACEMENT = 0xFFFD;
    static constexpr char32_t MAX_CODE_POINT = 0x10FFFF;

    // Appends the encoding of `codePoint`; a surrogate or a value past U+10FFFF appends U+FFFD and
    // returns false.
    static bool Append(std::string& out, char32_t codePoint);
    static std::string Encode(char32_t codePoint);

    // Decodes the code point that starts at `pos` and moves `pos` past it. Returns false at the end of the
    // text (nothing decoded) and for a bad sequence (then `codePoint` is U+FFFD and `pos` moves past the bad
    // part, so a loop always ends).
    static bool Next(std::string_view text, std::size_t& pos, char32_t& codePoint);

    static bool IsValid(std::string_view text);
    // The text with every bad sequence replaced by U+FFFD.
    static std::string Sanitize(std::string_view text);
    static std::string FromBytes(ByteSpan bytes) { return Sanitize(AsText(bytes)); }
    // The number of code points (a bad sequence counts as the one U+FFFD it decodes to).
    static std::size_t CodePointLength(std::string_view text);

    static std::u32string ToCodePoints(std::string_view text);
    static std::string FromCodePoints(std::u32string_view codePoints);
};

}  // namespace Engine

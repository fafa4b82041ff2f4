/*
 * Changes case by decoding, mapping and re-encoding one code point at a time. Both public methods
 * share that loop and differ only in the ICU function they pass in.
 */
#include "engine/platform/TextCase.h"

#include <unicode/uchar.h>

#include "engine/platform/Utf8.h"

namespace Engine {
namespace {

template <typename Map>
std::string MapCodePoints(std::string_view text, Map map) {
    std::string out;
    // Only an estimate: a mapped character can take a different number of bytes, as "İ" (two)
    // becoming "i" (one).
    out.reserve(text.size());
    std::size_t pos = 0;
    char32_t cp;
    while (pos < text.size()) {
        // ASCII needs no table look-up; it is most of what the game cases.
        unsigned char c = static_cast<unsigned char>(text[pos]);
        if (c < 0x80) {
            out += static_cast<char>(map(static_cast<UChar32>(c)));
            ++pos;
            continue;
        }
        // The result can be ignored: bad input sets cp to the replacement character and still
        // advances pos.
        Utf8::Next(text, pos, cp);
        Utf8::Append(out, static_cast<char32_t>(map(static_cast<UChar32>(cp))));
    }
    return out;
}

}  // namespace

std::string TextCase::ToLowerInvariant(std::string_view text) {
    return MapCodePoints(text, [](UChar32 c) { return u_tolower(c); });
}

std::string TextCase::ToUpperInvariant(std::string_view text) {
    return MapCodePoints(text, [](UChar32 c) { return u_toupper(c); });
}

}  // namespace Engine

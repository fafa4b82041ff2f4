/*
 * Escapes a text byte by byte, so a multi-byte character becomes several escapes: "é" is C3 A9 and
 * gives "%C3%A9".
 */
#include "engine/platform/UrlEscape.h"

namespace Engine {

std::string UrlEscape::Escape(std::string_view text) {
    static constexpr char DIGITS[] = "0123456789ABCDEF";
    std::string out;
    // Three characters per byte is the worst case, so the string never regrows.
    out.reserve(text.size() * 3);
    for (char ch : text) {
        // A negative char would index outside DIGITS.
        unsigned char c = static_cast<unsigned char>(ch);
        bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                          c == '_' || c == '.' || c == '~';
        if (unreserved) {
            out += ch;
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += DIGITS[c >> 4];
            out += DIGITS[c & 15];
        }
    }
    return out;
}

}  // namespace Engine

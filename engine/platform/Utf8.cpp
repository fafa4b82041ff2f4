/*
 * Converts between UTF-8 and code points, replacing bad input instead of failing. Append is the
 * single encoder and Next the single decoder; the other methods are loops over these two. Since
 * both follow the same rules, a decoded sequence, good or replaced, can be encoded again as it
 * stands.
 */
#include "engine/platform/Utf8.h"

namespace Engine {

// Always appends something: a surrogate or a value past the maximum is written as the replacement
// character, and only the false result tells the caller.
bool Utf8::Append(std::string& out, char32_t cp) {
    bool valid = cp <= MAX_CODE_POINT && !(cp >= 0xD800 && cp <= 0xDFFF);
    if (!valid) cp = REPLACEMENT;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // The top bits go in the lead byte, then six bits per continuation byte: U+20AC gives E2
        // 82 AC.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return valid;
}

std::string Utf8::Encode(char32_t codePoint) {
    std::string out;
    Append(out, codePoint);
    return out;
}

// Returns false both at the end of the text, leaving pos and codePoint alone, and for a bad
// sequence, setting the replacement and moving pos on by at least one byte. Loops must therefore
// test pos, not the result, to get past bad bytes.
bool Utf8::Next(std::string_view text, std::size_t& pos, char32_t& codePoint) {
    if (pos >= text.size()) return false;
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char b0 = byte(pos);
    if (b0 < 0x80) {
        codePoint = b0;
        ++pos;
        return true;
    }
    // The lead byte fixes the length and the range of the second byte; this excludes overlong forms,
    // surrogates and values past U+10FFFF without decoding them first.
    int need;
    unsigned char low = 0x80, high = 0xBF;
    char32_t value;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        need = 1;
        value = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        need = 2;
        value = b0 & 0x0F;
        // E0 followed by less than A0 would encode a value below U+0800, an overlong form; ED
        // followed by more than 9F would encode a surrogate.
        if (b0 == 0xE0) low = 0xA0;
        if (b0 == 0xED) high = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        need = 3;
        value = b0 & 0x07;
        // F0 followed by less than 90 would be an overlong form of a value below U+10000; F4
        // followed by more than 8F would pass U+10FFFF.
        if (b0 == 0xF0) low = 0x90;
        if (b0 == 0xF4) high = 0x8F;
    } else {
        // A stray continuation byte (80 to BF), or a byte that can start no valid sequence (C0,
        // C1, F5 to FF), is replaced on its own.
        codePoint = REPLACEMENT;
        ++pos;
        return false;
    }
    std::size_t i = pos + 1;
    for (int k = 0; k < need; ++k, ++i) {
        unsigned char lo = k == 0 ? low : 0x80, hi = k == 0 ? high : 0xBF;
        // The offending byte is not consumed, as it may start the next character: E2 82 41 gives
        // one replacement, then "A".
        if (i >= text.size() || byte(i) < lo || byte(i) > hi) {
            codePoint = REPLACEMENT;
            pos = i;  // the lead byte and the good continuation bytes so far form one bad subpart
            return false;
        }
        value = (value << 6) | (byte(i) & 0x3F);
    }
    codePoint = value;
    pos = i;
    return true;
}

bool Utf8::IsValid(std::string_view text) {
    std::size_t pos = 0;
    char32_t cp;
    while (pos < text.size()) {
        if (!Next(text, pos, cp)) return false;
    }
    return true;
}

std::string Utf8::Sanitize(std::string_view text) {
    if (IsValid(text)) return std::string(text);
    std::string out;
    // Replacing a single bad byte takes three, so a little room is added; more bad bytes just make
    // the string grow.
    out.reserve(text.size() + 8);
    std::size_t pos = 0;
    char32_t cp;
    while (pos < text.size()) {
        Next(text, pos, cp);
        Append(out, cp);
    }
    return out;
}

std::size_t Utf8::CodePointLength(std::string_view text) {
    std::size_t count = 0;
    std::size_t pos = 0;
    char32_t cp;
    while (pos < text.size()) {
        // A bad sequence counts as one, which matches the number of elements ToCodePoints returns.
        Next(text, pos, cp);
        ++count;
    }
    return count;
}

std::u32string Utf8::ToCodePoints(std::string_view text) {
    std::u32string out;
    // Each code point uses at least one byte, so the byte count is an upper bound.
    out.reserve(text.size());
    std::size_t pos = 0;
    char32_t cp;
    while (pos < text.size()) {
        Next(text, pos, cp);
        out += cp;
    }
    return out;
}

std::string Utf8::FromCodePoints(std::u32string_view codePoints) {
    std::string out;
    // A lower bound, exact for ASCII; other code points make the string grow.
    out.reserve(codePoints.size());
    for (char32_t cp : codePoints) Append(out, cp);
    return out;
}

}  // namespace Engine

/*
 * Converts colours to and from hex text by way of the 8-bit Color32 form, so a round trip keeps 8
 * bits per channel. Parsing checks the length and then every digit before it writes the result.
 */
#include "engine/math/Color.h"

#include "engine/math/Mathf.h"

namespace Engine {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// High nibble first and always two digits: 200 gives "C8", 10 gives "0A".
void AppendHexByte(std::string& out, std::uint8_t value) {
    static constexpr char DIGITS[] = "0123456789ABCDEF";
    out.push_back(DIGITS[value >> 4]);
    out.push_back(DIGITS[value & 0x0F]);
}

}  // namespace

Color Color::Lerp(const Color& a, const Color& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

bool Color::TryParseHtmlString(std::string_view text, Color& color) {
    // The empty test must come first, because text[0] needs at least one character.
    if (text.empty() || text[0] != '#') return false;
    const std::string_view hex = text.substr(1);
    const std::size_t n = hex.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return false;
    int digits[8] = {};
    for (std::size_t i = 0; i < n; ++i) {
        digits[i] = HexDigit(hex[i]);
        if (digits[i] < 0) return false;
    }
    // Starting at 255 makes alpha opaque when the text has only three channels.
    int channels[4] = {255, 255, 255, 255};
    const bool shortForm = n == 3 || n == 4;
    // Channels present: 3 or 4 digits map one to one, 6 or 8 digits pair up into 3 or 4. "#F80"
    // gives 255, 136, 0.
    const std::size_t count = shortForm ? n : n / 2;
    for (std::size_t i = 0; i < count; ++i) {
        // A short-form digit stands for itself twice: "#F80" is "#FF8800".
        channels[i] = shortForm ? digits[i] * 17 : digits[2 * i] * 16 + digits[2 * i + 1];
    }
    color = Color(Color32(static_cast<std::uint8_t>(channels[0]), static_cast<std::uint8_t>(channels[1]),
                          static_cast<std::uint8_t>(channels[2]), static_cast<std::uint8_t>(channels[3])));
    return true;
}

std::string Color::ToHtmlStringRGB(const Color& color) {
    const Color32 c = color.ToColor32();
    std::string out;
    AppendHexByte(out, c.r);
    AppendHexByte(out, c.g);
    AppendHexByte(out, c.b);
    return out;
}

std::string Color::ToHtmlStringRGBA(const Color& color) {
    std::string out = ToHtmlStringRGB(color);
    AppendHexByte(out, color.ToColor32().a);
    return out;
}

}  // namespace Engine

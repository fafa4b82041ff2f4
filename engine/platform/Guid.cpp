/*
 * Formats 16 random bytes, six of their bits fixed for version and variant, as a 36-character
 * GUID, and checks text for that length, those hyphen places and lower-case hex.
 */
#include "engine/platform/Guid.h"

#include <array>
#include <cstdint>

#include "engine/platform/OsRandom.h"

namespace Engine {

std::string Guid::NewGuid() {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::array<std::uint8_t, 16> bytes{};
    OsRandom::Fill(bytes);
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    std::string out;
    out.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Hyphens before bytes 4, 6, 8 and 10 land at text positions 8, 13, 18 and 23, the places
        // IsValid checks.
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        out += DIGITS[bytes[i] >> 4];
        out += DIGITS[bytes[i] & 15];
    }
    return out;
}

bool Guid::IsValid(std::string_view text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != '-') return false;
        } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}

}  // namespace Engine

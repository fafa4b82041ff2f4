/*
 * Turns bytes into Base64 text and back. Encoding takes three bytes at a time as one 24-bit number
 * and cuts it into four 6-bit indexes into ALPHABET; decoding looks the characters up in REVERSE,
 * which is built from that same table at compile time, and puts the bytes together again.
 */
#include "engine/platform/Base64.h"

#include <array>

namespace Engine {
namespace {

constexpr char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Entries stay -1 for characters outside the alphabet, since 0 is a real value ('A'); Decode tells
// the two apart by the sign.
constexpr std::array<int, 256> MakeReverse() {
    std::array<int, 256> table{};
    for (auto& v : table) v = -1;
    for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(ALPHABET[i])] = i;
    return table;
}

constexpr std::array<int, 256> REVERSE = MakeReverse();

}  // namespace

std::string Base64::Encode(ByteSpan bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        std::uint32_t v = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        out += ALPHABET[(v >> 18) & 63];
        out += ALPHABET[(v >> 12) & 63];
        out += ALPHABET[(v >> 6) & 63];
        out += ALPHABET[v & 63];
    }
    std::size_t rest = bytes.size() - i;
    // One byte fills two characters, the second completed with zero bits: 'M' (0x4D) gives the
    // indexes 19 and 16, so "TQ==".
    if (rest == 1) {
        std::uint32_t v = bytes[i] << 16;
        out += ALPHABET[(v >> 18) & 63];
        out += ALPHABET[(v >> 12) & 63];
        out += "==";
    } else if (rest == 2) {
        std::uint32_t v = (bytes[i] << 16) | (bytes[i + 1] << 8);
        out += ALPHABET[(v >> 18) & 63];
        out += ALPHABET[(v >> 12) & 63];
        out += ALPHABET[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

bool Base64::Decode(std::string_view text, Bytes& out) {
    out.clear();
    if (text.size() % 4 != 0) return false;
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=') padding = (text.size() >= 2 && text[text.size() - 2] == '=') ? 2 : 1;
    Bytes result;
    result.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        std::size_t pad = last ? padding : 0;
        std::uint32_t v = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            int d = 0;
            if (k < 4 - pad) {
                d = REVERSE[static_cast<unsigned char>(text[i + k])];
                if (d < 0) return false;  // a stray "=" lands here too
            }
            // Padding positions shift in zero bits, so v ends up 24 bits wide in a padded group
            // too: "TQ==" gives 0x4D0000, of which only the top byte is kept.
            v = (v << 6) | static_cast<std::uint32_t>(d);
        }
        result.push_back(static_cast<std::uint8_t>(v >> 16));
        if (pad < 2) result.push_back(static_cast<std::uint8_t>(v >> 8));
        if (pad < 1) result.push_back(static_cast<std::uint8_t>(v));
    }
    out = std::move(result);
    return true;
}

}  // namespace Engine

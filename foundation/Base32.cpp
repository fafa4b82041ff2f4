/*
 * Converts between base 32 text and either byte strings or 64-bit numbers. The byte conversions
 * shift bits through a small buffer, while the number ones divide and multiply by 32. Both ways of
 * reading text go through the single-character ToBase10, so they accept the same aliases and
 * letter cases.
 */
#include "foundation/Base32.h"

#include <stdexcept>

#include "engine/math/Random.h"

namespace Corvane {

int Base32::ToBase10(char c) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c >= '0' && c <= '9') return c - '0';
    switch (c) {
        case 'o':
            return 0;
        case 'i':
        case 'l':
            return 1;
        case 'u':
            return -1;
        default:
            break;
    }
    const auto position = DIGITS.find(c);
    return position == std::string_view::npos ? -1 : static_cast<int>(position);
}

bool Base32::IsValid(std::string_view s) {
    for (char c : s) {
        if (ToBase10(c) < 0) return false;
    }
    return true;
}

std::string Base32::FromBytes(const std::vector<std::uint8_t>& input, bool padInput) {
    (void)padInput;  // the output is whole groups either way
    if (input.empty()) return {};
    std::string result;
    std::uint32_t buffer = 0;
    int bits = 0;
    for (std::uint8_t byte : input) {
        buffer = (buffer << 8) | byte;
        bits += 8;
        // At most 4 bits are carried over from the byte before, so a byte completes one or two
        // digits. The single byte 0xFF gives 31 ("z") and leaves the three bits 111.
        while (bits >= 5) {
            bits -= 5;
            result += DIGITS[(buffer >> bits) & 31];
        }
        buffer &= (1u << bits) - 1;
    }
    // Zero bits fill the last digit from the right: the 111 left from 0xFF becomes 11100, which is
    // 28 ("w"), and padding makes the result "zw======".
    if (bits > 0) result += DIGITS[(buffer << (5 - bits)) & 31];
    const std::size_t length = (input.size() + 4) / 5 * 8;
    result.append(length - result.size(), '=');
    return result;
}

std::optional<std::vector<std::uint8_t>> Base32::ToBytes(std::string_view input) {
    while (!input.empty() && input.back() == '=') input.remove_suffix(1);
    if (input.empty()) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(input.size() * 5 / 8);
    std::uint32_t buffer = 0;
    int bits = 0;
    for (char c : input) {
        const int value = ToBase10(c);
        if (value < 0) return std::nullopt;
        buffer = (buffer << 5) | static_cast<std::uint32_t>(value);
        bits += 5;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<std::uint8_t>(buffer >> bits));
            // Keeps just the unread low bits. For "zw" the buffer holds 1020, the byte is 1020 >>
            // 2 = 255, and the two bits left over are never written.
            buffer &= (1u << bits) - 1;
        }
    }
    return bytes;
}

std::string Base32::FromBase10(std::uint64_t num) {
    if (num == 0) return "0";
    std::string digits;
    while (num != 0) {
        digits.insert(digits.begin(), DIGITS[num % 32]);
        num /= 32;
    }
    return digits;
}

std::uint64_t Base32::ToBase10(std::string_view s) {
    if (!IsValid(s)) throw std::invalid_argument("'" + std::string(s) + "' is not a valid base 32 string.");
    std::uint64_t value = 0;
    for (char c : s) value = value * 32 + static_cast<std::uint64_t>(ToBase10(c));
    return value;
}

std::string Base32::Normalized(std::string_view s) {
    // Going through the number is what drops aliases and leading zeros: "0O1L" reads as 33 and is
    // written as "11".
    return FromBase10(ToBase10(s));
}

std::string Base32::Random(int length, bool allowLeadingZero) {
    std::string code;
    // A length of zero or less gives an empty code.
    for (int i = 0; i < length; ++i) {
        const int min = (i == 0 && !allowLeadingZero) ? 1 : 0;
        code += DIGITS[static_cast<std::size_t>(Engine::Random::Range(min, 32))];
    }
    return code;
}

}  // namespace Corvane

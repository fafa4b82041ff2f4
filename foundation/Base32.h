#pragma once
// Crockford-style Base32 with lower-case output: compact, case-insensitive codes that tolerate the usual
// misreadings (o for 0, i and l for 1). The player id and the per-user debug unlock code are made with it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane {

class Base32 {
public:
    // Digit value = position; i, l, o and u are not used.
    static constexpr std::string_view DIGITS = "0123456789abcdefghjkmnpqrstvwxyz";

    // The bytes as one bit string, most significant bit first, cut into 5-bit digits (a last partial
    // digit filled with zero bits); always 8 characters per started group of 5 bytes, the rest "=" (16
    // bytes give 26 digits and 6 "="). `padInput` does not change the output; the game passes false.
    static std::string FromBytes(const std::vector<std::uint8_t>& input, bool padInput = false);
    // The inverse: trailing "=" are ignored, bits that do not fill a last byte are dropped. None for empty
    // text or a character that is no digit.
    static std::optional<std::vector<std::uint8_t>> ToBytes(std::string_view input);

    // The number in base 32, most significant digit first, without leading zeros; 0 gives "0".
    static std::string FromBase10(std::uint64_t num);
    // Reads digits most significant first (a value past 64 bits wraps modulo 2^64); empty text gives 0.
    // Throws std::invalid_argument "'<s>' is not a valid base 32 string." for text `IsValid` rejects.
    static std::uint64_t ToBase10(std::string_view s);
    // The value of one digit character in either case, aliases included; -1 for anything else.
    static int ToBase10(char c);

    // True for empty text and for text made only of digits (either case, aliases included).
    static bool IsValid(std::string_view s);
    // The canonical form of a code: lower case, aliases replaced, leading zeros removed; "0" for empty
    // text. Throws as ToBase10 for invalid text.
    static std::string Normalized(std::string_view s);

    // `length` digits drawn from the game's global random generator; with `allowLeadingZero` false the
    // first digit is never "0". Not for secrets: the generator is seeded and predictable.
    static std::string Random(int length, bool allowLeadingZero);
};

}  // namespace Corvane

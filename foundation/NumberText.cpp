/*
 * Converts between numbers and text in one fixed notation, with "." as the decimal point. The
 * parsers trim white space, strip the sign themselves and accept the rest only if all of it fits
 * the grammar, returning nothing otherwise. The narrower parsers build on the wider ones or on one
 * shared integer template. The writers spell out NaN and the infinities in forms that ParseDouble
 * reads back, and the double-to-integer conversions truncate and saturate.
 */
#include "foundation/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace Corvane {

namespace {

bool EqualsAsciiIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Checks the grammar [sign] digits [. digits] [e [sign] digits] with at least one mantissa digit.
bool IsFloatSyntax(std::string_view body) {
    std::size_t i = 0;
    std::size_t mantissaDigits = 0;
    while (i < body.size() && IsDigit(body[i])) ++i, ++mantissaDigits;
    if (i < body.size() && body[i] == '.') {
        ++i;
        while (i < body.size() && IsDigit(body[i])) ++i, ++mantissaDigits;
    }
    // Rejects "", "." and "e5", while "5." and ".5" pass because one digit on either side of the
    // point is enough.
    if (mantissaDigits == 0) return false;
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        ++i;
        if (i < body.size() && (body[i] == '+' || body[i] == '-')) ++i;
        std::size_t exponentDigits = 0;
        while (i < body.size() && IsDigit(body[i])) ++i, ++exponentDigits;
        if (exponentDigits == 0) return false;
    }
    // Anything left over fails the whole text, so "1,000" and "12px" are not numbers.
    return i == body.size();
}

template <class Int>
std::optional<Int> ParseInteger(std::string_view text) {
    text = NumberText::Trim(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    // Accumulate as a negative number so that the minimum value reads too.
    Int value = 0;
    for (char c : text) {
        if (!IsDigit(c)) return std::nullopt;
        const Int digit = static_cast<Int>(c - '0');
        // Tests for overflow before it happens, since signed overflow is undefined. For 32 bits,
        // with value at -214748364, a next digit 8 gives the limit (-2147483648 + 8) / 10 =
        // -214748364 and passes, reaching the minimum exactly; a digit 9 gives -214748363 and is
        // refused.
        if (value < (std::numeric_limits<Int>::min() + digit) / 10) return std::nullopt;
        value = static_cast<Int>(value * 10 - digit);
    }
    if (!negative) {
        // The minimum has no positive counterpart: "-2147483648" reads as a 32-bit integer, but
        // "2147483648" must be refused before the negation below.
        if (value == std::numeric_limits<Int>::min()) return std::nullopt;
        value = static_cast<Int>(-value);
    }
    return value;
}

}  // namespace

// The result is a view into the caller's text, not a copy, so it is valid only as long as that
// text is.
std::string_view NumberText::Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::optional<double> NumberText::ParseDouble(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    // The two words are matched before the grammar check, which admits digits only. A sign before
    // "nan" is accepted and has no effect.
    if (EqualsAsciiIgnoreCase(text, "nan")) return std::numeric_limits<double>::quiet_NaN();
    if (EqualsAsciiIgnoreCase(text, "infinity")) {
        return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    }
    // from_chars alone would also take forms such as "inf" and would stop quietly at trailing
    // characters. The sign is already gone because from_chars refuses a leading "+".
    if (!IsFloatSyntax(text)) return std::nullopt;
    double value = 0.0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // On a range error from_chars leaves value at 0.0, so without this branch "1e999" would read
    // as zero.
    if (ec == std::errc::result_out_of_range) {
        // Out of range: let strtod say whether it overflowed (infinity) or underflowed (zero).
        std::string copy(text);
        value = std::strtod(copy.c_str(), nullptr);
    } else if (ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

std::optional<float> NumberText::ParseFloat(std::string_view text) {
    auto value = ParseDouble(text);
    if (!value) return std::nullopt;
    return static_cast<float>(*value);
}

std::optional<std::int32_t> NumberText::ParseInt32(std::string_view text) {
    return ParseInteger<std::int32_t>(text);
}

std::optional<std::int64_t> NumberText::ParseInt64(std::string_view text) {
    return ParseInteger<std::int64_t>(text);
}

std::optional<std::uint8_t> NumberText::ParseByte(std::string_view text) {
    // Parsed as a signed 32-bit integer because ParseInteger accumulates below zero, which an
    // unsigned type cannot do; "256" and "-1" are then refused by range.
    auto value = ParseInteger<std::int32_t>(text);
    if (!value || *value < 0 || *value > 255) return std::nullopt;
    return static_cast<std::uint8_t>(*value);
}

std::string NumberText::FloatToText(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Also catches negative zero, which would otherwise come out as "-0".
    if (value == 0.0f) return "0";

    // Seven significant digits, rounded from the float's exact value.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6e", static_cast<double>(value));
    std::string_view text(buffer);
    const bool negative = text[0] == '-';
    if (negative) text.remove_prefix(1);
    std::string digits;
    digits += text[0];
    digits.append(text.substr(2, 6));
    // The buffer has the form d.dddddde±xx, so the digits sit at 0 and 2 to 7. For 1234.5 it is
    // "1.234500e+03": digits become "12345" once the trailing zeros go, and the exponent is 3.
    const int exponent = std::atoi(std::string(text.substr(text.find('e') + 1)).c_str());
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string result = negative ? "-" : "";
    // Seven digits can fill at most seven integer places, so larger values use the exponent form:
    // 12000000 gives "1.2E+07". At the small end 0.0001 stays plain and 0.00001 becomes "1E-05".
    // Seven digits do not always restore the same float: 16777216 gives "1.677722E+07".
    if (exponent >= 7 || exponent < -4) {
        result += digits[0];
        if (digits.size() > 1) {
            result += '.';
            result.append(digits, 1, std::string::npos);
        }
        char exponentText[16];
        std::snprintf(exponentText, sizeof exponentText, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        result += exponentText;
    } else if (exponent < 0) {
        result += "0.";
        // The zeros between the point and the first digit: 0.00123 has exponent -3, so two zeros
        // precede "123".
        result.append(static_cast<std::size_t>(-exponent - 1), '0');
        result += digits;
    } else {
        const std::size_t integerDigits = static_cast<std::size_t>(exponent) + 1;
        // Puts back zeros that were stripped from the integer part: 1500000 leaves digits "15"
        // with seven integer places, so five zeros follow.
        if (digits.size() <= integerDigits) {
            result += digits;
            result.append(integerDigits - digits.size(), '0');
        } else {
            result.append(digits, 0, integerDigits);
            result += '.';
            result.append(digits, integerDigits, std::string::npos);
        }
    }
    return result;
}

std::string NumberText::DoubleToText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0.0) return "0";
    char buffer[64];
    // Without a precision to_chars writes the shortest text that reads back as the same double, so
    // 0.1 stays "0.1".
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string result(buffer, ec == std::errc() ? end : buffer);
    for (char& c : result) {
        // Matches the capital E of FloatToText: 1e20 is written "1E+20".
        if (c == 'e') c = 'E';
    }
    return result;
}

std::int32_t NumberText::ToInt32(double value) {
    // NaN fails both comparisons below and would reach the cast, which is undefined for it and for
    // values out of range.
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
    if (value <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

std::int64_t NumberText::ToInt64(double value) {
    if (std::isnan(value)) return 0;
    // As a double this limit rounds up to 2 to the power 63, the first value that does not fit, so
    // >= is needed: > would let exactly that value through to the cast.
    if (value >= 9223372036854775807.0) return std::numeric_limits<std::int64_t>::max();
    if (value <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

}  // namespace Corvane

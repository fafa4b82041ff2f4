#pragma once
// Numbers as text in the invariant culture: what stored files, resources and configuration hold.
// Parsing never throws: text that is not a number of the asked kind gives no value.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Corvane {

class NumberText {
public:
    // White space around, a leading sign, digits with at most one ".", an optional exponent ("1.5e-3");
    // also "NaN" and "Infinity" in any letter case. Magnitudes beyond the type become infinities.
    static std::optional<double> ParseDouble(std::string_view text);
    static std::optional<float> ParseFloat(std::string_view text);
    // White space around, a leading sign and digits only; a value outside the type gives none.
    static std::optional<std::int32_t> ParseInt32(std::string_view text);
    static std::optional<std::int64_t> ParseInt64(std::string_view text);
    static std::optional<std::uint8_t> ParseByte(std::string_view text);

    // The general text of a 32-bit float: at most 7 significant digits, no trailing zeros, "." as
    // separator, exponent form ("1.5E+07") only for magnitudes of ten million and above or below 0.0001.
    // Negative zero is written "0"; NaN and infinities as "NaN", "Infinity", "-Infinity".
    static std::string FloatToText(float value);
    // The shortest text that reads back as the same double; exponent form as the shortest choice gives it.
    static std::string DoubleToText(double value);

    // Saturating conversions for numbers read from outside: truncation toward zero, NaN gives 0.
    static std::int32_t ToInt32(double value);
    static std::int64_t ToInt64(double value);

    // The invariant white space of number parsing: tab, line feed, vertical tab, form feed, return, space.
    static bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
    static std::string_view Trim(std::string_view text);
};

}  // namespace Corvane

#pragma once
// Composite formatting of texts with numbered placeholders, invariant culture:
//   "{0}", "{1:D2}" (at least two digits), "{0:x2}" / "{0:X4}" (hexadecimal), "{0:N0}" (grouped, no
//   decimals), "{0:F2}" (fixed decimals), "{0:0.0}" / "{0:#,##0.##}" (digit patterns), "{0,5}" / "{0,-5}"
//   (right / left aligned in a field), "{{" and "}}" for the braces themselves.
// Fractional digits are rounded half away from zero from the shortest text of the value. A format that is
// not valid for its arguments is a data error: it is logged and the format text comes back unchanged.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "foundation/Decimal.h"

namespace Corvane {

class FormatArg {
public:
    FormatArg(int value) : m_value(static_cast<std::int64_t>(value)), m_bits(32) {}                  // NOLINT
    FormatArg(long value) : m_value(static_cast<std::int64_t>(value)), m_bits(64) {}                 // NOLINT
    FormatArg(long long value) : m_value(static_cast<std::int64_t>(value)), m_bits(64) {}            // NOLINT
    FormatArg(unsigned value) : m_value(static_cast<std::uint64_t>(value)), m_bits(32) {}            // NOLINT
    FormatArg(unsigned long value) : m_value(static_cast<std::uint64_t>(value)), m_bits(64) {}       // NOLINT
    FormatArg(unsigned long long value) : m_value(static_cast<std::uint64_t>(value)), m_bits(64) {}  // NOLINT
    FormatArg(float value) : m_value(static_cast<double>(value)), m_single(true) {}                  // NOLINT
    FormatArg(double value) : m_value(value) {}                                                      // NOLINT
    FormatArg(const char* value) : m_value(std::string(value ? value : "")) {}                       // NOLINT
    FormatArg(std::string value) : m_value(std::move(value)) {}                                      // NOLINT
    FormatArg(std::string_view value) : m_value(std::string(value)) {}                               // NOLINT
    FormatArg(const Decimal& value) : m_value(value) {}                                              // NOLINT
    FormatArg(bool value) : m_value(std::string(value ? "True" : "False")) {}                        // NOLINT

    // The argument written with one format specifier (the text after ":"); none when the specifier does
    // not apply to this kind of value.
    std::optional<std::string> Write(std::string_view spec) const;

private:
    std::variant<std::int64_t, std::uint64_t, double, std::string, Decimal> m_value;
    int m_bits = 64;        // width of an integer, for two's-complement hexadecimal
    bool m_single = false;  // a float: its default text has float precision
};

class TextFormat {
public:
    static std::string Format(std::string_view format, std::span<const FormatArg> args);
    static std::string Format(std::string_view format, std::initializer_list<FormatArg> args) {
        return Format(format, std::span<const FormatArg>(args.begin(), args.size()));
    }
    // The same, with no value on a bad format instead of a warning.
    static std::optional<std::string> TryFormat(std::string_view format, std::span<const FormatArg> args);
    static std::optional<std::string> TryFormat(std::string_view format, std::initializer_list<FormatArg> args) {
        return TryFormat(format, std::span<const FormatArg>(args.begin(), args.size()));
    }
};

}  // namespace Corvane

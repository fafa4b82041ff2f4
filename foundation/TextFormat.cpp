/*
 * Expands numbered placeholders in a text and writes each argument by its specifier. TryFormat
 * walks the format once, copies literal characters and hands the text after ":" to
 * FormatArg::Write. Write reduces a number to decimal digits, which the standard letters and the
 * digit patterns then round, pad or group. A refusal travels up as an empty optional and discards
 * the partial output; Format is the place where it becomes a warning and the unchanged text. No
 * state is kept between calls.
 */
#include "foundation/TextFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/platform/Log.h"
#include "engine/platform/Utf8.h"
#include "foundation/NumberText.h"

namespace Corvane {

namespace {

// A number as its decimal digits, for fixed, grouped and pattern formats.
struct Digits {
    // The sign stays apart from the digits, so rounding works on magnitudes and a value that
    // rounds to zero can lose its minus: -0.004 with "F2" gives "0.00".
    bool negative = false;
    std::string integer = "0";
    std::string fraction;

    bool IsZero() const {
        return integer.find_first_not_of('0') == std::string::npos &&
               fraction.find_first_not_of('0') == std::string::npos;
    }

    // Keeps at most `places` fraction digits, an exact half rounded away from zero.
    void Round(std::size_t places) {
        if (fraction.size() <= places) return;
        // The first dropped digit alone decides. Because the sign is held apart, 2.5 becomes 3 and
        // -2.5 becomes -3.
        const bool up = fraction[places] >= '5';
        fraction.resize(places);
        if (!up) return;
        for (std::size_t i = fraction.size(); i-- > 0;) {
            if (fraction[i] != '9') {
                ++fraction[i];
                return;
            }
            fraction[i] = '0';
        }
        // The carry has run through the whole fraction and moves on into the integer. Rounding
        // 9.96 to one place cuts the fraction to "9", turns it into "0", turns the integer "9"
        // into "0" and finally inserts a "1": 10.0.
        for (std::size_t i = integer.size(); i-- > 0;) {
            if (integer[i] != '9') {
                ++integer[i];
                return;
            }
            integer[i] = '0';
        }
        integer.insert(integer.begin(), '1');
    }
};

// Expects plain decimal notation, since an exponent would be taken for digits. Empty text and text
// that starts with the point get the integer "0".
Digits FromText(std::string_view text) {
    Digits d;
    if (!text.empty() && text[0] == '-') {
        d.negative = true;
        text.remove_prefix(1);
    }
    const auto point = text.find('.');
    d.integer = std::string(text.substr(0, point));
    if (d.integer.empty()) d.integer = "0";
    if (point != std::string_view::npos) d.fraction = std::string(text.substr(point + 1));
    return d;
}

// A comma goes before a digit when the count of digits from there to the end is a multiple of
// three: in "1234567" that is at 6 and at 3 digits left, giving "1,234,567".
std::string Grouped(const std::string& integer) {
    std::string out;
    const std::size_t n = integer.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += integer[i];
    }
    return out;
}

// The precision digits of a standard specifier ("D2" -> 2); -1 when absent, none when malformed.
std::optional<int> Precision(std::string_view spec) {
    // The -1 leaves the default to the caller: two places for "N" and "F", no padding for "D" and
    // "X".
    if (spec.size() == 1) return -1;
    int value = 0;
    for (char c : spec.substr(1)) {
        // The limit is tested before the next digit is added, so 999 still passes and a fourth
        // digit after 100 or more is refused. This bounds the padding and keeps the int from
        // overflowing.
        if (c < '0' || c > '9' || value > 99) return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// One letter followed by nothing but digits. Other non-empty specifiers go to Pattern, so a
// pattern with a longer literal prefix such as "kg0" works, while "x0" is read as hexadecimal.
bool IsStandardSpec(std::string_view spec) {
    if (spec.empty()) return false;
    const char c = spec[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    for (char d : spec.substr(1)) {
        if (d < '0' || d > '9') return false;
    }
    return true;
}

std::optional<std::string> FixedOrGrouped(Digits d, std::string_view spec, bool grouped) {
    auto precision = Precision(spec);
    if (!precision) return std::nullopt;
    const std::size_t places = *precision < 0 ? 2 : static_cast<std::size_t>(*precision);
    d.Round(places);
    d.fraction.resize(places, '0');
    // The sign is decided after rounding, when it is known whether a nonzero digit is left.
    std::string out = (d.negative && !d.IsZero()) ? "-" : "";
    out += grouped ? Grouped(d.integer) : d.integer;
    if (places > 0) out += "." + d.fraction;
    return out;
}

// Digit patterns such as "0.0", "00", "#,##0.##": literal text may stand before and after the digits.
std::optional<std::string> Pattern(Digits d, std::string_view spec) {
    for (char c : spec) {
        if (c == '%' || c == ';' || c == '\\' || c == '\'' || c == '"' || c == 'E' || c == 'e' || c == '{') {
            return std::nullopt;  // percent scaling, sections, escapes and exponents are not used by the game
        }
    }
    const auto first = spec.find_first_of("0#");
    if (first == std::string_view::npos) return std::nullopt;
    const auto last = spec.find_last_of("0#");
    const std::string_view prefix = spec.substr(0, first), suffix = spec.substr(last + 1);
    const std::string_view core = spec.substr(first, last - first + 1);
    for (char c : core) {
        if (c != '0' && c != '#' && c != '.' && c != ',') return std::nullopt;
    }
    // For "#,##0.##" the integer pattern "#,##0" asks for at least one digit and grouping, and
    // "##" allows up to two fraction digits: 1234.5 gives "1,234.5".
    const auto point = core.find('.');
    const std::string_view integerPattern = core.substr(0, point);
    const std::string_view fractionPattern = point == std::string_view::npos ? "" : core.substr(point + 1);
    std::size_t minInteger = 0, minFraction = 0, maxFraction = 0;
    for (char c : integerPattern) minInteger += c == '0' ? 1 : 0;
    for (char c : fractionPattern) {
        if (c == '0') ++minFraction, ++maxFraction;
        if (c == '#') ++maxFraction;
    }
    const bool grouped = integerPattern.find(',') != std::string_view::npos;

    // Rounding comes before trimming because it can create trailing zeros: 1.996 with "0.##"
    // becomes 2.00 and then "2".
    d.Round(maxFraction);
    while (d.fraction.size() > minFraction && d.fraction.back() == '0') d.fraction.pop_back();
    d.fraction.resize(std::max(d.fraction.size(), minFraction), '0');
    // Leading zeros go first, then "0" places bring back as many as the pattern demands. For an
    // all-zero integer the search returns npos, which min turns into the length, so the rest is
    // empty: 0.5 gives ".5" with "#.#" and "0.5" with "0.0".
    std::string integer = d.integer.substr(std::min(d.integer.find_first_not_of('0'), d.integer.size()));
    if (integer.size() < minInteger) integer.insert(0, minInteger - integer.size(), '0');

    std::string out(prefix);
    if (d.negative && !d.IsZero()) out += '-';
    // Grouping follows the zero padding, so padded zeros are grouped too: 12 with "0,000" gives
    // "0,012".
    out += grouped ? Grouped(integer) : integer;
    if (!d.fraction.empty()) out += "." + d.fraction;
    out += suffix;
    return out;
}

}  // namespace

std::optional<std::string> FormatArg::Write(std::string_view spec) const {
    if (const auto* text = std::get_if<std::string>(&m_value)) return *text;  // texts ignore specifiers

    const bool isInteger =
        std::holds_alternative<std::int64_t>(m_value) || std::holds_alternative<std::uint64_t>(m_value);
    // Used when there is no specifier and for a bare "G"; the other formats work from the digits.
    std::string plain;  // the default text
    Digits digits;
    if (const auto* i = std::get_if<std::int64_t>(&m_value)) {
        plain = std::to_string(*i);
        digits = FromText(plain);
    } else if (const auto* u = std::get_if<std::uint64_t>(&m_value)) {
        plain = std::to_string(*u);
        digits = FromText(plain);
    } else if (const auto* dec = std::get_if<Decimal>(&m_value)) {
        plain = dec->ToString();
        digits = FromText(plain);
    } else {
        const double value = std::get<double>(m_value);
        // Infinity and NaN have no digits to round or pad, so they leave here whatever the
        // specifier says.
        if (!std::isfinite(value))
            return m_single ? NumberText::FloatToText(static_cast<float>(value)) : NumberText::DoubleToText(value);
        plain = m_single ? NumberText::FloatToText(static_cast<float>(value)) : NumberText::DoubleToText(value);
        // Fixed notation writes out every place, over 300 characters for the largest and smallest
        // doubles, which 400 holds. A float is narrowed back first so that 0.1f yields "0.1" and
        // not the longer digits of its double value.
        char buffer[400];
        auto result = m_single ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value),
                                               std::chars_format::fixed)
                               : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
        digits = FromText(std::string_view(buffer, result.ec == std::errc() ? result.ptr : buffer));
    }

    if (spec.empty()) return plain;
    if (!IsStandardSpec(spec)) return Pattern(digits, spec);

    const char kind = spec[0];
    switch (kind) {
        case 'G':
        case 'g':
            // "G" with a precision is refused.
            return spec.size() == 1 ? std::optional<std::string>(plain) : std::nullopt;
        case 'D':
        case 'd': {
            auto precision = Precision(spec);
            if (!isInteger || !precision) return std::nullopt;
            std::string integer = digits.integer;
            // The precision counts digits without the sign, so -5 with "D2" gives "-05".
            if (*precision > 0 && integer.size() < static_cast<std::size_t>(*precision)) {
                integer.insert(0, static_cast<std::size_t>(*precision) - integer.size(), '0');
            }
            return (digits.negative ? "-" : "") + integer;
        }
        case 'X':
        case 'x': {
            auto precision = Precision(spec);
            if (!isInteger || !precision) return std::nullopt;
            std::uint64_t bits = 0;
            if (const auto* i = std::get_if<std::int64_t>(&m_value)) {
                // Narrowing to 32 bits first keeps a negative int at eight digits: -1 gives
                // FFFFFFFF, where a 64-bit -1 gives sixteen F.
                bits = m_bits == 32 ? static_cast<std::uint32_t>(static_cast<std::int32_t>(*i))
                                    : static_cast<std::uint64_t>(*i);
            } else {
                bits = std::get<std::uint64_t>(m_value);
            }
            char buffer[24];
            std::snprintf(buffer, sizeof buffer, kind == 'X' ? "%llX" : "%llx", static_cast<unsigned long long>(bits));
            std::string hex = buffer;
            if (*precision > 0 && hex.size() < static_cast<std::size_t>(*precision)) {
                hex.insert(0, static_cast<std::size_t>(*precision) - hex.size(), '0');
            }
            return hex;
        }
        case 'N':
        case 'n':
            return FixedOrGrouped(digits, spec, true);
        case 'F':
        case 'f':
            return FixedOrGrouped(digits, spec, false);
        default:
            return std::nullopt;
    }
}

std::optional<std::string> TextFormat::TryFormat(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16);
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        // The closing brace of a placeholder is consumed further down, so one met here belongs to
        // the literal text and must be doubled.
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            return std::nullopt;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        // "{" index [, alignment] [: spec] "}"
        ++i;
        std::size_t index = 0, indexDigits = 0;
        while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
            // Stops a long run of digits before the multiplication could overflow; the real range
            // check against the arguments follows after the closing brace.
            if (index > 100000) return std::nullopt;
            index = index * 10 + static_cast<std::size_t>(format[i] - '0');
            ++i, ++indexDigits;
        }
        if (indexDigits == 0) return std::nullopt;
        while (i < format.size() && format[i] == ' ') ++i;
        int alignment = 0;
        if (i < format.size() && format[i] == ',') {
            ++i;
            while (i < format.size() && format[i] == ' ') ++i;
            bool left = false;
            if (i < format.size() && format[i] == '-') left = true, ++i;
            std::size_t widthDigits = 0;
            while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
                if (alignment > 10000) return std::nullopt;
                alignment = alignment * 10 + (format[i] - '0');
                ++i, ++widthDigits;
            }
            if (widthDigits == 0) return std::nullopt;
            // A negative alignment means left-aligned from here on; its magnitude is the field
            // width.
            if (left) alignment = -alignment;
            while (i < format.size() && format[i] == ' ') ++i;
        }
        std::string_view spec;
        if (i < format.size() && format[i] == ':') {
            // The specifier runs to the first "}", so it cannot contain one. "{0:}" gives an empty
            // specifier and acts like "{0}".
            const std::size_t start = ++i;
            while (i < format.size() && format[i] != '}') ++i;
            spec = format.substr(start, i - start);
        }
        if (i >= format.size() || format[i] != '}') return std::nullopt;
        ++i;
        if (index >= args.size()) return std::nullopt;
        auto written = args[index].Write(spec);
        if (!written) return std::nullopt;
        const std::size_t width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
        // Width is counted in code points, not bytes, so an accented letter fills one column. "ab"
        // in a field of 5 gets three spaces; a longer text is never cut.
        const std::size_t length = Engine::Utf8::CodePointLength(*written);
        if (length < width) {
            const std::string padding(width - length, ' ');
            *written = alignment < 0 ? *written + padding : padding + *written;
        }
        out += *written;
    }
    return out;
}

std::string TextFormat::Format(std::string_view format, std::span<const FormatArg> args) {
    auto result = TryFormat(format, args);
    // A failed format falls through to the warning, so the player still sees the text with its
    // placeholders rather than nothing.
    if (result) return *result;
    Engine::Log::Warning("TextFormat: '" + std::string(format) + "' is not a valid format for " +
                         std::to_string(args.size()) + " argument(s)");
    return std::string(format);
}

}  // namespace Corvane

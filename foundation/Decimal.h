#pragma once
// An exact base-10 number for prices: a 96-bit magnitude with a scale of 0..28 decimal places, so it holds
// at least 28 significant digits and keeps trailing zeros ("1.50" stays "1.50"). Results that do not fit
// are rounded to the nearest representable value, an exact half to the even digit.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Corvane {

class Decimal {
public:
    static constexpr int MAX_SCALE = 28;

    Decimal() = default;
    Decimal(int value) : Decimal(static_cast<std::int64_t>(value)) {}  // NOLINT: integers convert implicitly
    Decimal(std::int64_t value);                                       // NOLINT

    // Invariant text: white space around, a leading sign, digits with "," group separators in the
    // integer part and one "."; no exponent. Digits beyond the precision are rounded half to even.
    static std::optional<Decimal> Parse(std::string_view text);
    // The double rounded to 15 significant digits, without trailing zeros; none for NaN, infinities
    // and magnitudes beyond the range.
    static std::optional<Decimal> FromDouble(double value);

    // Invariant text with the value's own scale: "1.50", "-0.005", "12".
    std::string ToString() const;
    double ToDouble() const;

    int scale() const { return m_scale; }
    bool IsZero() const { return m_magnitude == 0; }
    bool IsNegative() const { return m_negative && m_magnitude != 0; }

    // Rounded to at most `decimals` places (0..28), an exact half to the even digit; a value with fewer
    // places keeps its own scale.
    Decimal Round(int decimals) const;

    Decimal operator-() const;
    // Arithmetic throws std::overflow_error when the result is beyond the range, and division by zero
    // throws std::domain_error.
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    friend Decimal operator/(const Decimal& a, const Decimal& b);

    // Numeric comparison: 1.5 == 1.50.
    friend bool operator==(const Decimal& a, const Decimal& b) { return Compare(a, b) == 0; }
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) { return Compare(a, b) <=> 0; }

private:
    using U128 = unsigned __int128;
    Decimal(U128 magnitude, int scale, bool negative) : m_magnitude(magnitude), m_scale(scale), m_negative(negative) {}
    static int Compare(const Decimal& a, const Decimal& b);

    U128 m_magnitude = 0;  // below 2^96
    int m_scale = 0;
    bool m_negative = false;

    friend class DecimalMath;
};

}  // namespace Corvane

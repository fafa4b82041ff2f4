/*
 * Does decimal arithmetic on a magnitude below 2^96, a scale of 0 to 28 and a sign. Sums and
 * products are formed exactly as 256-bit integers, then DecimalMath::Fit rounds them to those
 * limits or throws std::overflow_error. Division develops and rounds its quotient first and hands
 * that to Fit. Text goes through Parse, which turns the overflow into an empty optional, and
 * FromDouble writes plain text for Parse; the operators let the exception reach their caller.
 * Adding and comparing first bring both operands to the larger scale.
 */
#include "foundation/Decimal.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "foundation/NumberText.h"

namespace Corvane {

namespace {

using U128 = unsigned __int128;

// A 256-bit unsigned number: wide enough for a product of two magnitudes or a magnitude scaled by 10^28,
// the largest intermediates of the arithmetic below.
struct U256 {
    std::array<std::uint64_t, 4> w{};  // least significant word first

    static U256 From(U128 v) {
        U256 r;
        r.w[0] = static_cast<std::uint64_t>(v);
        r.w[1] = static_cast<std::uint64_t>(v >> 64);
        return r;
    }
    bool IsZero() const { return (w[0] | w[1] | w[2] | w[3]) == 0; }
    bool IsOdd() const { return (w[0] & 1) != 0; }
    // Below 2^96: fits a Decimal magnitude.
    bool FitsMagnitude() const { return w[3] == 0 && w[2] == 0 && (w[1] >> 32) == 0; }
    // Ignores the two upper words, so the value must be below 2^128: callers test FitsMagnitude
    // first or pass a remainder smaller than a 96-bit divisor.
    U128 ToU128() const { return (static_cast<U128>(w[1]) << 64) | w[0]; }
    bool Bit(int i) const { return ((w[static_cast<std::size_t>(i / 64)] >> (i % 64)) & 1) != 0; }
    void SetBit(int i) { w[static_cast<std::size_t>(i / 64)] |= std::uint64_t{1} << (i % 64); }
};

// Gives -1, 0 or 1; the most significant word that differs decides, so the scan runs from the top
// down.
int Cmp(const U256& a, const U256& b) {
    for (int i = 3; i >= 0; --i) {
        if (a.w[static_cast<std::size_t>(i)] != b.w[static_cast<std::size_t>(i)]) {
            return a.w[static_cast<std::size_t>(i)] < b.w[static_cast<std::size_t>(i)] ? -1 : 1;
        }
    }
    return 0;
}

U256 Add(const U256& a, const U256& b) {
    U256 r;
    U128 carry = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        U128 s = static_cast<U128>(a.w[i]) + b.w[i] + carry;
        r.w[i] = static_cast<std::uint64_t>(s);
        carry = s >> 64;
    }
    return r;
}

U256 Sub(const U256& a, const U256& b) {  // a >= b
    U256 r;
    std::uint64_t borrow = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        U128 d = static_cast<U128>(a.w[i]) - b.w[i] - borrow;
        r.w[i] = static_cast<std::uint64_t>(d);
        // A word that would go below zero wraps the 128-bit difference and leaves its upper half
        // non-zero, which marks the borrow.
        borrow = (d >> 64) != 0 ? 1 : 0;
    }
    return r;
}

U256 MulSmall(const U256& a, std::uint64_t m) {
    U256 r;
    U128 carry = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        // The largest word product plus the largest carry still fits 128 bits. A carry out of the
        // top word is dropped, so the full result must stay below 2^256.
        U128 p = static_cast<U128>(a.w[i]) * m + carry;
        r.w[i] = static_cast<std::uint64_t>(p);
        carry = p >> 64;
    }
    return r;
}

// Multiplies in 64-bit halves: the low product, the two cross products moved up one word, and the
// high product moved up two.
U256 Mul(U128 a, U128 b) {
    const std::uint64_t a0 = static_cast<std::uint64_t>(a), a1 = static_cast<std::uint64_t>(a >> 64);
    const std::uint64_t b0 = static_cast<std::uint64_t>(b), b1 = static_cast<std::uint64_t>(b >> 64);
    U256 r = U256::From(static_cast<U128>(a0) * b0);
    U256 mid = U256::From(static_cast<U128>(a0) * b1);
    // The sum of the cross products can need 129 bits, so it is held in a U256 to keep its carry
    // for w[3].
    mid = Add(mid, U256::From(static_cast<U128>(a1) * b0));
    // mid << 64
    U256 shifted;
    shifted.w[1] = mid.w[0];
    shifted.w[2] = mid.w[1];
    shifted.w[3] = mid.w[2];
    r = Add(r, shifted);
    U256 high;
    U128 hh = static_cast<U128>(a1) * b1;
    high.w[2] = static_cast<std::uint64_t>(hh);
    high.w[3] = static_cast<std::uint64_t>(hh >> 64);
    return Add(r, high);
}

U256 ShiftLeft1(const U256& a) {
    U256 r;
    for (std::size_t i = 3; i > 0; --i) r.w[i] = (a.w[i] << 1) | (a.w[i - 1] >> 63);
    r.w[0] = a.w[0] << 1;
    return r;
}

// Long division, one bit at a time: simple, and fast enough for prices.
void DivMod(const U256& n, const U256& d, U256& q, U256& r) {
    // Both outputs are cleared before n and d are read, so they must be different objects from the
    // inputs. The divisor must not be zero.
    q = U256{};
    r = U256{};
    for (int i = 255; i >= 0; --i) {
        r = ShiftLeft1(r);
        if (n.Bit(i)) r.w[0] |= 1;
        if (Cmp(r, d) >= 0) {
            r = Sub(r, d);
            q.SetBit(i);
        }
    }
}

constexpr int MAX_POW10 = 76;  // 10^76 < 2^256

// The table is filled once, on first use. The index is not checked: k must lie between 0 and
// MAX_POW10.
const U256& Pow10(int k) {
    static const std::array<U256, MAX_POW10 + 1> table = [] {
        std::array<U256, MAX_POW10 + 1> t{};
        t[0] = U256::From(1);
        for (std::size_t i = 1; i < t.size(); ++i) t[i] = MulSmall(t[i - 1], 10);
        return t;
    }();
    return table[static_cast<std::size_t>(k)];
}

// Peels digits off from the right, since std::to_string has no overload for 128-bit integers.
std::string U128ToDigits(U128 v) {
    if (v == 0) return "0";
    std::string digits;
    while (v != 0) {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
        v /= 10;
    }
    return digits;
}

}  // namespace

// Builds a Decimal from an exact value (magnitude x 10^-scale), rounding it half to even until the
// magnitude fits 96 bits and the scale is at most 28.
class DecimalMath {
public:
    // Tries dropping k digits, starting with those beyond scale 28 and adding one until the
    // magnitude fits. Each try divides the original value again, so a digit is not rounded twice.
    // For example, 250 at scale 30 gives k = 2 and exactly 2.5, a tie that goes to the even 2 at
    // scale 28.
    static Decimal Fit(const U256& value, int scale, bool negative) {
        int k = scale > Decimal::MAX_SCALE ? scale - Decimal::MAX_SCALE : 0;
        for (;; ++k) {
            // Only fraction digits may be dropped. 2^96 at scale 0 would need k = 1 and throws,
            // while at scale 1 it loses its one decimal and fits.
            if (k > scale) throw std::overflow_error("decimal value out of range");
            U256 q = value;
            if (k > MAX_POW10) {
                q = U256{};  // every intermediate is far below half of 10^k
            } else if (k > 0) {
                U256 r;
                DivMod(value, Pow10(k), q, r);
                // Comparing twice the remainder with the divisor finds the half without a
                // fraction; the remainder is below 10^76, so doubling it stays within 256 bits.
                const int half = Cmp(ShiftLeft1(r), Pow10(k));
                if (half > 0 || (half == 0 && q.IsOdd())) q = Add(q, U256::From(1));
            }
            // A negative value that rounds to nothing loses its sign, so no negative zero comes
            // out.
            if (q.FitsMagnitude()) return Decimal(q.ToU128(), scale - k, negative && !q.IsZero());
        }
    }

    // The requested scale must not be below the number's own: MulWide leaves the value unchanged
    // for a negative power.
    static U256 Scaled(const Decimal& d, int scale) { return MulWide(U256::From(d.m_magnitude), scale - d.m_scale); }

    static U256 MulWide(const U256& v, int powerOfTen) {
        U256 r = v;
        for (int i = 0; i < powerOfTen; ++i) r = MulSmall(r, 10);
        return r;
    }

    // Subtraction is addition with b's sign flipped. Equal signs add the magnitudes; otherwise the
    // smaller is taken from the larger, because Sub needs a >= b. For 1.5 - 0.25 the common scale
    // is 2, and 150 - 25 gives 1.25.
    static Decimal AddSigned(const Decimal& a, const Decimal& b, bool negateB) {
        const bool bNegative = negateB ? !b.m_negative : b.m_negative;
        const int scale = a.m_scale > b.m_scale ? a.m_scale : b.m_scale;
        const U256 x = Scaled(a, scale), y = Scaled(b, scale);
        if (a.m_negative == bNegative) return Fit(Add(x, y), scale, a.m_negative);
        const int c = Cmp(x, y);
        if (c >= 0) return Fit(Sub(x, y), scale, a.m_negative && c != 0);
        return Fit(Sub(y, x), scale, bNegative);
    }

    static Decimal Multiply(const Decimal& a, const Decimal& b) {
        return Fit(Mul(a.m_magnitude, b.m_magnitude), a.m_scale + b.m_scale, a.m_negative != b.m_negative);
    }

    static Decimal Divide(const Decimal& a, const Decimal& b) {
        if (b.m_magnitude == 0) throw std::domain_error("decimal division by zero");
        const bool negative = a.m_negative != b.m_negative;
        int scale = a.m_scale - b.m_scale;
        U256 n = U256::From(a.m_magnitude);
        // When b has more decimals than a, the dividend is enlarged so that the scale does not
        // start negative: 6 / 0.25 becomes 600 / 25 = 24 at scale 0.
        if (scale < 0) {
            n = MulWide(n, -scale);
            scale = 0;
        }
        U256 q256, r256;
        DivMod(n, U256::From(b.m_magnitude), q256, r256);
        if (!q256.FitsMagnitude()) throw std::overflow_error("decimal value out of range");
        const U128 d = b.m_magnitude;
        U128 q = q256.ToU128(), r = r256.ToU128();
        constexpr U128 LIMIT = static_cast<U128>(1) << 96;
        // Extend the quotient digit by digit while it is inexact and there is room.
        while (r != 0 && scale < Decimal::MAX_SCALE) {
            // The remainder is below the 96-bit divisor, so ten times it fits 128 bits. For 1 / 8
            // the steps yield 1, 2 and 5, ending at 125 with scale 3.
            const U128 r10 = r * 10;
            const U128 next = q * 10 + r10 / d;
            if (next >= LIMIT) break;
            q = next;
            r = r10 % d;
            ++scale;
        }
        if (r != 0) {
            const U128 twice = r * 2;
            // Rounds half to even on the remainder. This can lift q to exactly 2^96, which Fit
            // then handles by dropping a decimal or throwing.
            if (twice > d || (twice == d && (q & 1) != 0)) ++q;
        }
        return Fit(U256::From(q), scale, negative);
    }
};

Decimal::Decimal(std::int64_t value) {
    m_negative = value < 0;
    // Adding 1 before negating keeps the smallest 64-bit integer from overflowing; the 1 is
    // restored in 128 bits.
    m_magnitude = m_negative ? static_cast<U128>(-(value + 1)) + 1 : static_cast<U128>(value);
}

// Accepts surrounding blanks, one sign, digits and one point, but no exponent. "1,234.5" becomes
// the digits 12345 with scale 1. Text without a digit, or a number too large, gives an empty
// optional.
std::optional<Decimal> Decimal::Parse(std::string_view text) {
    text = NumberText::Trim(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    std::string digits;
    int scale = 0;
    bool seenPoint = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            if (seenPoint) ++scale;
            digits += c;
        } else if (c == ',' && !seenPoint && !digits.empty()) {
            // Commas count only after a digit and before the point; the size of the groups is not
            // checked.
            continue;  // a group separator
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            return std::nullopt;
        }
    }
    if (digits.empty()) return std::nullopt;
    std::size_t first = digits.find_first_not_of('0');
    // For a number made only of zeros nothing is left to read, and the value stays 0 with the
    // scale as written.
    if (first == std::string::npos) first = digits.size();

    // Take digits while the value stays small enough for exact work; what is left can only be fraction
    // digits of a number that will be rounded, and survives as one digit plus a "something follows" mark.
    const U256 bound = Pow10(45);
    U256 value;
    std::size_t i = first;
    for (; i < digits.size() && Cmp(value, bound) < 0; ++i) {
        value = Add(MulSmall(value, 10), U256::From(static_cast<U128>(digits[i] - '0')));
    }
    const std::size_t remaining = digits.size() - i;
    if (remaining > 0) {
        // More unread digits than decimals means some belong to the integer part of a value
        // already at 10^45 or more, far above the 96-bit range.
        if (remaining > static_cast<std::size_t>(scale)) return std::nullopt;  // the integer part is too long
        int digit = digits[i] - '0';
        const bool sticky = digits.find_first_not_of('0', i + 1) != std::string::npos;
        // A kept 0 would look exact and a kept 5 could look like a tie, so later non-zero digits
        // raise them to 1 or 6. Other digits already round the right way.
        if (sticky && (digit == 0 || digit == 5)) ++digit;
        value = Add(MulSmall(value, 10), U256::From(static_cast<U128>(digit)));
        // Only one of the remaining digits was kept, so the others leave the scale.
        scale -= static_cast<int>(remaining) - 1;
    }
    try {
        return DecimalMath::Fit(value, scale, negative);
    } catch (const std::overflow_error&) {
        return std::nullopt;
    }
}

// Keeps 15 significant digits, which hides binary noise: 0.1 + 0.2 prints as 3.00000000000000e-01
// and becomes 0.3. NaN and infinity give an empty optional.
std::optional<Decimal> Decimal::FromDouble(double value) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.14e", value);
    std::string_view text(buffer);
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) text.remove_prefix(1);
    if (text.empty() || text[0] < '0' || text[0] > '9') return std::nullopt;  // nan, inf
    std::string digits;
    digits += text[0];
    digits.append(text.substr(2, 14));
    const int exponent = std::atoi(std::string(text.substr(text.find('e') + 1)).c_str());
    int scale = 14 - exponent;
    // Trims zeros only while they are decimals: 1234.5 starts with scale 11 and ends as 12345 with
    // scale 1.
    while (scale > 0 && digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
        --scale;
    }
    if (scale < 0) {
        digits.append(static_cast<std::size_t>(-scale), '0');
        scale = 0;
    }
    // Write the digits as plain decimal text and let Parse apply the precision.
    std::string plain = negative ? "-" : "";
    // With no integer digits left, zeros must fill the gap after the point: digits 5 at scale 3
    // become 0.005.
    if (static_cast<std::size_t>(scale) >= digits.size()) {
        plain += "0.";
        plain.append(static_cast<std::size_t>(scale) - digits.size(), '0');
        plain += digits;
    } else {
        const std::size_t integerDigits = digits.size() - static_cast<std::size_t>(scale);
        plain.append(digits, 0, integerDigits);
        if (scale > 0) plain += "." + digits.substr(integerDigits);
    }
    auto parsed = Parse(plain);
    if (!parsed) return std::nullopt;
    // Drop the zeros that rounding to the maximum scale may have left.
    Decimal d = *parsed;
    while (d.m_scale > 0 && d.m_magnitude % 10 == 0 && d.m_magnitude != 0) {
        d.m_magnitude /= 10;
        --d.m_scale;
    }
    // A tiny input such as 1e-300 rounds to zero at scale 28; this makes it a plain 0.
    if (d.m_magnitude == 0) d.m_scale = 0;
    return d;
}

std::string Decimal::ToString() const {
    std::string digits = U128ToDigits(m_magnitude);
    // Pads so that one digit stands before the point: magnitude 5 at scale 3 becomes 0005, then
    // 0.005. The scale is kept, so trailing zeros show.
    if (digits.size() <= static_cast<std::size_t>(m_scale)) {
        digits.insert(0, static_cast<std::size_t>(m_scale) + 1 - digits.size(), '0');
    }
    if (m_scale > 0) digits.insert(digits.size() - static_cast<std::size_t>(m_scale), 1, '.');
    return IsNegative() ? "-" + digits : digits;
}

double Decimal::ToDouble() const {
    return std::strtod(ToString().c_str(), nullptr);
}

// Rounds half to even: 2.345 to two decimals gives 2.34 and 2.355 gives 2.36. A number with fewer
// decimals is returned as it is, not padded.
Decimal Decimal::Round(int decimals) const {
    if (decimals < 0) decimals = 0;
    if (m_scale <= decimals) return *this;
    U128 divisor = 1;
    for (int i = decimals; i < m_scale; ++i) divisor *= 10;
    U128 q = m_magnitude / divisor;
    const U128 twice = (m_magnitude % divisor) * 2;
    if (twice > divisor || (twice == divisor && (q & 1) != 0)) ++q;
    return Decimal(q, decimals, m_negative && q != 0);
}

Decimal Decimal::operator-() const {
    // Zero stays unsigned, which Compare relies on when it decides by sign alone.
    return Decimal(m_magnitude, m_scale, !m_negative && m_magnitude != 0);
}

Decimal operator+(const Decimal& a, const Decimal& b) {
    return DecimalMath::AddSigned(a, b, false);
}
Decimal operator-(const Decimal& a, const Decimal& b) {
    return DecimalMath::AddSigned(a, b, true);
}
Decimal operator*(const Decimal& a, const Decimal& b) {
    return DecimalMath::Multiply(a, b);
}
Decimal operator/(const Decimal& a, const Decimal& b) {
    return DecimalMath::Divide(a, b);
}

// Differing signs settle the order. Otherwise the magnitudes are compared at the larger scale, so
// 1.5 equals 1.50, and the result is reversed for negatives: 2 exceeds 1, so -2 sorts below -1.
int Decimal::Compare(const Decimal& a, const Decimal& b) {
    const bool aNegative = a.IsNegative(), bNegative = b.IsNegative();
    if (aNegative != bNegative) return aNegative ? -1 : 1;
    const int scale = a.m_scale > b.m_scale ? a.m_scale : b.m_scale;
    const int c = Cmp(DecimalMath::Scaled(a, scale), DecimalMath::Scaled(b, scale));
    return aNegative ? -c : c;
}

}  // namespace Corvane

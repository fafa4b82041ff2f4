/*
 * Turns a price into a whole number of minor units: the table gives the currency's decimals, the
 * amount is scaled by that power of ten, then limited and rounded.
 */
#include "sdk/cloudservices/CloudAnalytics.h"

#include <array>
#include <cmath>
#include <limits>

#include "engine/platform/Log.h"

namespace Sdk {

namespace {

struct MinorUnit {
    const char* code;
    int digits;
};

// ISO 4217 currencies whose minor unit is not a hundredth.
constexpr std::array<MinorUnit, 26> MINOR_UNITS = {{
    {"BIF", 0}, {"CLP", 0}, {"DJF", 0}, {"GNF", 0}, {"ISK", 0}, {"JPY", 0}, {"KMF", 0}, {"KRW", 0}, {"PYG", 0},
    {"RWF", 0}, {"UGX", 0}, {"UYI", 0}, {"VND", 0}, {"VUV", 0}, {"XAF", 0}, {"XOF", 0}, {"XPF", 0}, {"BHD", 3},
    {"IQD", 3}, {"JOD", 3}, {"KWD", 3}, {"LYD", 3}, {"OMR", 3}, {"TND", 3}, {"CLF", 4}, {"UYW", 4},
}};

}  // namespace

int CloudAnalytics::MinorUnitDigits(std::string_view currencyCode) {
    std::string code(currencyCode);
    // Only ASCII letters are raised, whatever the locale, so "jpy" finds JPY.
    for (char& c : code)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    for (const MinorUnit& unit : MINOR_UNITS)
        if (code == unit.code) return unit.digits;
    return 2;
}

std::int64_t CloudAnalytics::ConvertToMinorUnits(std::string_view currencyCode, double amount) const {
    if (!std::isfinite(amount)) {
        Engine::Log::Warning("CloudAnalytics: a price that is not a number counts as 0");
        return 0;
    }
    const double scaled = amount * std::pow(10.0, MinorUnitDigits(currencyCode));
    // Beyond what 64 bits hold no price is real; keep the sign and the limit.
    constexpr double LIMIT = 9.0e18;
    // The limit lies below 2^63 (about 9.22e18), so llround never gets a value outside its range.
    if (scaled >= LIMIT) return std::numeric_limits<std::int64_t>::max();
    if (scaled <= -LIMIT) return std::numeric_limits<std::int64_t>::min();
    // Rounding rather than truncating matters: 19.99 * 100 comes out just under 1999 in binary and
    // would be cut to 1998. Halves go away from zero.
    return std::llround(scaled);
}

}  // namespace Sdk

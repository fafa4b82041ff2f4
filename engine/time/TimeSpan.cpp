/*
 * Does the range-checked arithmetic and the conversions behind TimeSpan. Sums, differences and
 * negations are computed in 128 bits and narrowed by Saturate, so a result past the 64-bit range
 * becomes MaxValue or MinValue instead of wrapping. Fractional factories go through Interval,
 * which works in whole milliseconds, and the operators delegate to the named methods to get the
 * same limits.
 */
#include "engine/time/TimeSpan.h"

#include <cmath>
#include <string>

#include "engine/platform/Log.h"

namespace Engine {

namespace {

// The largest whole milliseconds whose tick count still fits in 64 bits. Both limits are below
// 2^53 in size, so they convert to double exactly for the checks in Interval.
constexpr std::int64_t MAX_MILLISECONDS = INT64_MAX / TimeSpan::TicksPerMillisecond;
constexpr std::int64_t MIN_MILLISECONDS = INT64_MIN / TimeSpan::TicksPerMillisecond;

TimeSpan Saturate(__int128 ticks, const char* what) {
    if (ticks > INT64_MAX) {
        Log::Warning(std::string("TimeSpan: ") + what + " is too long; using TimeSpan::MaxValue");
        return TimeSpan::MaxValue;
    }
    if (ticks < INT64_MIN) {
        Log::Warning(std::string("TimeSpan: ") + what + " is too long; using TimeSpan::MinValue");
        return TimeSpan::MinValue;
    }
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

// value units of millisecondsPerUnit each, rounded to whole milliseconds.
TimeSpan Interval(double value, double millisecondsPerUnit, const char* what) {
    if (std::isnan(value)) {
        Log::Warning(std::string("TimeSpan::") + what + " of NaN; using TimeSpan::Zero");
        return TimeSpan::Zero;
    }
    // Adding half a unit with the value's sign and then truncating rounds halves away from zero:
    // 1234.4 ms becomes 1234, and -0.5 ms becomes -1.
    const double milliseconds = std::trunc(value * millisecondsPerUnit + (value >= 0.0 ? 0.5 : -0.5));
    // The range is checked before the cast, since converting an out-of-range double to an integer
    // is undefined. Infinities also end here or in the check below.
    if (milliseconds > static_cast<double>(MAX_MILLISECONDS)) {
        Log::Warning(std::string("TimeSpan::") + what + " beyond the range; using TimeSpan::MaxValue");
        return TimeSpan::MaxValue;
    }
    if (milliseconds < static_cast<double>(MIN_MILLISECONDS)) {
        Log::Warning(std::string("TimeSpan::") + what + " beyond the range; using TimeSpan::MinValue");
        return TimeSpan::MinValue;
    }
    return TimeSpan(static_cast<std::int64_t>(milliseconds) * TimeSpan::TicksPerMillisecond);
}

}  // namespace

// Three arguments start at hours, while four or five start at days.
TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds, 0) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
    // Widening comes before multiplying, because a large day count in ticks would overflow 64
    // bits. Mixed signs simply add up: 1 day and -1 hour give 82,800,000 ms, or 23 hours.
    const __int128 totalMilliseconds = ((static_cast<__int128>(days) * 24 * 3600 + static_cast<__int128>(hours) * 3600 +
                                         static_cast<__int128>(minutes) * 60 + seconds) *
                                        1000) +
                                       milliseconds;
    m_ticks = Saturate(totalMilliseconds * TicksPerMillisecond, "a span from components").Ticks();
}

TimeSpan TimeSpan::FromDays(double value) {
    return Interval(value, 86'400'000.0, "FromDays");
}
TimeSpan TimeSpan::FromHours(double value) {
    return Interval(value, 3'600'000.0, "FromHours");
}
TimeSpan TimeSpan::FromMinutes(double value) {
    return Interval(value, 60'000.0, "FromMinutes");
}
TimeSpan TimeSpan::FromSeconds(double value) {
    return Interval(value, 1'000.0, "FromSeconds");
}
TimeSpan TimeSpan::FromMilliseconds(double value) {
    return Interval(value, 1.0, "FromMilliseconds");
}

TimeSpan TimeSpan::Duration() const {
    // -INT64_MIN does not fit in 64 bits, so this one value is negated in 128 bits and saturates
    // to MaxValue.
    if (m_ticks == INT64_MIN) return Saturate(-static_cast<__int128>(m_ticks), "the duration of MinValue");
    return TimeSpan(m_ticks < 0 ? -m_ticks : m_ticks);
}

TimeSpan TimeSpan::Negate() const {
    return Saturate(-static_cast<__int128>(m_ticks), "the negation of MinValue");
}

TimeSpan TimeSpan::Add(const TimeSpan& other) const {
    return Saturate(static_cast<__int128>(m_ticks) + other.m_ticks, "a sum");
}

TimeSpan TimeSpan::Subtract(const TimeSpan& other) const {
    return Saturate(static_cast<__int128>(m_ticks) - other.m_ticks, "a difference");
}

TimeSpan operator+(const TimeSpan& a, const TimeSpan& b) {
    return a.Add(b);
}
TimeSpan operator-(const TimeSpan& a, const TimeSpan& b) {
    return a.Subtract(b);
}
TimeSpan operator-(const TimeSpan& t) {
    return t.Negate();
}
TimeSpan& operator+=(TimeSpan& a, const TimeSpan& b) {
    return a = a.Add(b);
}
TimeSpan& operator-=(TimeSpan& a, const TimeSpan& b) {
    return a = a.Subtract(b);
}

}  // namespace Engine

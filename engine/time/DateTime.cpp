/*
 * Converts between one tick count and calendar parts, and does date arithmetic that saturates at
 * the calendar's ends. Building a date checks the parts, then DateToTicks adds up the days before
 * it; reading one runs PartsOf, which divides the days back into years, and nothing is cached.
 * Adding spans or units ends in AddClamped, while AddMonths takes the date apart and rebuilds it
 * because months differ in length. Ticks stay within 0..MaxTicks throughout, so the unchecked
 * constructor must be given only values already in that range.
 */
#include "engine/time/DateTime.h"

#include <cmath>
#include <string>

#include "engine/platform/Log.h"

namespace Engine {

namespace {

// Leap days included: 400 * 365 + 97, 100 * 365 + 24 and 4 * 365 + 1. The fourth century of each
// 400-year cycle is one day longer than the 100-year figure.
constexpr int DAYS_PER_400_YEARS = 146097;
constexpr int DAYS_PER_100_YEARS = 36524;
constexpr int DAYS_PER_4_YEARS = 1461;
constexpr int DAYS_PER_YEAR = 365;

// Entry m - 1 holds the days before month m, and entry m minus entry m - 1 is its length: March in
// a common year starts after 59 days and has 90 - 59 = 31.
constexpr int DAYS_TO_MONTH_365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int DAYS_TO_MONTH_366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

// Days from 0001-01-01 to 1 January of year.
std::int64_t DaysToYear(int year) {
    // Counts the leap days of the completed years only. For 2024, y is 2023: 738395 + 505 - 20 + 5
    // = 738885 days.
    const std::int64_t y = year - 1;
    return y * DAYS_PER_YEAR + y / 4 - y / 100 + y / 400;
}

struct DateParts {
    int year;
    int month;
    int day;
    int dayOfYear;  // 0-based
};

// Needs ticks that are not negative, since the divisions would otherwise round the wrong way.
DateParts PartsOf(std::int64_t ticks) {
    std::int64_t n = ticks / TimeSpan::TicksPerDay;
    const std::int64_t y400 = n / DAYS_PER_400_YEARS;
    n -= y400 * DAYS_PER_400_YEARS;
    // Both quotients below can reach 4 on the last day of a cycle. 2000-12-31 is day 730484: four
    // 400-year cycles leave 146096, and 146096 / 36524 = 4 is cut to 3. Then 24 four-year blocks
    // leave 1460, and 1460 / 365 = 4 is cut to 3, leaving day 365 of year 1600 + 300 + 96 + 3 + 1
    // = 2000. Uncut, the date would come out as 1 January 2001.
    std::int64_t y100 = n / DAYS_PER_100_YEARS;
    if (y100 == 4) y100 = 3;  // the last day of a 400-year cycle
    n -= y100 * DAYS_PER_100_YEARS;
    const std::int64_t y4 = n / DAYS_PER_4_YEARS;
    n -= y4 * DAYS_PER_4_YEARS;
    std::int64_t y1 = n / DAYS_PER_YEAR;
    if (y1 == 4) y1 = 3;  // the last day of a leap year
    n -= y1 * DAYS_PER_YEAR;
    DateParts parts{};
    parts.year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    parts.dayOfYear = static_cast<int>(n);
    // The fourth year of a block is a leap year, except when it ends a century (y4 is 24) that is
    // not the last of its 400-year cycle: 1900 has y100 = 2 and is common, 2000 has y100 = 3 and
    // is leap.
    const bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
    const int* days = leap ? DAYS_TO_MONTH_366 : DAYS_TO_MONTH_365;
    // Stops at the first month whose end lies beyond n: in a common year n = 59 passes 31 and 59,
    // stops at 90, and gives 1 March.
    int month = 1;
    while (n >= days[month]) ++month;
    parts.month = month;
    parts.day = static_cast<int>(n - days[month - 1] + 1);
    return parts;
}

// Checks nothing: month indexes the table directly, so callers must pass a valid date.
std::int64_t DateToTicks(int year, int month, int day) {
    const int* days = DateTime::IsLeapYear(year) ? DAYS_TO_MONTH_366 : DAYS_TO_MONTH_365;
    return (DaysToYear(year) + days[month - 1] + day - 1) * TimeSpan::TicksPerDay;
}

// value units of ticksPerUnit each, rounded to the nearest tick; NaN counts as nothing to add.
__int128 TicksOf(double value, double ticksPerUnit) {
    // Converting NaN to an integer is undefined, so it is caught first; infinities fall to the
    // limits below.
    if (std::isnan(value)) return 0;
    const double ticks = std::round(value * ticksPerUnit);
    // Anything this large is far beyond the calendar either way; keep it finite for the clamp.
    if (ticks > 1e19) return static_cast<__int128>(INT64_MAX) * 2;
    if (ticks < -1e19) return static_cast<__int128>(INT64_MIN) * 2;
    return static_cast<__int128>(ticks);
}

}  // namespace

// The members start as MinValue with an unspecified kind, so rejected ticks also lose the kind
// that was asked for.
DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : m_ticks(0), m_kind(DateTimeKind::UNSPECIFIED) {
    if (ticks < 0 || ticks > MaxTicks) {
        Log::Warning("DateTime: ticks " + std::to_string(ticks) + " are outside the calendar; using MinValue");
        return;
    }
    m_ticks = ticks;
    m_kind = kind;
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind) {
    // Must come before DateToTicks, which uses month as an array index.
    if (!IsValid(year, month, day, hour, minute, second, millisecond)) {
        Log::Warning("DateTime: " + std::to_string(year) + "-" + std::to_string(month) + "-" + std::to_string(day) +
                     " " + std::to_string(hour) + ":" + std::to_string(minute) + ":" + std::to_string(second) + "." +
                     std::to_string(millisecond) + " is not a valid date and time; using MinValue");
        return;
    }
    m_ticks = DateToTicks(year, month, day) + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
              second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
    m_kind = kind;
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

bool DateTime::IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) {
        Log::Warning("DateTime::DaysInMonth: no month " + std::to_string(month) + " in year " + std::to_string(year));
        return 0;
    }
    const int* days = IsLeapYear(year) ? DAYS_TO_MONTH_366 : DAYS_TO_MONTH_365;
    return days[month] - days[month - 1];
}

bool DateTime::IsValid(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
    const int* days = IsLeapYear(year) ? DAYS_TO_MONTH_366 : DAYS_TO_MONTH_365;
    // Reads the table only after the month has been checked above. DaysInMonth would log a warning
    // for a bad month, whereas this test is silent.
    if (day > days[month] - days[month - 1]) return false;
    return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60 && millisecond >= 0 &&
           millisecond < 1000;
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    // The extra 0 selects the unchecked constructor. The product is formed in 128 bits because a
    // large count of seconds times the ticks per second would overflow 64.
    return DateTime(UnixEpochTicks, DateTimeKind::UTC, 0)
        .AddClamped(static_cast<__int128>(seconds) * TimeSpan::TicksPerSecond, "FromUnixSeconds");
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    return DateTime(UnixEpochTicks, DateTimeKind::UTC, 0)
        .AddClamped(static_cast<__int128>(milliseconds) * TimeSpan::TicksPerMillisecond, "FromUnixMilliseconds");
}

// Half a second before 1970 gives -1; subtracting the epoch first and then dividing would truncate
// to 0.
std::int64_t DateTime::ToUnixSeconds() const {
    // Ticks are never negative, so dividing first floors.
    return m_ticks / TimeSpan::TicksPerSecond - UnixEpochTicks / TimeSpan::TicksPerSecond;
}

std::int64_t DateTime::ToUnixMilliseconds() const {
    return m_ticks / TimeSpan::TicksPerMillisecond - UnixEpochTicks / TimeSpan::TicksPerMillisecond;
}

int DateTime::Year() const {
    return PartsOf(m_ticks).year;
}
int DateTime::Month() const {
    return PartsOf(m_ticks).month;
}
int DateTime::Day() const {
    return PartsOf(m_ticks).day;
}
int DateTime::DayOfYear() const {
    return PartsOf(m_ticks).dayOfYear + 1;
}

// Adding 1 maps day 0 to MONDAY, as SUNDAY is 0. For 2000-12-31, (730484 + 1) % 7 = 0, a Sunday.
Engine::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<Engine::DayOfWeek>((m_ticks / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const {
    return DateTime(m_ticks - m_ticks % TimeSpan::TicksPerDay, m_kind, 0);
}

DateTime DateTime::AddClamped(__int128 ticks, const char* what) const {
    // The sum is 128 bits wide so that it cannot wrap before the range checks; the cast back to 64
    // bits is sound only after both.
    const __int128 result = static_cast<__int128>(m_ticks) + ticks;
    if (result < 0) {
        Log::Warning(std::string("DateTime: ") + what + " goes before the first date; using MinValue");
        return DateTime(0, m_kind, 0);
    }
    if (result > MaxTicks) {
        Log::Warning(std::string("DateTime: ") + what + " goes past the last date; using MaxValue");
        return DateTime(MaxTicks, m_kind, 0);
    }
    return DateTime(static_cast<std::int64_t>(result), m_kind, 0);
}

DateTime DateTime::Add(const TimeSpan& span) const {
    return AddClamped(span.Ticks(), "adding a time span");
}
DateTime DateTime::Subtract(const TimeSpan& span) const {
    // Widened before negating, because the lowest 64-bit value has no positive counterpart in 64
    // bits.
    return AddClamped(-static_cast<__int128>(span.Ticks()), "subtracting a time span");
}
DateTime DateTime::AddTicks(std::int64_t ticks) const {
    return AddClamped(ticks, "AddTicks");
}
DateTime DateTime::AddMilliseconds(double value) const {
    return AddClamped(TicksOf(value, TimeSpan::TicksPerMillisecond), "AddMilliseconds");
}
DateTime DateTime::AddSeconds(double value) const {
    return AddClamped(TicksOf(value, TimeSpan::TicksPerSecond), "AddSeconds");
}
DateTime DateTime::AddMinutes(double value) const {
    return AddClamped(TicksOf(value, TimeSpan::TicksPerMinute), "AddMinutes");
}
DateTime DateTime::AddHours(double value) const {
    return AddClamped(TicksOf(value, TimeSpan::TicksPerHour), "AddHours");
}
DateTime DateTime::AddDays(double value) const {
    return AddClamped(TicksOf(value, TimeSpan::TicksPerDay), "AddDays");
}

DateTime DateTime::AddMonths(int months) const {
    const DateParts parts = PartsOf(m_ticks);
    // Numbers months from year 0, so January of year 1 is 12 and December 9999 is 119999. 31
    // January 2023 plus one month is 24277, which splits into year 2023 and remainder 1, February,
    // where the day is cut to 28. The 64-bit type keeps an extreme months value from overflowing.
    const std::int64_t monthIndex = static_cast<std::int64_t>(parts.year) * 12 + (parts.month - 1) + months;
    if (monthIndex < 12) {
        Log::Warning("DateTime: AddMonths goes before the first date; using MinValue");
        return DateTime(0, m_kind, 0);
    }
    if (monthIndex >= 10000 * 12) {
        Log::Warning("DateTime: AddMonths goes past the last date; using MaxValue");
        return DateTime(MaxTicks, m_kind, 0);
    }
    const int year = static_cast<int>(monthIndex / 12);
    const int month = static_cast<int>(monthIndex % 12) + 1;
    const int lastDay = DaysInMonth(year, month);
    const int day = parts.day < lastDay ? parts.day : lastDay;
    // The remainder carries the time of day over unchanged.
    return DateTime(DateToTicks(year, month, day) + m_ticks % TimeSpan::TicksPerDay, m_kind, 0);
}

DateTime DateTime::AddYears(int years) const {
    // Multiplying a very large year count by 12 would overflow int. 120000 months either way
    // leaves the calendar from any starting date, so AddMonths still saturates and warns.
    if (years > 10000 || years < -10000) return AddMonths(years > 0 ? 120000 : -120000);
    return AddMonths(years * 12);
}

DateTime operator+(const DateTime& date, const TimeSpan& span) {
    return date.Add(span);
}
DateTime operator-(const DateTime& date, const TimeSpan& span) {
    return date.Subtract(span);
}
TimeSpan operator-(const DateTime& a, const DateTime& b) {
    // Both operands lie in 0..MaxTicks, so the difference fits in 64 bits; it is negative when a
    // is earlier. Kinds are ignored, so a UTC and a local value are subtracted without conversion.
    return TimeSpan(a.Ticks() - b.Ticks());
}
DateTime& operator+=(DateTime& date, const TimeSpan& span) {
    return date = date.Add(span);
}
DateTime& operator-=(DateTime& date, const TimeSpan& span) {
    return date = date.Subtract(span);
}

}  // namespace Engine

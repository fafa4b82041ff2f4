#pragma once
// A calendar date and time of day in 100-nanosecond ticks since 0001-01-01 00:00:00 (proleptic Gregorian),
// tagged with whether it is UTC, local or unspecified. MinValue (tick 0) is the game's "unset" date.
//
// Nothing here reads a clock: the current date comes from DeviceClock. Comparisons look at the ticks only, so
// a UTC and a local value with equal ticks compare equal whatever their kinds.
#include <compare>
#include <cstdint>

#include "engine/time/TimeSpan.h"

namespace Engine {

enum class DateTimeKind { UNSPECIFIED = 0, UTC = 1, LOCAL = 2 };

enum class DayOfWeek { SUNDAY = 0, MONDAY = 1, TUESDAY = 2, WEDNESDAY = 3, THURSDAY = 4, FRIDAY = 5, SATURDAY = 6 };

class DateTime {
public:
    // 9999-12-31 23:59:59.9999999.
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;
    // 1970-01-01 00:00:00.
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    static const DateTime MinValue;
    static const DateTime MaxValue;

    // MinValue.
    constexpr DateTime() = default;
    // Ticks outside 0..MaxTicks log a warning and give MinValue.
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::UNSPECIFIED);
    // An impossible date or time (month 13, 30 February, hour 24, year 0...) logs a warning and gives MinValue.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::UNSPECIFIED);
    DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind);

    static bool IsLeapYear(int year);
    // 28..31; 0 with a warning for a year outside 1..9999 or a month outside 1..12.
    static int DaysInMonth(int year, int month);
    // Whether the parts name a real moment between MinValue and MaxValue.
    static bool IsValid(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                        int millisecond = 0);
    // The same ticks with another kind (no conversion).
    static DateTime SpecifyKind(const DateTime& value, DateTimeKind kind) { return DateTime(value.m_ticks, kind, 0); }

    // UTC seconds / milliseconds since 1970-01-01; values beyond the calendar saturate with a warning.
    static DateTime FromUnixSeconds(std::int64_t seconds);
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);
    // The ticks read as UTC (the kind is not converted), floored to whole seconds / milliseconds.
    std::int64_t ToUnixSeconds() const;
    std::int64_t ToUnixMilliseconds() const;

    constexpr std::int64_t Ticks() const { return m_ticks; }
    constexpr DateTimeKind Kind() const { return m_kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    constexpr int Hour() const { return static_cast<int>((m_ticks / TimeSpan::TicksPerHour) % 24); }
    constexpr int Minute() const { return static_cast<int>((m_ticks / TimeSpan::TicksPerMinute) % 60); }
    constexpr int Second() const { return static_cast<int>((m_ticks / TimeSpan::TicksPerSecond) % 60); }
    constexpr int Millisecond() const { return static_cast<int>((m_ticks / TimeSpan::TicksPerMillisecond) % 1000); }
    Engine::DayOfWeek DayOfWeek() const;
    // 1..366.
    int DayOfYear() const;
    // Midnight of the same day, same kind.
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return TimeSpan(m_ticks % TimeSpan::TicksPerDay); }

    // Results beyond MinValue..MaxValue saturate there with a warning; the kind is kept. Fractional amounts are
    // rounded to the nearest tick.
    DateTime Add(const TimeSpan& span) const;
    DateTime Subtract(const TimeSpan& span) const;
    DateTime AddTicks(std::int64_t ticks) const;
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    // Calendar months: the day is clamped to the target month's length (31 January + 1 month = 28/29 February).
    DateTime AddMonths(int months) const;
    // As AddMonths(12 * years): 29 February + 1 year = 28 February.
    DateTime AddYears(int years) const;

    constexpr bool operator==(const DateTime& other) const { return m_ticks == other.m_ticks; }
    constexpr std::strong_ordering operator<=>(const DateTime& other) const { return m_ticks <=> other.m_ticks; }

private:
    // Unchecked: for ticks already known to be in range.
    constexpr DateTime(std::int64_t ticks, DateTimeKind kind, int) : m_ticks(ticks), m_kind(kind) {}
    DateTime AddClamped(__int128 ticks, const char* what) const;

    std::int64_t m_ticks = 0;
    DateTimeKind m_kind = DateTimeKind::UNSPECIFIED;
};

inline constexpr DateTime DateTime::MinValue{};
inline constexpr DateTime DateTime::MaxValue{DateTime::MaxTicks, DateTimeKind::UNSPECIFIED, 0};

DateTime operator+(const DateTime& date, const TimeSpan& span);
DateTime operator-(const DateTime& date, const TimeSpan& span);
TimeSpan operator-(const DateTime& a, const DateTime& b);
DateTime& operator+=(DateTime& date, const TimeSpan& span);
DateTime& operator-=(DateTime& date, const TimeSpan& span);

}  // namespace Engine

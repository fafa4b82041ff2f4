/*
 * Checks calendar dates stored as a count of 100 ns ticks from 1 January of year 1, together with
 * a kind label. The tests go from ticks to date parts and back, then through month, year and span
 * arithmetic, and on to Unix time. Equality ignores the kind, so the kind is checked separately
 * wherever it matters. Bad input and results outside the calendar do not throw: they give a
 * boundary value and log a warning, which LogCapture lets the tests observe.
 */
#include "engine/time/DateTime.h"

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;

// Compares down to whole seconds and looks at neither the milliseconds nor the kind. Time parts
// left out are expected to be zero, not skipped.
void ExpectDate(const DateTime& d, int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    EXPECT_EQ(year, d.Year());
    EXPECT_EQ(month, d.Month());
    EXPECT_EQ(day, d.Day());
    EXPECT_EQ(hour, d.Hour());
    EXPECT_EQ(minute, d.Minute());
    EXPECT_EQ(second, d.Second());
}

TEST(DateTime, KnownDatesHaveKnownTicks) {
    EXPECT_EQ(0, DateTime(1, 1, 1).Ticks());
    EXPECT_EQ(630'822'816'000'000'000, DateTime(2000, 1, 1).Ticks());
    // Worked from the line above: 2000 to 2026 is 26 * 365 + 7 leap days = 9,497 days, and noon
    // adds half a day. At 864,000,000,000 ticks a day, that is the difference of
    // 8,205,840,000,000,000.
    EXPECT_EQ(639'028'656'000'000'000, DateTime(2026, 1, 1, 12, 0, 0).Ticks());
    // A millisecond holds 10,000 ticks, so 9,999 more ticks after .999 reach the last
    // representable one.
    EXPECT_EQ(DateTime::MaxTicks, DateTime(9999, 12, 31, 23, 59, 59, 999).Ticks() + 9999);

    EXPECT_EQ(DateTime(), DateTime::MinValue);
    ExpectDate(DateTime::MinValue, 1, 1, 1);
    ExpectDate(DateTime::MaxValue, 9999, 12, 31, 23, 59, 59);
}

TEST(DateTime, PartsOfADate) {
    const DateTime d(2026, 3, 15, 13, 45, 30, 250, DateTimeKind::UTC);
    ExpectDate(d, 2026, 3, 15, 13, 45, 30);
    EXPECT_EQ(250, d.Millisecond());
    EXPECT_EQ(Engine::DayOfWeek::SUNDAY, d.DayOfWeek());
    // 31 days of January + 28 of February + 15 = 74.
    EXPECT_EQ(74, d.DayOfYear());
    EXPECT_EQ(DateTimeKind::UTC, d.Kind());
    EXPECT_EQ(DateTime(2026, 3, 15), d.Date());
    // Needed besides the comparison above, which would pass even if Date() lost the kind.
    EXPECT_EQ(DateTimeKind::UTC, d.Date().Kind());
    EXPECT_EQ(TimeSpan(0, 13, 45, 30, 250), d.TimeOfDay());
    EXPECT_EQ(Engine::DayOfWeek::MONDAY, DateTime::MinValue.DayOfWeek());

    // The last days of leap years and of a 400-year cycle, where the calendar arithmetic has its corners.
    ExpectDate(DateTime(2024, 12, 31).AddHours(23), 2024, 12, 31, 23);
    EXPECT_EQ(366, DateTime(2024, 12, 31).DayOfYear());
    EXPECT_EQ(366, DateTime(2000, 12, 31).DayOfYear());
    // 1900 is divisible by 100 but not by 400, so it has 365 days, unlike 2000.
    EXPECT_EQ(365, DateTime(1900, 12, 31).DayOfYear());
    // This is the last of the 146,097 days in a 400-year cycle. Counted from 0 it is day 146,096,
    // and dividing by centuries of 36,524 days gives 4, although the cycle's centuries are
    // numbered 0 to 3.
    ExpectDate(DateTime(2000, 12, 31).AddDays(1), 2001, 1, 1);
    ExpectDate(DateTime(2100, 2, 28).AddDays(1), 2100, 3, 1);
}

TEST(DateTime, LeapYearsAndMonthLengths) {
    const struct {
        int year;
        bool leap;
    } years[] = {{1900, false}, {2000, true}, {2023, false}, {2024, true}, {2100, false}, {2400, true}};
    for (const auto& y : years) {
        EXPECT_EQ(y.leap, DateTime::IsLeapYear(y.year)) << y.year;
        EXPECT_EQ(y.leap ? 29 : 28, DateTime::DaysInMonth(y.year, 2)) << y.year;
    }
    EXPECT_EQ(30, DateTime::DaysInMonth(2023, 4));
    EXPECT_EQ(31, DateTime::DaysInMonth(2023, 12));
    // The capture starts after the valid calls. Month 13 then has to give 0 days and a warning.
    TestSupport::LogCapture log;
    EXPECT_EQ(0, DateTime::DaysInMonth(2023, 13));
    EXPECT_TRUE(log.Contains("DaysInMonth", Engine::LogLevel::WARNING));
}

TEST(DateTime, AddMonthsClampsToTheEndOfTheMonth) {
    // The day is kept where the target month has it and otherwise becomes that month's last day;
    // the time of day is untouched. Going back 13 months from January 2024 gives month index 0 -
    // 13 = -13, which has to be floored to -2 years and index 11, December 2022. Truncating
    // division would leave a negative month.
    const struct {
        DateTime from;
        int months;
        DateTime to;
    } cases[] = {
        {DateTime(2024, 1, 31), 1, DateTime(2024, 2, 29)},
        {DateTime(2023, 1, 31), 1, DateTime(2023, 2, 28)},
        {DateTime(2024, 3, 31), -1, DateTime(2024, 2, 29)},
        {DateTime(2024, 5, 31), 1, DateTime(2024, 6, 30)},
        {DateTime(2024, 11, 15), 3, DateTime(2025, 2, 15)},
        {DateTime(2024, 1, 15), -13, DateTime(2022, 12, 15)},
        {DateTime(2024, 8, 31, 18, 30, 0), 6, DateTime(2025, 2, 28, 18, 30, 0)},
    };
    for (const auto& c : cases) EXPECT_EQ(c.to, c.from.AddMonths(c.months)) << c.from.Ticks() << " + " << c.months;

    // Years clamp as months do: 29 February becomes the 28th in a common year and stays the 29th
    // when the target is a leap year.
    EXPECT_EQ(DateTime(2025, 2, 28), DateTime(2024, 2, 29).AddYears(1));
    EXPECT_EQ(DateTime(2028, 2, 29), DateTime(2024, 2, 29).AddYears(4));
    EXPECT_EQ(DateTimeKind::LOCAL, DateTime(2024, 1, 31, 0, 0, 0, 0, DateTimeKind::LOCAL).AddMonths(1).Kind());
}

TEST(DateTime, ArithmeticWithSpans) {
    const DateTime start(2024, 2, 28, 22, 0, 0);
    EXPECT_EQ(DateTime(2024, 2, 29, 1, 30, 0), start + TimeSpan(3, 30, 0));
    EXPECT_EQ(DateTime(2024, 2, 28, 21, 59, 59), start - TimeSpan::FromSeconds(1));
    EXPECT_EQ(TimeSpan::FromDays(29), DateTime(2024, 3, 1) - DateTime(2024, 2, 1));
    EXPECT_EQ(TimeSpan::FromDays(-1), DateTime(2024, 2, 1) - DateTime(2024, 2, 2));
    // Fractions are rounded to the tick, not to the millisecond (which would make these 10.2 s).
    DateTime stepped = start;
    // One step is 166,666.67 ticks, rounded to 166,667. After 600 steps the sum is 100,000,200
    // ticks, or 10.00002 s, which is within the tolerance.
    for (int i = 0; i < 600; ++i) stepped = stepped.AddSeconds(1.0 / 60.0);
    EXPECT_NEAR(10.0, (stepped - start).TotalSeconds(), 1e-4);
    EXPECT_EQ(start.AddTicks(1).Ticks(), start.Ticks() + 1);
    EXPECT_EQ(DateTime(2024, 2, 29, 10, 0, 0), start.AddDays(0.5));
    EXPECT_EQ(DateTime(2024, 2, 28, 21, 0, 0), start.AddMinutes(-60));
}

TEST(DateTime, ComparisonsLookAtTicksOnly) {
    const DateTime utc(2026, 1, 1, 0, 0, 0, 0, DateTimeKind::UTC);
    // SpecifyKind only changes the label. It does not convert between zones, so the ticks stay
    // equal and the two dates compare as equal.
    const DateTime local = DateTime::SpecifyKind(utc, DateTimeKind::LOCAL);
    EXPECT_EQ(DateTimeKind::LOCAL, local.Kind());
    EXPECT_TRUE(utc == local);
    EXPECT_TRUE(utc < utc.AddTicks(1));
    EXPECT_TRUE(DateTime::MinValue < utc);
    EXPECT_TRUE(DateTime::MaxValue > utc);
}

TEST(DateTime, UnixSeconds) {
    EXPECT_EQ(DateTime(1970, 1, 1), DateTime::FromUnixSeconds(0));
    EXPECT_EQ(DateTimeKind::UTC, DateTime::FromUnixSeconds(0).Kind());
    EXPECT_EQ(DateTime(2023, 11, 14, 22, 13, 20), DateTime::FromUnixSeconds(1'700'000'000));
    // The 999 ms are dropped, not rounded up to the next second.
    EXPECT_EQ(1'700'000'000, DateTime(2023, 11, 14, 22, 13, 20, 999).ToUnixSeconds());
    // Half a second before 1970 is -0.5 s, which floors to -1; truncation would give 0 and merge
    // it with the first second after the epoch.
    EXPECT_EQ(-1, DateTime(1969, 12, 31, 23, 59, 59, 500).ToUnixSeconds());  // floored, not truncated
    EXPECT_EQ(1'700'000'000'123, DateTime::FromUnixMilliseconds(1'700'000'000'123).ToUnixMilliseconds());
}

TEST(DateTime, InvalidInputsWarnAndGiveMinValue) {
    // Each row breaks a single field, so a failure points to the check for that field.
    const struct {
        int year, month, day, hour, minute, second, millisecond;
    } cases[] = {{2023, 2, 29, 0, 0, 0, 0}, {2024, 13, 1, 0, 0, 0, 0},   {2024, 0, 1, 0, 0, 0, 0},
                 {2024, 4, 31, 0, 0, 0, 0}, {2024, 1, 1, 24, 0, 0, 0},   {2024, 1, 1, 0, 60, 0, 0},
                 {2024, 1, 1, 0, 0, -1, 0}, {2024, 1, 1, 0, 0, 0, 1000}, {0, 1, 1, 0, 0, 0, 0},
                 {10000, 1, 1, 0, 0, 0, 0}};
    for (const auto& c : cases) {
        // A fresh capture for each row keeps one row's warning from satisfying the check of
        // another.
        TestSupport::LogCapture log;
        EXPECT_FALSE(DateTime::IsValid(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond));
        const DateTime d(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond, DateTimeKind::UTC);
        EXPECT_EQ(DateTime::MinValue, d);
        // The requested UTC kind is dropped along with the bad fields, so the result equals a
        // default MinValue in kind too.
        EXPECT_EQ(DateTimeKind::UNSPECIFIED, d.Kind());
        EXPECT_TRUE(log.Contains("not a valid date", Engine::LogLevel::WARNING));
    }
    TestSupport::LogCapture log;
    EXPECT_EQ(DateTime::MinValue, DateTime(-5));
    EXPECT_EQ(DateTime::MinValue, DateTime(DateTime::MaxTicks + 1));
    // Exactly one warning for each of the two tick counts, one below 0 and one above MaxTicks.
    EXPECT_EQ(2, log.Count(Engine::LogLevel::WARNING));
}

TEST(DateTime, ArithmeticPastTheCalendarSaturatesWithAWarning) {
    TestSupport::LogCapture log;
    EXPECT_EQ(DateTime::MaxValue, DateTime::MaxValue.AddDays(1));
    // December 9999 plus one month would be year 10000, so the result is MaxValue and not a date
    // clamped within December.
    EXPECT_EQ(DateTime::MaxValue, DateTime(9999, 12, 1).AddMonths(1));
    EXPECT_EQ(DateTime::MinValue, DateTime::MinValue.AddSeconds(-1));
    EXPECT_EQ(DateTime::MinValue, DateTime(1, 5, 1).AddYears(-1));
    EXPECT_EQ(DateTime::MaxValue, DateTime(2000, 1, 1) + TimeSpan::MaxValue);
    // Five operations, five warnings: saturating is reported once per call and never silent.
    EXPECT_EQ(5, log.Count(Engine::LogLevel::WARNING));
}

}  // namespace

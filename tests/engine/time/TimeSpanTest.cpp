/*
 * Checks the time-span type from four sides: its parts and totals, the rounding of its factories,
 * its arithmetic, and its behaviour at the ends of its range. Expected values are mostly built
 * from the type's own tick constants or from other spans, so the cases compare exact tick counts
 * and not decimals. Results out of range are expected to clamp and to log a warning, which the
 * last test counts through a log capture.
 */
#include "engine/time/TimeSpan.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/LogCapture.h"

namespace {

using Engine::TimeSpan;

TEST(TimeSpan, ComponentsAndTotals) {
    const TimeSpan span(1, 2, 3, 4, 5);
    EXPECT_EQ(1, span.Days());
    EXPECT_EQ(2, span.Hours());
    EXPECT_EQ(3, span.Minutes());
    EXPECT_EQ(4, span.Seconds());
    EXPECT_EQ(5, span.Milliseconds());
    const double seconds = 86400.0 + 2 * 3600.0 + 3 * 60.0 + 4.005;
    EXPECT_DOUBLE_EQ(seconds, span.TotalSeconds());
    EXPECT_DOUBLE_EQ(seconds * 1000.0, span.TotalMilliseconds());
    EXPECT_DOUBLE_EQ(seconds / 60.0, span.TotalMinutes());
    EXPECT_DOUBLE_EQ(seconds / 3600.0, span.TotalHours());
    EXPECT_DOUBLE_EQ(seconds / 86400.0, span.TotalDays());

    // Negative spans keep the sign on every part; components may overflow into the next unit.
    const TimeSpan back(0, -90, 0);
    // Ninety minutes back splits toward zero, into -1 hour and -30 minutes, not into -2 hours and
    // +30 minutes.
    EXPECT_EQ(-1, back.Hours());
    EXPECT_EQ(-30, back.Minutes());
    EXPECT_EQ(TimeSpan(1, 30, 0), back.Duration());
    EXPECT_EQ(TimeSpan(2, 0, 0), TimeSpan(0, 120, 0));
    EXPECT_EQ(TimeSpan(0, 0, 0, -1), -TimeSpan::FromSeconds(1));
}

TEST(TimeSpan, FractionalFactoriesRoundToWholeMilliseconds) {
    const struct {
        TimeSpan span;
        std::int64_t ticks;
    } cases[] = {
        {TimeSpan::FromDays(1), TimeSpan::TicksPerDay},
        {TimeSpan::FromHours(1.5), 90 * TimeSpan::TicksPerMinute},
        {TimeSpan::FromMinutes(0.25), 15 * TimeSpan::TicksPerSecond},
        {TimeSpan::FromSeconds(1.5), 1500 * TimeSpan::TicksPerMillisecond},
        {TimeSpan::FromSeconds(0.0005), 1 * TimeSpan::TicksPerMillisecond},  // halves away from zero
        {TimeSpan::FromSeconds(0.0004), 0},
        {TimeSpan::FromMilliseconds(-1.5), -2 * TimeSpan::TicksPerMillisecond},
        {TimeSpan::FromMilliseconds(2.4), 2 * TimeSpan::TicksPerMillisecond},
        {TimeSpan::FromTicks(7), 7},
    };
    // Ticks are compared as integers, so FromTicks(7) also shows that a raw tick count skips the
    // rounding to milliseconds.
    for (const auto& c : cases) EXPECT_EQ(c.ticks, c.span.Ticks());
}

TEST(TimeSpan, OrderingAndArithmetic) {
    EXPECT_LT(TimeSpan::FromSeconds(1), TimeSpan::FromSeconds(2));
    EXPECT_GT(TimeSpan::Zero, TimeSpan::FromTicks(-1));
    EXPECT_EQ(TimeSpan::FromSeconds(3), TimeSpan::FromSeconds(1) + TimeSpan::FromSeconds(2));
    EXPECT_EQ(TimeSpan::FromSeconds(-1), TimeSpan::FromSeconds(1) - TimeSpan::FromSeconds(2));
    TimeSpan total;
    total += TimeSpan::FromMinutes(1);
    total -= TimeSpan::FromSeconds(30);
    EXPECT_EQ(TimeSpan::FromSeconds(30), total);
}

TEST(TimeSpan, OutOfRangeResultsSaturateWithAWarning) {
    // The capture must exist before the first clamped result, or the count at the end comes up
    // short.
    TestSupport::LogCapture log;
    EXPECT_EQ(TimeSpan::MaxValue, TimeSpan::MaxValue + TimeSpan::FromTicks(1));
    EXPECT_EQ(TimeSpan::MinValue, TimeSpan::MinValue - TimeSpan::FromTicks(1));
    // A 64-bit minimum has no positive counterpart, so negating it, and taking its duration below,
    // must clamp.
    EXPECT_EQ(TimeSpan::MaxValue, -TimeSpan::MinValue);
    EXPECT_EQ(TimeSpan::MaxValue, TimeSpan::MinValue.Duration());
    EXPECT_EQ(TimeSpan::MaxValue, TimeSpan::FromDays(1e20));
    EXPECT_EQ(TimeSpan::MinValue, TimeSpan::FromSeconds(-INFINITY));
    EXPECT_EQ(TimeSpan::Zero, TimeSpan::FromSeconds(NAN));
    EXPECT_EQ(TimeSpan::MaxValue, TimeSpan(2'000'000'000, 0, 0, 0));
    // One warning for each of the eight checks above, including the NaN one, which gives zero and
    // not a bound.
    EXPECT_EQ(8, log.Count(Engine::LogLevel::WARNING));
}

}  // namespace

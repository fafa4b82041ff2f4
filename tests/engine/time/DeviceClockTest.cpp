/*
 * Checks the device clock that supplies wall time, using the headless version that moves only when
 * told to. UTC is the time that advances and jumps; local time is derived from it through the zone
 * offset. DeviceClock::Current() gives the installed clock, or a process-wide headless one when
 * none is installed. That fallback outlives single tests, so it has to be reset before its time
 * can be relied on.
 */
#include "engine/time/DeviceClock.h"

#include <gtest/gtest.h>

#include "engine/time/HeadlessDeviceClock.h"
#include "tests/support/LogCapture.h"

namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::DeviceClock;
using Engine::HeadlessDeviceClock;
using Engine::TimeSpan;

TEST(HeadlessDeviceClock, StartsAtItsOriginAndAdvancesExactlyWithTheFrames) {
    HeadlessDeviceClock clock;
    EXPECT_EQ(DateTime(2026, 1, 1, 12, 0, 0), clock.UtcNow());
    EXPECT_EQ(DateTimeKind::UTC, clock.UtcNow().Kind());
    EXPECT_EQ(clock.UtcNow(), clock.LocalNow());
    EXPECT_EQ(DateTimeKind::LOCAL, clock.LocalNow().Kind());

    // Adding each frame to a date would round 1/60 s to 166,667 ticks and end 200 ticks late after
    // 600 frames. The exact comparison below therefore requires the clock to keep the fraction
    // between frames.
    for (int i = 0; i < 600; ++i) clock.Advance(1.0 / 60.0);
    EXPECT_EQ(DateTime(2026, 1, 1, 12, 0, 10), clock.UtcNow());  // to the tick

    TestSupport::LogCapture log;
    clock.Advance(-1.0);
    // A negative step leaves the time where it was.
    EXPECT_EQ(DateTime(2026, 1, 1, 12, 0, 10), clock.UtcNow());
    EXPECT_TRUE(log.Contains("cannot advance", Engine::LogLevel::WARNING));
}

TEST(HeadlessDeviceClock, JumpsAndCrossesMidnight) {
    HeadlessDeviceClock clock;
    clock.SetUtcNow(DateTime(2026, 2, 28, 23, 59, 59));
    EXPECT_EQ(DateTimeKind::UTC, clock.UtcNow().Kind());
    clock.Advance(1.5);
    EXPECT_EQ(DateTime(2026, 3, 1, 0, 0, 0, 500), clock.UtcNow());
    EXPECT_EQ(DateTime(2026, 3, 1), clock.UtcNow().Date());

    clock.SetUtcNow(DateTime(2030, 6, 1));
    EXPECT_EQ(DateTime(2030, 6, 1), clock.UtcNow());  // a jump forgets the time advanced before it
}

TEST(HeadlessDeviceClock, LocalTimeFollowsTheZoneOffset) {
    HeadlessDeviceClock clock(DateTime(2026, 1, 1, 23, 0, 0, 0, DateTimeKind::UTC), TimeSpan(2, 0, 0));
    EXPECT_EQ(TimeSpan(2, 0, 0), clock.TimeZoneOffset());
    EXPECT_EQ(DateTime(2026, 1, 2, 1, 0, 0), clock.LocalNow());  // already tomorrow locally
    EXPECT_EQ(DateTime(2026, 1, 1, 23, 0, 0), clock.UtcNow());

    // Both parts carry the minus sign: 23:00 less 5 h 30 min is 17:30 on the same day.
    clock.SetTimeZoneOffset(TimeSpan(-5, -30, 0));
    EXPECT_EQ(DateTime(2026, 1, 1, 17, 30, 0), clock.LocalNow());
    EXPECT_EQ(DateTime(2026, 1, 1, 23, 0, 0), clock.ToUniversalTime(clock.LocalNow()));
    EXPECT_EQ(DateTimeKind::UTC, clock.ToUniversalTime(clock.LocalNow()).Kind());

    // A local date given to SetUtcNow is read in the clock's zone.
    clock.SetUtcNow(DateTime(2026, 7, 1, 0, 0, 0, 0, DateTimeKind::LOCAL));
    // Local midnight at an offset of -5:30 is 05:30 UTC.
    EXPECT_EQ(DateTime(2026, 7, 1, 5, 30, 0), clock.UtcNow());
    EXPECT_EQ(DateTime(2026, 7, 1), clock.LocalNow());
}

TEST(DeviceClock, CurrentFallsBackToTheProcessHeadlessClock) {
    // Clears any clock or advanced time left by earlier code in this process.
    DeviceClock::ResetForNewRuntime();
    EXPECT_EQ(&DeviceClock::ProcessHeadless(), &DeviceClock::Current());
    // Leaves a mark of one minute on the fallback, which is looked for after the other clock has
    // gone.
    DeviceClock::ProcessHeadless().Advance(60.0);
    {
        HeadlessDeviceClock mine(DateTime(2030, 1, 1, 0, 0, 0, 0, DateTimeKind::UTC));
        // Only the address is handed over. Destroying the clock at the end of the scope has to
        // uninstall it, or Current() would refer to a dead object.
        DeviceClock::SetCurrent(&mine);
        EXPECT_EQ(DateTime(2030, 1, 1), DeviceClock::Current().UtcNow());
    }
    // The installed clock is gone: the fallback serves again, and a new runtime finds it back at its origin.
    EXPECT_EQ(&DeviceClock::ProcessHeadless(), &DeviceClock::Current());
    // 12:01 shows that the fallback kept its own time while the other clock was installed.
    EXPECT_EQ(DateTime(2026, 1, 1, 12, 1, 0), DeviceClock::Current().UtcNow());
    DeviceClock::ResetForNewRuntime();
    EXPECT_EQ(HeadlessDeviceClock::DefaultOrigin(), DeviceClock::Current().UtcNow());
}

}  // namespace

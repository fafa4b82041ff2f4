#pragma once
// A device clock driven by the frame loop: it starts at a settable UTC origin and moves only when told, so a
// headless run that steps 10 s of frames has seen exactly 10 s pass, with no sleeping and no wall clock.
#include "engine/time/DeviceClock.h"

namespace Engine {

class HeadlessDeviceClock final : public DeviceClock {
public:
    // 2026-01-01 12:00:00 UTC.
    static DateTime DefaultOrigin();

    HeadlessDeviceClock();
    explicit HeadlessDeviceClock(const DateTime& utcOrigin, TimeSpan timeZoneOffset = TimeSpan::Zero);

    DateTime UtcNow() const override;
    TimeSpan TimeZoneOffset() const override { return m_timeZoneOffset; }

    // Moves the clock on by seconds (the runtime calls this with each raw frame time). Fractions of a tick are
    // carried, so sixtieths of a second add up exactly. Negative or NaN amounts are refused with a warning.
    void Advance(double seconds);
    // Jumps to now (midnight, another date...). A LOCAL date is read in the clock's time zone.
    void SetUtcNow(const DateTime& now);
    void SetTimeZoneOffset(const TimeSpan& offset) { m_timeZoneOffset = offset; }
    // Back to the default origin and a zero offset.
    void Reset();

private:
    DateTime m_origin;
    std::int64_t m_elapsedTicks = 0;
    double m_fractionTicks = 0.0;
    TimeSpan m_timeZoneOffset;
};

}  // namespace Engine

/*
 * Stores the date as an origin plus whole elapsed ticks plus a fraction of a tick; Advance adds to
 * the elapsed part and UtcNow sums the three on request. Setting a new date or resetting replaces
 * the origin and must clear both counters, or the old elapsed time would be added to it.
 */
#include "engine/time/HeadlessDeviceClock.h"

#include <cmath>
#include <string>

#include "engine/platform/Log.h"

namespace Engine {

DateTime HeadlessDeviceClock::DefaultOrigin() {
    return DateTime(2026, 1, 1, 12, 0, 0, 0, DateTimeKind::UTC);
}

HeadlessDeviceClock::HeadlessDeviceClock() : m_origin(DefaultOrigin()) {}

HeadlessDeviceClock::HeadlessDeviceClock(const DateTime& utcOrigin, TimeSpan timeZoneOffset)
    : m_origin(DateTime::SpecifyKind(utcOrigin, DateTimeKind::UTC)), m_timeZoneOffset(timeZoneOffset) {}

DateTime HeadlessDeviceClock::UtcNow() const {
    return m_origin.AddTicks(m_elapsedTicks + static_cast<std::int64_t>(std::llround(m_fractionTicks)));
}

void HeadlessDeviceClock::Advance(double seconds) {
    if (!(seconds >= 0.0) || std::isinf(seconds)) {
        Log::Warning("HeadlessDeviceClock: cannot advance by " + std::to_string(seconds) + " s; ignored");
        return;
    }
    // A sixtieth of a second is 166,666.67 ticks: 166,666 are counted and 0.67 is carried, so
    // after three calls the total is 500,000 ticks, give or take rounding that UtcNow absorbs.
    const double total = seconds * static_cast<double>(TimeSpan::TicksPerSecond) + m_fractionTicks;
    const double whole = std::floor(total);
    m_fractionTicks = total - whole;
    // Past the last date the clock stays there (UtcNow clamps with a warning).
    if (whole > static_cast<double>(DateTime::MaxTicks - m_elapsedTicks)) {
        m_elapsedTicks = DateTime::MaxTicks;
    } else {
        m_elapsedTicks += static_cast<std::int64_t>(whole);
    }
}

void HeadlessDeviceClock::SetUtcNow(const DateTime& now) {
    // An unspecified date is tagged UTC first; otherwise ToUniversalTime would subtract the zone
    // offset from it.
    m_origin = ToUniversalTime(now.Kind() == DateTimeKind::LOCAL ? now : DateTime::SpecifyKind(now, DateTimeKind::UTC));
    m_elapsedTicks = 0;
    m_fractionTicks = 0.0;
}

void HeadlessDeviceClock::Reset() {
    m_origin = DefaultOrigin();
    m_elapsedTicks = 0;
    m_fractionTicks = 0.0;
    m_timeZoneOffset = TimeSpan::Zero;
}

}  // namespace Engine

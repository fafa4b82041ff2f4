/*
 * Reads the operating system's clock and zone and turns them into engine dates and spans. The
 * helpers take a time point instead of reading the clock themselves, which lets LocalNow pass one
 * reading to both.
 */
#include "engine/time/SystemDeviceClock.h"

#include <chrono>
#include <ctime>

namespace Engine {

namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

DateTime UtcAt(std::chrono::system_clock::time_point now) {
    // Counts 100 ns ticks since the Unix epoch, the unit DateTime uses.
    const std::int64_t sinceEpoch = std::chrono::duration_cast<Ticks>(now.time_since_epoch()).count();
    return DateTime(DateTime::UnixEpochTicks + sinceEpoch, DateTimeKind::UTC);
}

TimeSpan OffsetAt(std::chrono::system_clock::time_point now) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return TimeSpan::Zero;
    // tm_gmtoff is in seconds east of UTC and includes daylight saving: UTC+2 gives 7200, or
    // 72,000,000,000 ticks.
    return TimeSpan(static_cast<std::int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond);
}

}  // namespace

DateTime SystemDeviceClock::UtcNow() const {
    return UtcAt(std::chrono::system_clock::now());
}

TimeSpan SystemDeviceClock::TimeZoneOffset() const {
    return OffsetAt(std::chrono::system_clock::now());
}

DateTime SystemDeviceClock::LocalNow() const {
    const auto now = std::chrono::system_clock::now();
    return DateTime::SpecifyKind(UtcAt(now) + OffsetAt(now), DateTimeKind::LOCAL);
}

}  // namespace Engine

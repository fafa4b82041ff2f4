#pragma once
// The one seam through which the game learns the calendar date and time of the device.
//
// Nothing else reads the system clock. A headless runtime installs a HeadlessDeviceClock that advances with
// the frames it runs (and that tests jump to midnight or another date); the window host installs a
// SystemDeviceClock. Durations that must not follow the wall clock are measured on the frame clock's
// realtimeSinceStartup instead.
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

namespace Engine {

class HeadlessDeviceClock;

class DeviceClock {
public:
    DeviceClock() = default;
    // A clock destroyed while current stops being current.
    virtual ~DeviceClock();
    DeviceClock(const DeviceClock&) = delete;
    DeviceClock& operator=(const DeviceClock&) = delete;

    // Now, as UTC (kind UTC).
    virtual DateTime UtcNow() const = 0;
    // The device's offset from UTC now (local = UTC + offset).
    virtual TimeSpan TimeZoneOffset() const = 0;
    // Now on the device's local wall clock (kind LOCAL).
    virtual DateTime LocalNow() const;

    // A UTC or unspecified date as local time (kind LOCAL); a LOCAL date is returned as it is.
    DateTime ToLocalTime(const DateTime& date) const;
    // A local or unspecified date as UTC (kind UTC); a UTC date is returned as it is.
    DateTime ToUniversalTime(const DateTime& date) const;

    // The clock in use: the one set, or else the process-wide headless clock.
    static DeviceClock& Current();
    // Installs a clock (not owned; null returns to the process-wide headless clock).
    static void SetCurrent(DeviceClock* clock);
    // The process-wide headless clock that Current() falls back to.
    static HeadlessDeviceClock& ProcessHeadless();
    // For the runtime's shutdown: uninstalls any clock and puts the process-wide headless clock back to its
    // default origin and zone, so the next runtime sees the same dates as the first.
    static void ResetForNewRuntime();
};

}  // namespace Engine

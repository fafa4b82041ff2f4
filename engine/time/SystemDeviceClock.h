#pragma once
// The device clock of a real device: the operating system's calendar clock and local time zone. The window
// host installs it; it is the only code in the game that reads the system clock.
#include "engine/time/DeviceClock.h"

namespace Engine {

class SystemDeviceClock final : public DeviceClock {
public:
    DateTime UtcNow() const override;
    TimeSpan TimeZoneOffset() const override;
    // Reads the clock once, so the date and the zone offset belong to the same instant.
    DateTime LocalNow() const override;
};

}  // namespace Engine

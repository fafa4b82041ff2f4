/*
 * Keeps one process-wide pointer to the clock in use and converts dates between UTC and local
 * time. Current() never yields null: with nothing installed it hands out the function-local
 * headless clock. The conversions rely on the kind tag, so a date already converted is not shifted
 * twice.
 */
#include "engine/time/DeviceClock.h"

#include "engine/time/HeadlessDeviceClock.h"

namespace Engine {

namespace {

DeviceClock* g_current = nullptr;

}  // namespace

DeviceClock::~DeviceClock() {
    // Destroying a clock that has already been replaced leaves its replacement installed.
    if (g_current == this) g_current = nullptr;
}

DateTime DeviceClock::LocalNow() const {
    return ToLocalTime(UtcNow());
}

DateTime DeviceClock::ToLocalTime(const DateTime& date) const {
    if (date.Kind() == DateTimeKind::LOCAL) return date;
    // With an offset of +2 h, 23:30 UTC becomes 01:30 LOCAL on the next day.
    return DateTime::SpecifyKind(date + TimeZoneOffset(), DateTimeKind::LOCAL);
}

DateTime DeviceClock::ToUniversalTime(const DateTime& date) const {
    if (date.Kind() == DateTimeKind::UTC) return date;
    return DateTime::SpecifyKind(date - TimeZoneOffset(), DateTimeKind::UTC);
}

DeviceClock& DeviceClock::Current() {
    return g_current ? *g_current : ProcessHeadless();
}

void DeviceClock::SetCurrent(DeviceClock* clock) {
    g_current = clock;
}

HeadlessDeviceClock& DeviceClock::ProcessHeadless() {
    static HeadlessDeviceClock clock;
    return clock;
}

void DeviceClock::ResetForNewRuntime() {
    g_current = nullptr;
    ProcessHeadless().Reset();
}

}  // namespace Engine

/*
 * Forwards static calls to whichever FrameClock is active at that moment. No pointer is kept here,
 * so a read made after the active clock changes sees the new one. Getters fall back silently,
 * while setters go through ClockFor, which logs; checking of the values themselves is left to
 * FrameClock.
 */
#include "engine/time/Time.h"

#include <string>

#include "engine/platform/Log.h"
#include "engine/time/FrameClock.h"

namespace Engine {

namespace {

// what is the setter's name, used in the warning. The result may be null, so callers test it
// before use.
FrameClock* ClockFor(const char* what) {
    FrameClock* clock = FrameClock::Active();
    if (!clock) Log::Warning(std::string("Time::") + what + " with no running frame clock; ignored");
    return clock;
}

}  // namespace

// Inside a fixed step this is the fixed time, because FrameClock switches the value.
float Time::time() {
    return FrameClock::Active() ? FrameClock::Active()->time() : 0.0f;
}
float Time::deltaTime() {
    return FrameClock::Active() ? FrameClock::Active()->deltaTime() : 0.0f;
}
float Time::unscaledTime() {
    return FrameClock::Active() ? FrameClock::Active()->unscaledTime() : 0.0f;
}
float Time::unscaledDeltaTime() {
    return FrameClock::Active() ? FrameClock::Active()->unscaledDeltaTime() : 0.0f;
}
// Without a clock this reads 0, the same as a paused game, and not the default scale of 1.
float Time::timeScale() {
    return FrameClock::Active() ? FrameClock::Active()->timeScale() : 0.0f;
}
float Time::fixedDeltaTime() {
    return FrameClock::Active() ? FrameClock::Active()->fixedDeltaTime() : 0.0f;
}
float Time::fixedTime() {
    return FrameClock::Active() ? FrameClock::Active()->fixedTime() : 0.0f;
}
bool Time::inFixedStep() {
    return FrameClock::Active() ? FrameClock::Active()->inFixedStep() : false;
}
float Time::maximumDeltaTime() {
    return FrameClock::Active() ? FrameClock::Active()->maximumDeltaTime() : 0.0f;
}
double Time::timeAsDouble() {
    return FrameClock::Active() ? FrameClock::Active()->timeAsDouble() : 0.0;
}

double Time::realtimeSinceStartup() {
    return FrameClock::Active() ? FrameClock::Active()->realtimeSinceStartup() : 0.0;
}
std::int64_t Time::frameCount() {
    return FrameClock::Active() ? FrameClock::Active()->frameCount() : 0;
}
// The fallback of 0 differs from the -1 that a running clock reports for the host default.
int Time::targetFrameRate() {
    return FrameClock::Active() ? FrameClock::Active()->targetFrameRate() : 0;
}

void Time::SetTimeScale(float scale) {
    if (FrameClock* clock = ClockFor("SetTimeScale")) clock->SetTimeScale(scale);
}

void Time::SetFixedDeltaTime(float seconds) {
    if (FrameClock* clock = ClockFor("SetFixedDeltaTime")) clock->SetFixedDeltaTime(seconds);
}

void Time::SetTargetFrameRate(int framesPerSecond) {
    if (FrameClock* clock = ClockFor("SetTargetFrameRate")) clock->SetTargetFrameRate(framesPerSecond);
}

}  // namespace Engine

/*
 * Turns raw frame times into scaled, unscaled and fixed-step time. BeginFrame clamps and scales
 * the raw time and adds it to an accumulator; NextFixedStep then pays that out one fixed step at a
 * time, and what is left carries into the next frame. While m_inFixedStep is set, the time and
 * delta readers show fixed values, so the runtime must call NextFixedStep until it returns false,
 * or call EndFrame, before code that expects frame values.
 */
#include "engine/time/FrameClock.h"

#include <cmath>
#include <string>

#include "engine/platform/Log.h"

namespace Engine {

namespace {

FrameClock* g_active = nullptr;

// Frame times are summed in double; this absorbs the rounding of sixtieths adding up to whole fixed steps.
constexpr double STEP_TOLERANCE = 1e-9;

}  // namespace

FrameClock::~FrameClock() {
    if (g_active == this) g_active = nullptr;
}

FrameClock* FrameClock::Active() {
    return g_active;
}

void FrameClock::SetActive(FrameClock* clock) {
    g_active = clock;
}

float FrameClock::deltaTime() const {
    return m_inFixedStep ? m_fixedDeltaTime : static_cast<float>(m_deltaTime);
}

void FrameClock::SetTimeScale(float scale) {
    // Written as !(scale >= 0) so that NaN is caught too, since every comparison with NaN is
    // false. A new scale shows in deltaTime from the next BeginFrame.
    if (!(scale >= 0.0f) || std::isinf(scale)) {
        Log::Warning("FrameClock: time scale " + std::to_string(scale) + " is not allowed; using 0");
        scale = 0.0f;
    }
    m_timeScale = scale;
}

void FrameClock::SetFixedDeltaTime(float seconds) {
    if (!(seconds > 0.0f) || std::isinf(seconds)) {
        Log::Warning("FrameClock: fixed delta time " + std::to_string(seconds) + " must be positive; keeping " +
                     std::to_string(m_fixedDeltaTime));
        return;
    }
    m_fixedDeltaTime = seconds;
}

void FrameClock::SetMaximumDeltaTime(float seconds) {
    if (!(seconds > 0.0f) || std::isinf(seconds)) {
        Log::Warning("FrameClock: maximum delta time " + std::to_string(seconds) + " must be positive; keeping " +
                     std::to_string(m_maximumDeltaTime));
        return;
    }
    m_maximumDeltaTime = seconds;
}

int FrameClock::maxFixedStepsPerFrame() const {
    // With the defaults, 10 * 0.3333333 / 0.02 is about 166.7, so the automatic cap is 167 steps.
    // Subtracting the tolerance stops rounding noise just above a whole number from adding a step.
    const double needed = std::ceil(static_cast<double>(FAST_FORWARD_TIME_SCALE) * m_maximumDeltaTime /
                                        static_cast<double>(m_fixedDeltaTime) -
                                    STEP_TOLERANCE);
    // The limit of 1,000,000 is applied before the cast, so a tiny fixed step cannot overflow int.
    const int automatic = needed < 1.0 ? 1 : (needed > 1e6 ? 1'000'000 : static_cast<int>(needed));
    return m_maxFixedStepsSetting > automatic ? m_maxFixedStepsSetting : automatic;
}

void FrameClock::SetMaxFixedStepsPerFrame(int steps) {
    // The request is stored even when it is below the automatic cap, so it can take effect later
    // if a longer fixed step or a smaller maximum delta lowers that cap.
    m_maxFixedStepsSetting = steps > 0 ? steps : 0;
    if (steps > 0 && steps < maxFixedStepsPerFrame()) {
        Log::Warning("FrameClock: " + std::to_string(steps) + " fixed steps per frame would let physics fall behind " +
                     "at a fast-forward time scale; using " + std::to_string(maxFixedStepsPerFrame()));
    }
}

void FrameClock::SetTargetFrameRate(int framesPerSecond) {
    m_targetFrameRate = framesPerSecond > 0 ? framesPerSecond : -1;
}

void FrameClock::BeginFrame(double rawDeltaSeconds) {
    if (!(rawDeltaSeconds >= 0.0) || std::isinf(rawDeltaSeconds)) {
        Log::Warning("FrameClock: frame time " + std::to_string(rawDeltaSeconds) + " is not allowed; using 0");
        rawDeltaSeconds = 0.0;
    }
    m_inFixedStep = false;
    m_fixedStepsThisFrame = 0;
    ++m_frameCount;

    m_realtime += rawDeltaSeconds;
    // A raw 0.5 s at time scale 2 adds 0.5 to real time, is clamped to 0.3333333 unscaled and
    // becomes 0.6666666 scaled. That owes 33 steps of 0.02 and leaves about 0.0067 in the
    // accumulator.
    m_unscaledDeltaTime = rawDeltaSeconds < m_maximumDeltaTime ? rawDeltaSeconds : m_maximumDeltaTime;
    m_unscaledTime += m_unscaledDeltaTime;
    m_deltaTime = m_unscaledDeltaTime * m_timeScale;
    m_time += m_deltaTime;
    m_fixedAccumulator += m_deltaTime;
}

bool FrameClock::NextFixedStep() {
    // Cleared first, so both false returns leave the frame's own values showing.
    m_inFixedStep = false;
    const double step = m_fixedDeltaTime;
    if (m_fixedAccumulator + STEP_TOLERANCE < step) return false;
    if (m_fixedStepsThisFrame >= maxFixedStepsPerFrame()) {
        // Keep only the part of a step, so the phase of later steps is unchanged.
        const double dropped = m_fixedAccumulator - std::fmod(m_fixedAccumulator, step);
        m_fixedAccumulator -= dropped;
        Log::Debug("FrameClock: fixed-step cap reached; dropped " + std::to_string(dropped) + " s of physics time");
        return false;
    }
    m_fixedAccumulator -= step;
    // The tolerance lets a step run when the accumulator is up to 1e-9 short, which would
    // otherwise leave a tiny negative remainder.
    if (m_fixedAccumulator < 0.0) m_fixedAccumulator = 0.0;
    m_fixedTime += step;
    ++m_fixedStepsThisFrame;
    m_inFixedStep = true;
    return true;
}

void FrameClock::EndFrame() {
    m_inFixedStep = false;
}

}  // namespace Engine

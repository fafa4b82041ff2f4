#pragma once
// The frame clock of one runtime: scaled and unscaled frame time, the fixed physics step and the monotonic
// clock. The runtime drives it; game code reads it through Time (or FrameClock::Active()).
//
// One frame, as the runtime runs it:
//     clock.BeginFrame(rawSeconds);                 // clamp, scale, advance the counters
//     while (clock.NextFixedStep()) { ...physics step and FixedUpdate... }
//     ...Update, routines, LateUpdate...
//     clock.EndFrame();
//
// The raw frame time is first clamped to maximumDeltaTime (a long stall does not become one huge step), then
// multiplied by the time scale. realtimeSinceStartup follows the raw frame time, unclamped and unscaled.
// Fixed steps consume scaled time: as many steps of fixedDeltaTime run as the scaled time owes, up to
// maxFixedStepsPerFrame; whatever is still owed past that cap is dropped, so a slow frame never snowballs.
// The cap is never below what a time scale of 10 needs at the largest frame time, so a fast-forwarded match
// keeps physics in step.
#include <cstdint>

namespace Engine {

class FrameClock {
public:
    static constexpr float DEFAULT_FIXED_DELTA_TIME = 0.02f;
    static constexpr float DEFAULT_MAXIMUM_DELTA_TIME = 0.3333333f;
    // The fastest time scale the fixed-step cap is sized for.
    static constexpr float FAST_FORWARD_TIME_SCALE = 10.0f;

    FrameClock() = default;
    ~FrameClock();
    FrameClock(const FrameClock&) = delete;
    FrameClock& operator=(const FrameClock&) = delete;

    // The clock game code reads through Time; null when no runtime is running. A clock that is destroyed while
    // active clears the slot.
    static FrameClock* Active();
    static void SetActive(FrameClock* clock);

    // Scaled time since the clock started; during a fixed step, the fixed time.
    float time() const { return static_cast<float>(timeAsDouble()); }
    double timeAsDouble() const { return m_inFixedStep ? m_fixedTime : m_time; }
    // The scaled length of this frame; during a fixed step, fixedDeltaTime.
    float deltaTime() const;
    float unscaledTime() const { return static_cast<float>(m_unscaledTime); }
    double unscaledTimeAsDouble() const { return m_unscaledTime; }
    // This frame's length after the maximumDeltaTime clamp, before the time scale.
    float unscaledDeltaTime() const { return static_cast<float>(m_unscaledDeltaTime); }
    // Seconds since start-up on the monotonic clock: the sum of the raw frame times.
    double realtimeSinceStartup() const { return m_realtime; }
    // Frames begun so far (1 during the first frame).
    std::int64_t frameCount() const { return m_frameCount; }

    float timeScale() const { return m_timeScale; }
    // 0 pauses scaled time and physics; negative or NaN values become 0 with a warning.
    void SetTimeScale(float scale);

    float fixedDeltaTime() const { return m_fixedDeltaTime; }
    // Must be positive; anything else is refused with a warning.
    void SetFixedDeltaTime(float seconds);
    // The scaled time reached by the fixed steps so far.
    float fixedTime() const { return static_cast<float>(m_fixedTime); }
    double fixedTimeAsDouble() const { return m_fixedTime; }
    bool inFixedStep() const { return m_inFixedStep; }

    float maximumDeltaTime() const { return m_maximumDeltaTime; }
    // Must be positive; anything else is refused with a warning.
    void SetMaximumDeltaTime(float seconds);
    // The cap on fixed steps in one frame: the value set, but never below
    // ceil(FAST_FORWARD_TIME_SCALE * maximumDeltaTime / fixedDeltaTime).
    int maxFixedStepsPerFrame() const;
    // 0 returns to the automatic cap; a value below the automatic cap is raised to it (with a warning).
    void SetMaxFixedStepsPerFrame(int steps);

    // -1 (the default) lets the host choose; the headless host ignores it.
    int targetFrameRate() const { return m_targetFrameRate; }
    // Values of 0 or below mean "host default" and read back as -1.
    void SetTargetFrameRate(int framesPerSecond);

    // --- Frame API for the runtime ---
    // Starts a frame of rawDeltaSeconds (negative or NaN count as 0, with a warning).
    void BeginFrame(double rawDeltaSeconds);
    // True while another fixed step is due this frame: advances fixedTime and shows the fixed values through
    // time() and deltaTime() for the step. False once none is due (or the cap is reached, dropping the rest),
    // after which the frame's own values show again.
    bool NextFixedStep();
    // Ends the frame; a fixed-step loop left unfinished is closed as NextFixedStep's false would.
    void EndFrame();

private:
    double m_time = 0.0;
    double m_deltaTime = 0.0;
    double m_unscaledTime = 0.0;
    double m_unscaledDeltaTime = 0.0;
    double m_realtime = 0.0;
    double m_fixedTime = 0.0;
    double m_fixedAccumulator = 0.0;
    std::int64_t m_frameCount = 0;
    float m_timeScale = 1.0f;
    float m_fixedDeltaTime = DEFAULT_FIXED_DELTA_TIME;
    float m_maximumDeltaTime = DEFAULT_MAXIMUM_DELTA_TIME;
    int m_maxFixedStepsSetting = 0;
    int m_fixedStepsThisFrame = 0;
    int m_targetFrameRate = -1;
    bool m_inFixedStep = false;
};

}  // namespace Engine

#pragma once
// Game code's view of the frame clock: static reads of the active runtime's FrameClock. With no active clock
// every read gives 0 and every write is ignored with a warning.
#include <cstdint>

namespace Engine {

class Time {
public:
    static float time();
    // Scaled time in double precision, for waits and delays that must not drift after hours of play.
    static double timeAsDouble();
    static float deltaTime();
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float fixedTime();
    static bool inFixedStep();
    static float maximumDeltaTime();
    static double realtimeSinceStartup();
    static std::int64_t frameCount();
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
};

}  // namespace Engine

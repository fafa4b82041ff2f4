#pragma once
// Scalar helpers for gameplay maths: clamping, interpolation, angles, rounding and critically damped smoothing.
// Everything works on float, the precision the game keeps its positions, colours and timers in.
#include <cmath>
#include <limits>

namespace Engine {

struct Mathf {
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // The smallest positive float (a denormal): the tolerance floor of Approximately.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    static constexpr float Abs(float f) { return f < 0.0f ? -f : f; }
    static constexpr int Abs(int i) { return i < 0 ? -i : i; }
    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    static constexpr int Min(int a, int b) { return a < b ? a : b; }
    static constexpr int Max(int a, int b) { return a > b ? a : b; }
    // 1 for zero and positive values, -1 for negative ones (zero counts as positive).
    static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    static float Sqrt(float f) { return std::sqrt(f); }
    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Exp(float f) { return std::exp(f); }
    static float Log(float f) { return std::log(f); }
    static float Log10(float f) { return std::log10(f); }
    static float Sin(float f) { return std::sin(f); }
    static float Cos(float f) { return std::cos(f); }
    static float Tan(float f) { return std::tan(f); }
    static float Asin(float f) { return std::asin(f); }
    static float Acos(float f) { return std::acos(f); }
    static float Atan(float f) { return std::atan(f); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }
    static float Floor(float f) { return std::floor(f); }
    static float Ceil(float f) { return std::ceil(f); }
    // Rounds to the nearest whole number, halves to the even neighbour (0.5 -> 0, 1.5 -> 2, -2.5 -> -2).
    static float Round(float f);
    // As Round, Floor and Ceil, as int. NaN gives 0; values beyond the int range saturate.
    static int RoundToInt(float f);
    static int FloorToInt(float f);
    static int CeilToInt(float f);
    // The floating-point remainder of a / b; it keeps the sign of a (-0.25 rem 1 = -0.25).
    static float Remainder(float a, float b) { return std::fmod(a, b); }

    static constexpr float Clamp(float value, float min, float max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr int Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }
    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    // a + (b - a) * t with t clamped to 0..1.
    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Where value lies between a and b as 0..1 (clamped); 0 when a equals b.
    static constexpr float InverseLerp(float a, float b, float value) {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }
    // Hermite ease between from and to: t is clamped to 0..1 and eased by 3t^2 - 2t^3.
    static constexpr float SmoothStep(float from, float to, float t) {
        const float s = Clamp01(t);
        const float e = -2.0f * s * s * s + 3.0f * s * s;
        return to * e + from * (1.0f - e);
    }
    // Steps current toward target by at most maxDelta, never past it.
    static constexpr float MoveTowards(float current, float target, float maxDelta) {
        return Abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
    }

    // Wraps t into 0..length; negative values wrap from the top (Repeat(-0.25, 1) = 0.75). Length 0 gives 0.
    static float Repeat(float t, float length);
    // Runs t back and forth over 0..length: 0 at t = 0, length at t = length, 0 again at 2 * length.
    static float PingPong(float t, float length);
    // The shortest signed difference from current to target in degrees, in -180..180.
    static float DeltaAngle(float current, float target);
    // Lerp between angles in degrees along the shorter way round; t clamped to 0..1.
    static float LerpAngle(float a, float b, float t);
    static float MoveTowardsAngle(float current, float target, float maxDelta);

    // Relative comparison for floats: |a - b| below a millionth of the larger magnitude.
    static bool Approximately(float a, float b);

    // Critically damped smoothing of current toward target over about smoothTime seconds, keeping its own
    // velocity between calls. The change per call is limited to maxSpeed * smoothTime (Infinity for no
    // limit) and the result never overshoots the target: when it would, it lands on it with velocity 0.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                            float deltaTime);
    // As SmoothDamp, for angles in degrees along the shorter way round.
    static float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                                 float deltaTime);

    static constexpr bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }
    // The smallest power of two at or above value (1 for values up to 1).
    static int NextPowerOfTwo(int value);
    static int ClosestPowerOfTwo(int value);
};

}  // namespace Engine

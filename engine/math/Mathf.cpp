/*
 * Implements rounding, wrapping, angle and smoothing arithmetic on plain floats. The int
 * conversions share one saturating cast, and the angle functions build on Repeat through
 * DeltaAngle. SmoothDamp is stateless: its only memory is the velocity the caller passes back in
 * on the next call.
 */
#include "engine/math/Mathf.h"

#include <cfenv>
#include <climits>

namespace Engine {

namespace {

// Converts an already whole-valued float to int without undefined behaviour at the edges.
int SaturatingToInt(float whole) {
    if (std::isnan(whole)) return 0;
    // INT_MAX has no exact float, so the bound is 2^31 itself, the first value that does not fit.
    if (whole >= 2147483648.0f) return INT_MAX;
    if (whole < -2147483648.0f) return INT_MIN;
    return static_cast<int>(whole);
}

}  // namespace

float Mathf::Round(float f) {
    // nearbyint honours the current rounding mode; the default (and the only one we run in) is to-nearest-even,
    // but say so rather than depend on it silently.
    if (std::fegetround() == FE_TONEAREST) return std::nearbyint(f);
    // Only halves reach the parity test: 2.5 has an even floor and gives 2, 3.5 gives 4.
    const float floor = std::floor(f);
    const float diff = f - floor;
    if (diff < 0.5f) return floor;
    if (diff > 0.5f) return floor + 1.0f;
    return std::fmod(floor, 2.0f) == 0.0f ? floor : floor + 1.0f;
}

int Mathf::RoundToInt(float f) {
    return SaturatingToInt(Round(f));
}
int Mathf::FloorToInt(float f) {
    return SaturatingToInt(std::floor(f));
}
int Mathf::CeilToInt(float f) {
    return SaturatingToInt(std::ceil(f));
}

float Mathf::Repeat(float t, float length) {
    if (length == 0.0f) return 0.0f;
    // The clamp absorbs rounding error in the division, so the result can equal length itself.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    const float r = Repeat(t, length * 2.0f);
    return length - Abs(r - length);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // From 10 to 350, Repeat gives 340, which becomes -20; exactly 180 stays positive.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    // Within reach the caller's own target comes back, not an equivalent angle: 350 toward 10 with
    // a step of 30 gives 10, not 370.
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

bool Mathf::Approximately(float a, float b) {
    return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // A rational approximation of exp(-x), the decay over this step.
    const float k = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;

    const float u = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * u) * k;
    float output = target + (change + u) * k;

    // Landing on the far side of the target would be an overshoot: stop on it instead.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        velocity = 0.0f;
    }
    return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                             float deltaTime) {
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

int Mathf::NextPowerOfTwo(int value) {
    if (value <= 1) return 1;
    // 2^30 is the largest power of two an int holds; doubling further would overflow.
    if (value > (1 << 30)) return 1 << 30;
    int p = 1;
    while (p < value) p <<= 1;
    return p;
}

int Mathf::ClosestPowerOfTwo(int value) {
    const int next = NextPowerOfTwo(value);
    const int prev = next > 1 ? next >> 1 : 1;
    // Ties go up: 6 is 2 away from both 4 and 8 and gives 8.
    return (next - value) <= (value - prev) ? next : prev;
}

}  // namespace Engine

/*
 * Phase turns the time into a position in the cycle, and the scalar Apply shapes that position
 * into a rise over one part and a fall over the rest. The vector form runs the scalar one per
 * component. The rotation, colour and angle forms take Fraction, a pulse from 0 to 1, as their
 * weight between the two ends.
 */
#include "ui/presentation/Pulse.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "ui/presentation/Easing.h"

namespace Corvane {

namespace {

constexpr float PI = 3.14159274f;

// 0 at x = 0 and x = 1, 1 at x = 0.5.
float Wave(float x) {
    return 0.5f + 0.5f * std::cos(PI * (2.0f * x - 1.0f));
}

}  // namespace

// Divides by the cycle time; Apply turns 0 away first, and a direct caller must do the same.
float Pulse::Phase(float currentTime, float cycleTime, Mode mode) {
    const float q = currentTime / cycleTime;
    switch (mode) {
        case Mode::CLAMP:
            return q < 0.0f ? 0.0f : std::min(q, 1.0f);
        case Mode::LOOP:
            return std::fmod(q, 1.0f);
        case Mode::PING_PONG: {
            // The second of each two cycles runs backward: q = 1.25 gives 0.75. Shapes symmetric
            // about the middle look the same as in LOOP, while the two blips swap their early and
            // late peaks.
            const float r = std::fmod(q, 2.0f);
            return r > 1.0f ? 2.0f - r : r;
        }
    }
    return 0.0f;
}

float Pulse::Apply(float min, float max, float currentTime, float cycleTime, Type type, Mode mode, float param) {
    if (cycleTime == 0.0f) return min;
    const float p = Phase(currentTime, cycleTime, mode);
    const float h = max - min;

    switch (type) {
        case Type::LINEAR:
            // A phase of 0.25 is half way up and 0.75 half way down. The clamp also holds the
            // negative phases of LOOP at min.
            if (p < 0.5f) return min + h * Engine::Mathf::Clamp01(2.0f * p);
            return max + (min - max) * Engine::Mathf::Clamp01(2.0f * (p - 0.5f));
        case Type::QUADRATIC:
            if (p < 0.5f) return Easing::Apply(min, max, 2.0f * p, 1.0f, Easing::Type::IN_OUT_QUADRATIC);
            return Easing::Apply(max, min, 2.0f * (p - 0.5f), 1.0f, Easing::Type::IN_OUT_QUADRATIC);
        case Type::CUBIC:
            if (p < 0.5f) return Easing::Apply(min, max, 2.0f * p, 1.0f, Easing::Type::IN_OUT_CUBIC);
            return Easing::Apply(max, min, 2.0f * (p - 0.5f), 1.0f, Easing::Type::IN_OUT_CUBIC);
        case Type::SINE:
            return min + h * Wave(p);
        case Type::SINE_CLIPPED: {
            // With min 0, max 1 and param 1 the wave spans -1 to 2, so the result rests at 0 until
            // a phase of about 0.196, is 1 from about 0.304 to 0.696, and is back at 0 from about
            // 0.804.
            const float low = min - h * param;
            const float high = max + h * param;
            const float v = low + (high - low) * Wave(p);
            if (v < min) return min;
            if (v > max) return max;
            return v;
        }
        case Type::BLIP_EARLY:
            // The phase is bent before the wave, which peaks where the eased phase is 0.5: 1 - (1
            // - p)² = 0.5 at p of about 0.293.
            return min + h * Wave(Easing::Apply(0.0f, 1.0f, p, 1.0f, Easing::Type::OUT_QUADRATIC));
        case Type::BLIP_LATE:
            return min + h * Wave(Easing::Apply(0.0f, 1.0f, p, 1.0f, Easing::Type::IN_QUADRATIC));
    }
    return 0.0f;
}

float Pulse::Fraction(float currentTime, float cycleTime, Type type, Mode mode, float param) {
    return Engine::Mathf::Clamp01(Apply(0.0f, 1.0f, currentTime, cycleTime, type, mode, param));
}

Engine::Vector3 Pulse::Apply(const Engine::Vector3& min, const Engine::Vector3& max, float currentTime, float cycleTime,
                             Type type, Mode mode, float param) {
    return {Apply(min.x, max.x, currentTime, cycleTime, type, mode, param),
            Apply(min.y, max.y, currentTime, cycleTime, type, mode, param),
            Apply(min.z, max.z, currentTime, cycleTime, type, mode, param)};
}

Engine::Quaternion Pulse::Apply(const Engine::Quaternion& min, const Engine::Quaternion& max, float currentTime,
                                float cycleTime, Type type, Mode mode, float param) {
    return Engine::Quaternion::Slerp(min, max, Fraction(currentTime, cycleTime, type, mode, param));
}

Engine::Color Pulse::Apply(const Engine::Color& min, const Engine::Color& max, float currentTime, float cycleTime,
                           Type type, Mode mode, float param) {
    const float f = Fraction(currentTime, cycleTime, type, mode, param);
    return {min.r + (max.r - min.r) * f, min.g + (max.g - min.g) * f, min.b + (max.b - min.b) * f,
            min.a + (max.a - min.a) * f};
}

float Pulse::ApplyAngle(float min, float max, float currentTime, float cycleTime, Type type, Mode mode, float param) {
    // From 350 to 10 the delta is 20, so half strength gives 360; the result is not wrapped back.
    return min + Easing::ShortestAngleDelta(min, max) * Fraction(currentTime, cycleTime, type, mode, param);
}

}  // namespace Corvane

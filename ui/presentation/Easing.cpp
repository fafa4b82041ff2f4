/*
 * Computes eased values between a start and an end for a point in time. The float Apply holds the
 * curves; vectors run it once per axis, while rotations, colours and angles use Fraction, which
 * runs it from 0 to 1 and clamps the result. Back and elastic curves can therefore overshoot on
 * floats and vectors, but not on the other three. All of it is stateless, so calls can come in any
 * order.
 */
#include "ui/presentation/Easing.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace Corvane {

namespace {

// The nearest single-precision values; the curves were tuned with exactly these.
constexpr float PI = 3.14159274f;
constexpr float HALF_PI = 1.57079637f;
constexpr float TWO_PI = 6.28318548f;

// The bounce shape over 0..1. The thresholds and the added constants stay put whatever the factor.
float BounceShape(float x, float param) {
    // The factor scales the parabolas but not the added offsets, so the pieces join without a jump
    // only at a param of 1. With that, x = 0.5 falls in the second piece: y is about -0.045, and
    // the result is 0.015625 + 0.75 = 0.765625.
    const float m = 7.5625f * param;
    if (x < 1.0f / 2.75f) return m * x * x;
    if (x < 2.0f / 2.75f) {
        const float y = x - 1.5f / 2.75f;
        return m * y * y + 0.75f;
    }
    if (x < 2.5f / 2.75f) {
        const float y = x - 2.25f / 2.75f;
        return m * y * y + 0.9375f;
    }
    const float y = x - 2.625f / 2.75f;
    return m * y * y + 0.984375f;
}

// The bounce of `change` at time y over d, held at its ends outside 0..d.
float Bounce(float y, float change, float d, float param) {
    // The ends are returned exactly, since with a param other than 1 the shape itself does not
    // finish at 1.
    if (y <= 0.0f) return 0.0f;
    if (y >= d) return change;
    return change * BounceShape(y / d, param);
}

float Elastic(float u, float d, float p) {
    // The quarter-period shift makes the sine -1 at u = 0. That cancels the change at the start of
    // OUT_ELASTIC and completes it at the end of IN_ELASTIC. The period p must not be 0, so the
    // elastic curves need a nonzero param.
    return std::sin((u * d - p / 4.0f) * TWO_PI / p);
}

}  // namespace

float Easing::Apply(float start, float end, float currentTime, float totalTime, Type type, float param) {
    // The order of these tests is part of the contract: a zero duration wins over a time at or before 0.
    if (totalTime == 0.0f) return end;
    // Together these guards also settle a negative totalTime, which gives start up to time 0 and
    // end after it, so the divisions below see a positive duration.
    if (currentTime <= 0.0f) return start;
    if (currentTime >= totalTime) return end;

    const float b = start;
    const float c = end - start;
    const float d = totalTime;
    const float t = currentTime;
    const float k = param;
    // a runs from 0 to 1 over the whole duration and e from 0 to 2, so the in-out curves change
    // halves at e = 1.
    const float a = t / d;
    const float e = 2.0f * t / d;
    const float halfC = c / 2.0f;

    switch (type) {
        case Type::IN_QUADRATIC:
            return b + c * a * a;
        case Type::OUT_QUADRATIC:
            // Halfway from 0 to 10 this gives 7.5, where IN_QUADRATIC gives 2.5.
            return b - c * a * (a - 2.0f);
        case Type::IN_OUT_QUADRATIC:
            if (e < 1.0f) return b + halfC * e * e;
            // At e = 1 the bracket is -1, which gives b + halfC, the value the first half ends on.
            return b - halfC * ((e - 1.0f) * (e - 3.0f) - 1.0f);
        case Type::IN_CUBIC:
            return b + c * a * a * a;
        case Type::OUT_CUBIC: {
            const float u = a - 1.0f;
            return b + c * (u * u * u + 1.0f);
        }
        case Type::IN_OUT_CUBIC: {
            if (e < 1.0f) return b + halfC * e * e * e;
            const float u = e - 2.0f;
            return b + halfC * (u * u * u + 2.0f);
        }
        case Type::IN_SINE:
            return b + c * (1.0f - std::cos(a * HALF_PI));
        case Type::OUT_SINE:
            return b + c * std::sin(a * HALF_PI);
        case Type::IN_OUT_SINE:
            return b + halfC * (1.0f - std::cos(PI * t / d));
        case Type::IN_EXPONENTIAL:
            // The power is 2^-10 at a = 0, not 0, so the curve begins about a thousandth of the
            // change away from start; the guard above supplies the exact start value.
            return b + c * std::exp2(10.0f * (a - 1.0f));
        case Type::OUT_EXPONENTIAL:
            return b + c * (1.0f - std::exp2(-10.0f * a));
        case Type::IN_OUT_EXPONENTIAL:
            if (e < 1.0f) return b + halfC * std::exp2(10.0f * (e - 1.0f));
            return b + halfC * (2.0f - std::exp2(-10.0f * (e - 1.0f)));
        case Type::IN_CIRCULAR:
            // The root stays real because a never exceeds 1 past the guards.
            return b + c * (1.0f - std::sqrt(1.0f - a * a));
        case Type::OUT_CIRCULAR: {
            const float u = a - 1.0f;
            return b + c * std::sqrt(1.0f - u * u);
        }
        case Type::IN_OUT_CIRCULAR: {
            if (e < 1.0f) return b + halfC * (1.0f - std::sqrt(1.0f - e * e));
            const float u = e - 2.0f;
            return b + halfC * (std::sqrt(1.0f - u * u) + 1.0f);
        }
        case Type::IN_ELASTIC: {
            const float p = 0.3f * d * k;
            const float u = a - 1.0f;
            return b - c * std::exp2(10.0f * u) * Elastic(u, d, p);
        }
        case Type::OUT_ELASTIC: {
            const float p = 0.3f * d * k;
            return b + c + c * std::exp2(-10.0f * a) * Elastic(a, d, p);
        }
        case Type::IN_OUT_ELASTIC: {
            const float p = 0.45f * d * k;
            const float u = e - 1.0f;
            if (e < 1.0f) return b - halfC * std::exp2(10.0f * u) * Elastic(u, d, p);
            return b + c + halfC * std::exp2(-10.0f * u) * Elastic(u, d, p);
        }
        case Type::IN_BACK: {
            // s sets how far the curve pulls back before it moves forward: at a = 0.5 and a param
            // of 1 the value lies about 0.088 of the change before start. A param of 0 leaves a
            // plain cubic.
            const float s = 1.70158f * k;
            return b + c * a * a * ((s + 1.0f) * a - s);
        }
        case Type::OUT_BACK: {
            const float s = 1.70158f * k;
            const float u = a - 1.0f;
            return b + c * (u * u * ((s + 1.0f) * u + s) + 1.0f);
        }
        case Type::IN_OUT_BACK: {
            const float s = 1.70158f * k * 1.525f;
            if (e < 1.0f) return b + halfC * e * e * ((s + 1.0f) * e - s);
            const float u = e - 2.0f;
            return b + halfC * (u * u * ((s + 1.0f) * u + s) + 2.0f);
        }
        case Type::IN_BOUNCE:
            // The out-bounce played backwards and subtracted from the end: at half time with a
            // param of 1 it has covered 1 - 0.765625 = 0.234375 of the change.
            return b + c - Bounce(d - t, c, d, k);
        case Type::OUT_BOUNCE:
            return b + c * BounceShape(a, k);
        case Type::IN_OUT_BOUNCE:
            // The first half is the in-bounce from 0 to c at twice the time, halved.
            if (t < d / 2.0f) return b + 0.5f * (c - Bounce(d - 2.0f * t, c, d, k));
            // The second half is an out-bounce at twice the time, halved and added to the
            // midpoint: at three quarters of the duration it gives 0.5 + 0.5 * 0.765625, about
            // 0.883 of the change.
            return b + halfC + 0.5f * Bounce(2.0f * t - d, c, d, k);
        case Type::LINEAR:
            return b + c * a;
    }
    // Reached only when type matches none of the cases; the result is then 0, whatever start and
    // end are.
    return 0.0f;
}

Engine::Vector3 Easing::Apply(const Engine::Vector3& start, const Engine::Vector3& end, float currentTime,
                              float totalTime, Type type, float param) {
    return {Apply(start.x, end.x, currentTime, totalTime, type, param),
            Apply(start.y, end.y, currentTime, totalTime, type, param),
            Apply(start.z, end.z, currentTime, totalTime, type, param)};
}

Engine::Quaternion Easing::Apply(const Engine::Quaternion& start, const Engine::Quaternion& end, float currentTime,
                                 float totalTime, Type type, float param) {
    return Engine::Quaternion::Slerp(start, end, Fraction(currentTime, totalTime, type, param));
}

Engine::Color Easing::Apply(const Engine::Color& start, const Engine::Color& end, float currentTime, float totalTime,
                            Type type, float param) {
    const float f = Fraction(currentTime, totalTime, type, param);
    return {start.r + (end.r - start.r) * f, start.g + (end.g - start.g) * f, start.b + (end.b - start.b) * f,
            start.a + (end.a - start.a) * f};
}

float Easing::ApplyAngle(float start, float end, float currentTime, float totalTime, Type type, float param) {
    // The result is not wrapped back into 0..360: going from 350 to 10 ends at 370, the same
    // direction as 10.
    return start + ShortestAngleDelta(start, end) * Fraction(currentTime, totalTime, type, param);
}

float Easing::Fraction(float currentTime, float totalTime, Type type, float param) {
    // A zero duration gives 1 here, so callers land on their end value at once.
    return Engine::Mathf::Clamp01(Apply(0.0f, 1.0f, currentTime, totalTime, type, param));
}

float Easing::ShortestAngleDelta(float start, float end) {
    const float difference = end - start;
    // Subtracting whole turns brings the difference into 0..360, and the clamp holds it there
    // against rounding. From 350 to 10 the difference is -340, which wraps to 20; from 10 to 350
    // it is 340, which the next step turns into -20. Exactly 180 stays positive, so a half turn
    // goes upwards from either side.
    float wrapped = Engine::Mathf::Clamp(difference - std::floor(difference / 360.0f) * 360.0f, 0.0f, 360.0f);
    if (wrapped > 180.0f) wrapped -= 360.0f;
    return wrapped;
}

}  // namespace Corvane

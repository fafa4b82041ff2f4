#pragma once
// The shapes of the game's animations: a value eased from a start to an end over a duration along one of 25
// curves (the in, out and in-out families of quadratic, cubic, sine, exponential, circular, elastic, back and
// bounce curves, plus linear). Stateless: callers keep their own timers.
//
// Everything is computed in single precision, so the values match the ones tuned on the device; the
// trigonometric constants are the nearest floats to pi, pi/2 and 2 pi.
//
// The parameter scales only the elastic period, the back overshoot and the bounce factor; every other curve
// ignores it. Rotations, colours and angles never overshoot: their curve is clamped to 0..1.
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "foundation/types/EnumMembers.h"

namespace Corvane {

class Easing {
public:
    enum class Type : int {
        IN_QUADRATIC = 0,
        OUT_QUADRATIC = 1,
        IN_OUT_QUADRATIC = 2,
        IN_CUBIC = 3,
        OUT_CUBIC = 4,
        IN_OUT_CUBIC = 5,
        IN_SINE = 6,
        OUT_SINE = 7,
        IN_OUT_SINE = 8,
        IN_EXPONENTIAL = 9,
        OUT_EXPONENTIAL = 10,
        IN_OUT_EXPONENTIAL = 11,
        IN_CIRCULAR = 12,
        OUT_CIRCULAR = 13,
        IN_OUT_CIRCULAR = 14,
        IN_ELASTIC = 15,
        OUT_ELASTIC = 16,
        IN_OUT_ELASTIC = 17,
        IN_BACK = 18,
        OUT_BACK = 19,
        IN_OUT_BACK = 20,
        IN_BOUNCE = 21,
        OUT_BOUNCE = 22,
        IN_OUT_BOUNCE = 23,
        LINEAR = 24,
    };

    // A duration of 0 gives `end` whatever the time; then a time of 0 or less gives `start` and a time at or
    // past the duration gives `end`, exactly, for every curve. A type outside the table gives 0.
    static float Apply(float start, float end, float currentTime, float totalTime, Type type = Type::LINEAR,
                       float param = 1.0f);
    // Each component eased on its own with the same time, type and parameter.
    static Engine::Vector3 Apply(const Engine::Vector3& start, const Engine::Vector3& end, float currentTime,
                                 float totalTime, Type type = Type::LINEAR, float param = 1.0f);
    // Spherical interpolation by the curve from 0 to 1, clamped to 0..1.
    static Engine::Quaternion Apply(const Engine::Quaternion& start, const Engine::Quaternion& end, float currentTime,
                                    float totalTime, Type type = Type::LINEAR, float param = 1.0f);
    // Each channel moved by the curve from 0 to 1, clamped to 0..1.
    static Engine::Color Apply(const Engine::Color& start, const Engine::Color& end, float currentTime, float totalTime,
                               Type type = Type::LINEAR, float param = 1.0f);
    // Angles in degrees, turning the short way (350 to 10 runs up to 370), by the clamped curve.
    static float ApplyAngle(float start, float end, float currentTime, float totalTime, Type type = Type::LINEAR,
                            float param = 1.0f);

    // The clamped curve from 0 to 1 that the rotation, colour and angle forms use.
    static float Fraction(float currentTime, float totalTime, Type type, float param);
    // The short way from one angle to another: the difference wrapped into 0..360, less 360 when above 180.
    static float ShortestAngleDelta(float start, float end);
};

template <>
struct EnumMembers<Easing::Type> {
    static constexpr EnumMember list[] = {
        CORVANE_ENUM_MEMBER(Easing::Type, IN_QUADRATIC),     CORVANE_ENUM_MEMBER(Easing::Type, OUT_QUADRATIC),
        CORVANE_ENUM_MEMBER(Easing::Type, IN_OUT_QUADRATIC), CORVANE_ENUM_MEMBER(Easing::Type, IN_CUBIC),
        CORVANE_ENUM_MEMBER(Easing::Type, OUT_CUBIC),        CORVANE_ENUM_MEMBER(Easing::Type, IN_OUT_CUBIC),
        CORVANE_ENUM_MEMBER(Easing::Type, IN_SINE),          CORVANE_ENUM_MEMBER(Easing::Type, OUT_SINE),
        CORVANE_ENUM_MEMBER(Easing::Type, IN_OUT_SINE),      CORVANE_ENUM_MEMBER(Easing::Type, IN_EXPONENTIAL),
        CORVANE_ENUM_MEMBER(Easing::Type, OUT_EXPONENTIAL),  CORVANE_ENUM_MEMBER(Easing::Type, IN_OUT_EXPONENTIAL),
        CORVANE_ENUM_MEMBER(Easing::Type, IN_CIRCULAR),      CORVANE_ENUM_MEMBER(Easing::Type, OUT_CIRCULAR),
        CORVANE_ENUM_MEMBER(Easing::Type, IN_OUT_CIRCULAR),  CORVANE_ENUM_MEMBER(Easing::Type, IN_ELASTIC),
        CORVANE_ENUM_MEMBER(Easing::Type, OUT_ELASTIC),      CORVANE_ENUM_MEMBER(Easing::Type, IN_OUT_ELASTIC),
        CORVANE_ENUM_MEMBER(Easing::Type, IN_BACK),          CORVANE_ENUM_MEMBER(Easing::Type, OUT_BACK),
        CORVANE_ENUM_MEMBER(Easing::Type, IN_OUT_BACK),      CORVANE_ENUM_MEMBER(Easing::Type, IN_BOUNCE),
        CORVANE_ENUM_MEMBER(Easing::Type, OUT_BOUNCE),       CORVANE_ENUM_MEMBER(Easing::Type, IN_OUT_BOUNCE),
        CORVANE_ENUM_MEMBER(Easing::Type, LINEAR),
    };
};

}  // namespace Corvane

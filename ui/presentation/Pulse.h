#pragma once
// A value that rises from a minimum to a maximum and falls back within one cycle: once (CLAMP), repeating
// (LOOP) or running forward and backward in turn (PING_PONG). Stateless, single precision, like Easing.
//
// The vector form pulses each component; the rotation, colour and angle forms go through the pulse from 0 to
// 1, clamped to 0..1, and default to a LINEAR pulse.
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "foundation/types/EnumMembers.h"

namespace Corvane {

class Pulse {
public:
    enum class Type : int {
        LINEAR = 0,
        QUADRATIC = 1,
        CUBIC = 2,
        SINE = 3,
        SINE_CLIPPED = 4,  // a sine widened by `param` times the range on both sides, then clipped
        BLIP_EARLY = 5,    // peaks early in the cycle (about 0.293 of it)
        BLIP_LATE = 6,     // peaks late (about 0.707)
    };
    enum class Mode : int { CLAMP = 0, LOOP = 1, PING_PONG = 2 };

    // A cycle time of 0 gives `min`; an unknown type gives 0.
    static float Apply(float min, float max, float currentTime, float cycleTime, Type type = Type::SINE,
                       Mode mode = Mode::CLAMP, float param = 1.0f);
    static Engine::Vector3 Apply(const Engine::Vector3& min, const Engine::Vector3& max, float currentTime,
                                 float cycleTime, Type type = Type::LINEAR, Mode mode = Mode::CLAMP,
                                 float param = 1.0f);
    static Engine::Quaternion Apply(const Engine::Quaternion& min, const Engine::Quaternion& max, float currentTime,
                                    float cycleTime, Type type = Type::LINEAR, Mode mode = Mode::CLAMP,
                                    float param = 1.0f);
    static Engine::Color Apply(const Engine::Color& min, const Engine::Color& max, float currentTime, float cycleTime,
                               Type type = Type::LINEAR, Mode mode = Mode::CLAMP, float param = 1.0f);
    static float ApplyAngle(float min, float max, float currentTime, float cycleTime, Type type = Type::LINEAR,
                            Mode mode = Mode::CLAMP, float param = 1.0f);

    // The phase within the cycle (0..1 for CLAMP; LOOP keeps the sign of a negative time).
    static float Phase(float currentTime, float cycleTime, Mode mode);

private:
    static float Fraction(float currentTime, float cycleTime, Type type, Mode mode, float param);
};

template <>
struct EnumMembers<Pulse::Type> {
    static constexpr EnumMember list[] = {
        CORVANE_ENUM_MEMBER(Pulse::Type, LINEAR),       CORVANE_ENUM_MEMBER(Pulse::Type, QUADRATIC),
        CORVANE_ENUM_MEMBER(Pulse::Type, CUBIC),        CORVANE_ENUM_MEMBER(Pulse::Type, SINE),
        CORVANE_ENUM_MEMBER(Pulse::Type, SINE_CLIPPED), CORVANE_ENUM_MEMBER(Pulse::Type, BLIP_EARLY),
        CORVANE_ENUM_MEMBER(Pulse::Type, BLIP_LATE),
    };
};

template <>
struct EnumMembers<Pulse::Mode> {
    static constexpr EnumMember list[] = {
        CORVANE_ENUM_MEMBER(Pulse::Mode, CLAMP),
        CORVANE_ENUM_MEMBER(Pulse::Mode, LOOP),
        CORVANE_ENUM_MEMBER(Pulse::Mode, PING_PONG),
    };
};

}  // namespace Corvane

#pragma once
// One key of an AnimationCurve: a value at a time, with the slopes the curve leaves and enters it by.

namespace Engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    // The slope arriving at this key from the left, and leaving it to the right (value per unit of time). An
    // infinite slope makes the segment a step: it holds the earlier key's value until the later key.
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time_, float value_) : time(time_), value(value_) {}
    constexpr Keyframe(float time_, float value_, float inTangent_, float outTangent_)
        : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_) {}

    constexpr bool operator==(const Keyframe&) const = default;
};

}  // namespace Engine

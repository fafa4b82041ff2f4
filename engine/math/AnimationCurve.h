#pragma once
// An editable curve: keys with tangents, evaluated by cubic Hermite interpolation between neighbouring keys.
// Before the first key it holds the first value, after the last key the last value. Tweens and pulses sample
// such curves on 0..1; the JSON form is read elsewhere into a list of keys.
#include <vector>

#include "engine/math/Keyframe.h"

namespace Engine {

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are kept sorted by time (a stable sort, so keys given in order stay in order).
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // An S-curve between the two points: flat at both ends.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // The same value from timeStart to timeEnd.
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // The curve's value at time. An empty curve gives 0, a single key its value everywhere.
    float Evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return m_keys; }
    void SetKeys(std::vector<Keyframe> keys);
    int length() const { return static_cast<int>(m_keys.size()); }
    // Inserts a key at its place in time and returns its index; -1 when a key already has that time.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    void RemoveKey(int index);

    bool operator==(const AnimationCurve&) const = default;

private:
    std::vector<Keyframe> m_keys;
};

}  // namespace Engine

#pragma once
// The base of the small tweens that content attaches to objects: the timing of one animated property
// (an initial delay, a duration, a repeat delay, one way or back and forth, once or looping, on real or on
// scaled time), handed to the subclass as a progress between 0 and 1 that it maps through an easing curve.
//
// A tween with `playOnAwake` starts each time it is enabled. On real time (`ignoreTimescale`, the default)
// it keeps running while the game's time scale is 0; the real-time clock is not followed while the
// component is disabled, so the first frame after enabling again adds the whole time it was off.
#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "foundation/types/EnumMembers.h"
#include "ui/presentation/Easing.h"

namespace Corvane {

class Tweener : public Engine::Component {
public:
    enum class Mode : int { LINEAR = 0, PING_PONG = 1 };
    enum class State : int { INITIAL = 0, INITIAL_DELAY = 1, ANIMATING = 2, REPEAT_DELAY = 3, DONE = 4 };

    // From the beginning: the initial delay when there is one, else the animation.
    void Play();
    // Back to INITIAL, showing the progress `initialValue`.
    void Reset();
    // DONE; the property keeps its current value.
    void Stop();
    // Waiting for the initial delay or animating (not while waiting for a repeat).
    bool playing() const { return m_state == State::INITIAL_DELAY || m_state == State::ANIMATING; }
    State state() const { return m_state; }

    // ---- settings
    Mode mode = Mode::LINEAR;
    bool loop = false;
    Easing::Type easingType = Easing::Type::OUT_QUADRATIC;
    bool ignoreTimescale = true;
    float initialDelay = 0.0f;
    float repeatDelay = 0.0f;
    float duration = 1.0f;
    bool playOnAwake = true;
    float initialValue = 0.0f;

    // Fields: the settings above by name; "mode" and "easingType" as member keys ("pingPong", "outBack") or
    // numbers.
    void LoadFields(const Engine::Fields& fields) override;

    // Remembers the property's value (when the component is made) and puts it back.
    virtual void CacheOriginalValue() {}
    virtual void RestoreOriginalValue() {}
    // Shows the progress t (normally 0..1).
    virtual void Animate(float t) = 0;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    // The subclasses' curve: `from` to `to` at progress t over a duration of 1.
    float Ease(float from, float to, float t) const;

private:
    void EnterState(State state);

    State m_state = State::INITIAL;
    float m_timer = 0.0f;
    double m_lastUpdate = 0.0;
};

template <>
struct EnumMembers<Tweener::Mode> {
    static constexpr EnumMember list[] = {CORVANE_ENUM_MEMBER(Tweener::Mode, LINEAR),
                                          CORVANE_ENUM_MEMBER(Tweener::Mode, PING_PONG)};
};

}  // namespace Corvane

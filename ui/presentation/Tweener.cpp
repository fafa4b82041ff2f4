/*
 * Drives a tween as a small state machine. EnterState restarts the timer and shows the value a
 * state begins with; Update adds the frame's time, leaves a delay that has run out and passes a
 * progress to the subclass's Animate, which maps it through Ease. Awake saves the original value
 * and sets the clock before OnEnable may start playing.
 */
#include "ui/presentation/Tweener.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/time/Time.h"
#include "foundation/JSONUtils.h"

namespace Corvane {

namespace {

// An enumeration field given by its member key or by its number; anything else keeps the default.
template <ReflectedEnum E>
void ReadEnum(const Engine::Fields& fields, const char* key, E& out) {
    const auto* found = fields.Find(key);
    if (!found) return;
    if (found->is_number_integer()) {
        const E value = static_cast<E>(found->get<int>());
        // A number that matches no member is dropped, so no invalid value reaches the comparisons
        // in Update.
        if (IsEnumMember(value)) out = value;
    } else if (found->is_string()) {
        out = JSONUtils::DecodeEnum<E>(JsonView(*found), out);
    }
}

}  // namespace

void Tweener::Play() {
    // Without a delay the first value shown is progress 0; with one, it is `initialValue` until
    // the delay ends.
    EnterState(initialDelay > 0.0f ? State::INITIAL_DELAY : State::ANIMATING);
}

void Tweener::Reset() {
    EnterState(State::INITIAL);
}

void Tweener::Stop() {
    EnterState(State::DONE);
}

void Tweener::Awake() {
    CacheOriginalValue();
    // Without this the first update on real time would count everything since startup as elapsed.
    m_lastUpdate = Engine::Time::realtimeSinceStartup();
}

void Tweener::OnEnable() {
    if (playOnAwake) Play();
}

void Tweener::EnterState(State state) {
    m_state = state;
    // Time beyond a limit is not carried over: a 0.5 s delay left at 0.52 s starts the animation
    // at 0, not 0.02.
    m_timer = 0.0f;
    switch (state) {
        case State::ANIMATING:
            Animate(0.0f);
            break;
        case State::INITIAL:
        case State::INITIAL_DELAY:
            Animate(initialValue);
            break;
        case State::REPEAT_DELAY:
        case State::DONE:
            // Nothing is shown here: Update has already set the end value, and Stop must leave the
            // property where it is.
            break;
    }
}

void Tweener::Update() {
    const double now = Engine::Time::realtimeSinceStartup();
    // The subtraction is done in double and only the small difference becomes a float, so
    // precision holds up in long sessions.
    m_timer += ignoreTimescale ? static_cast<float>(now - m_lastUpdate) : Engine::Time::deltaTime();
    // Kept current on scaled time too, so switching `ignoreTimescale` on midway causes no jump.
    m_lastUpdate = now;

    // A finished delay falls through to the animation in the same frame, with the timer back at 0.
    if (m_state == State::INITIAL_DELAY && m_timer >= initialDelay) EnterState(State::ANIMATING);
    if (m_state == State::REPEAT_DELAY && m_timer >= repeatDelay) EnterState(State::ANIMATING);
    if (m_state != State::ANIMATING) return;

    // A looping tween of no length has no cycle to play (the progress would be 0/0): it holds its end.
    if (loop && !(duration > 0.0f)) {
        // The state stays ANIMATING, so playing() remains true until Stop or Reset.
        Animate(mode == Mode::LINEAR ? 1.0f : 0.0f);
        return;
    }

    if (mode == Mode::LINEAR) {
        if (!loop) {
            // Tested before the division, so a duration of 0 shows the end and finishes at once
            // instead of computing 0/0.
            if (m_timer >= duration) {
                Animate(1.0f);
                EnterState(State::DONE);
            } else {
                Animate(m_timer / duration);
            }
        } else if (repeatDelay > 0.0f && m_timer >= duration) {
            // The frame usually lands past the duration, so the exact end is shown before the wait
            // begins.
            Animate(1.0f);
            EnterState(State::REPEAT_DELAY);
        } else {
            // The progress starts again from 0 every `duration` seconds.
            Animate(std::fmod(m_timer, duration) / duration);
        }
        return;
    }

    float x;
    if (!loop) {
        if (m_timer >= duration) {
            Animate(0.0f);
            EnterState(State::DONE);
            return;
        }
        // Out and back within one duration.
        x = 2.0f * m_timer / duration;
    } else {
        if (repeatDelay > 0.0f && m_timer >= duration) {
            Animate(0.0f);
            EnterState(State::REPEAT_DELAY);
            return;
        }
        // Each half of the back-and-forth takes a whole duration.
        x = m_timer / duration;
    }
    // Folds the progress into a triangle wave: 0.5 stays 0.5 on the way out, 1.5 becomes 0.5 on
    // the way back, and 2.5 wraps to 0.5 on the way out again.
    x = std::fmod(x, 2.0f);
    if (x > 1.0f) x = 2.0f - x;
    Animate(x);
}

float Tweener::Ease(float from, float to, float t) const {
    return Easing::Apply(from, to, t, 1.0f, easingType, 1.0f);
}

void Tweener::LoadFields(const Engine::Fields& fields) {
    ReadEnum(fields, "mode", mode);
    fields.Read("loop", loop);
    ReadEnum(fields, "easingType", easingType);
    fields.Read("ignoreTimescale", ignoreTimescale);
    fields.Read("initialDelay", initialDelay);
    fields.Read("repeatDelay", repeatDelay);
    fields.Read("duration", duration);
    fields.Read("playOnAwake", playOnAwake);
    fields.Read("initialValue", initialValue);
}

}  // namespace Corvane

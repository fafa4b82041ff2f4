#pragma once
// The full-screen transition frame the splash screen plays while the first real screen comes up: Play
// shows the frame "SplashTransition" and plays the "Open" animation on "AnimationContainer"; after the
// length of the clip "SplashTransitionOpen" (unscaled time) the frame switches itself off.
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace Corvane {

class ScreenTransition final : public Engine::Component {
public:
    enum class State : int { HIDDEN = 0, SHOWING = 1 };
    static constexpr const char* OPEN_STATE = "Open";
    static constexpr const char* OPEN_CLIP = "SplashTransitionOpen";

    // Set by every transition when it wakes.
    static inline Engine::InstanceSlot<ScreenTransition> instance;

    // Shows or hides the progress-bar container, then shows the frame from the start (again, when it is
    // showing already).
    void Play(bool showProgressBar = true);
    bool animating() const { return m_state == State::SHOWING; }
    State state() const { return m_state; }
    float duration() const { return m_duration; }
    float timer() const { return m_timer; }

protected:
    void Awake() override;
    void Update() override;

private:
    void SetState(State state);

    State m_state = State::HIDDEN;
    float m_timer = 0.0f;
    Engine::Ref<Engine::Animator> m_animator;
    float m_duration = 0.0f;
    Engine::Ref<Engine::Node> m_frame;
    Engine::Ref<Engine::Node> m_progressBarContainer;
};

}  // namespace Corvane

/*
 * Runs the transition as a two-state timer: Play enters SHOWING, Update counts unscaled time and
 * falls back to HIDDEN, and SetState alone switches the frame.
 */
#include "ui/navigation/ScreenTransition.h"

#include "engine/time/Time.h"
#include "foundation/Utils.h"

namespace Corvane {

void ScreenTransition::Awake() {
    instance = this;
    Utils::BindComponent(m_animator, "AnimationContainer", &node());
    Utils::BindObject(m_frame, "SplashTransition", &node());
    Utils::BindObject(m_progressBarContainer, "TransitionProgressContainer", &node());
    // Without an animator the duration is 0, so the first Update after Play hides the frame again.
    m_duration = m_animator ? m_animator->GetClipLength(OPEN_CLIP) : 0.0f;
    SetState(State::HIDDEN);
}

void ScreenTransition::Play(bool showProgressBar) {
    if (m_progressBarContainer) m_progressBarContainer->SetActive(showProgressBar);
    SetState(State::SHOWING);
}

void ScreenTransition::SetState(State state) {
    m_state = state;
    // Restarting the timer here gives a repeated Play the full duration again.
    m_timer = 0.0f;
    if (m_frame) m_frame->SetActive(state == State::SHOWING);
    if (state == State::SHOWING && m_animator) m_animator->Play(OPEN_STATE);
}

void ScreenTransition::Update() {
    m_timer += Engine::Time::unscaledDeltaTime();
    if (m_state == State::SHOWING && m_timer >= m_duration) SetState(State::HIDDEN);
}

}  // namespace Corvane

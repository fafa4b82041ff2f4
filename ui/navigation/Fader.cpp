/*
 * Runs the cover as a small state machine. StartFade stores the duration and callback, SetState
 * sets the opacity a state begins with, and Update moves it until the timer reaches the duration.
 * Show and Hide jump straight to an end state without running the stored callback.
 */
#include "ui/navigation/Fader.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/time/Time.h"
#include "ui/presentation/Easing.h"

namespace Corvane {

void Fader::Awake() {
    m_canvasGroup = GetComponent<Engine::CanvasGroup>();
    m_overlay = node().GetComponentInChildren<Engine::Image>(true);
    if (m_overlay) m_overlay->SetColor(DEFAULT_COLOR);
    instance = this;
    // Comes after the group lookup, because SetState writes the group's alpha and switches the
    // node off.
    SetState(State::HIDDEN);
}

void Fader::FadeIn(float duration, Callback callback) {
    StartFade(State::FADING_IN, duration, std::move(callback));
}

void Fader::FadeOut(float duration, Callback callback) {
    StartFade(State::FADING_OUT, duration, std::move(callback));
}

void Fader::StartFade(State fading, float duration, Callback callback) {
    m_duration = duration;
    m_callback = std::move(callback);
    if (duration <= 0.0f) {
        // No time to fade: the callback runs at once and the cover stays hidden, whichever way it was asked.
        RunCallback();
        SetState(State::HIDDEN);
        return;
    }
    SetState(fading);
}

void Fader::Show() {
    SetState(State::SHOWING);
}

void Fader::Hide() {
    SetState(State::HIDDEN);
}

Engine::Color Fader::color() const {
    return m_overlay ? m_overlay->color() : DEFAULT_COLOR;
}

void Fader::SetColor(const Engine::Color& value) {
    if (m_overlay) m_overlay->SetColor(value);
}

float Fader::alpha() const {
    return m_canvasGroup ? m_canvasGroup->alpha() : 0.0f;
}

void Fader::SetState(State state) {
    m_state = state;
    m_timer = 0.0f;
    // A fade in begins opaque because it uncovers, and a fade out begins clear; Update takes the
    // alpha on from there.
    const bool covered = state == State::FADING_IN || state == State::SHOWING;
    if (m_canvasGroup) m_canvasGroup->SetAlpha(covered ? 1.0f : 0.0f);
    node().SetActive(state != State::HIDDEN);
}

void Fader::RunCallback() {
    // A copy runs: the callback may start another fade, which replaces the stored one.
    if (Callback callback = m_callback) callback();
}

void Fader::Update() {
    if (!animating()) return;
    // A half-second hitch adds only 1/30 s, so a fade of 0.3 s takes at least nine frames.
    m_timer += std::min(Engine::Time::unscaledDeltaTime(), MAX_FRAME_STEP);
    const bool out = m_state == State::FADING_OUT;
    const float alpha = out ? Easing::Apply(0.0f, 1.0f, m_timer, m_duration, Easing::Type::OUT_CUBIC, 1.0f)
                            : Easing::Apply(1.0f, 0.0f, m_timer, m_duration, Easing::Type::IN_CUBIC, 1.0f);
    if (m_canvasGroup) m_canvasGroup->SetAlpha(alpha);
    if (m_timer < m_duration) return;
    // The callback may destroy this fader. The reference then reads as null and the state change
    // below is skipped, instead of touching a dead object.
    Engine::Ref<Fader> self = this;
    RunCallback();
    if (self) SetState(out ? State::SHOWING : State::HIDDEN);
}

}  // namespace Corvane

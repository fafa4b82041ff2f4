#pragma once
// The black cover screens fade in and out of when they change. FADING_OUT covers the picture behind it,
// FADING_IN uncovers it; screens start a fade and poll `animating` until it is over. Runs on unscaled
// time, a frame adding at most 1/30 s, so a long frame never skips a fade.
//
// Every call replaces a fade in progress together with its callback. The callback runs when the fade
// ends, just before the end state is entered, so a fade started from within a callback is overtaken by
// that end state.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace Corvane {

class Fader final : public Engine::Component {
public:
    enum class State : int { HIDDEN = 0, FADING_IN = 1, SHOWING = 2, FADING_OUT = 3 };
    using Callback = std::function<void()>;

    static inline const Engine::Color DEFAULT_COLOR{0.0f, 0.0f, 0.0f, 1.0f};
    // The longest step of a fade in one frame (the single-precision value nearest 1/30).
    static constexpr float MAX_FRAME_STEP = 1.0f / 30.0f;

    // Set by every fader when it wakes: the last one wins.
    static inline Engine::InstanceSlot<Fader> instance;

    // Uncovers over `duration` seconds; 0 or less calls the callback at once and hides the cover.
    void FadeIn(float duration = 0.0f, Callback callback = {});
    // Covers over `duration` seconds; 0 or less calls the callback at once and hides the cover too (a
    // zero-length exit shows no cover at all).
    void FadeOut(float duration = 0.0f, Callback callback = {});
    // Covered at once.
    void Show();
    // Uncovered at once.
    void Hide();

    bool animating() const { return m_state == State::FADING_IN || m_state == State::FADING_OUT; }
    bool showing() const { return m_state == State::SHOWING || m_state == State::FADING_OUT; }
    Engine::Color color() const;
    void SetColor(const Engine::Color& value);
    State state() const { return m_state; }
    float timer() const { return m_timer; }
    // The cover's opacity (its fade group's alpha).
    float alpha() const;

protected:
    void Awake() override;
    void Update() override;

private:
    void StartFade(State fading, float duration, Callback callback);
    void SetState(State state);
    void RunCallback();

    State m_state = State::HIDDEN;
    float m_timer = 0.0f;
    Engine::Ref<Engine::CanvasGroup> m_canvasGroup;
    Engine::Ref<Engine::Image> m_overlay;
    float m_duration = 0.0f;
    Callback m_callback;
};

}  // namespace Corvane

#pragma once
// The full-screen dimmer behind a tutorial sequence's steps. Its fade group's alpha is the dimming, and the
// group's pointer blocking is the tap catching: while it catches taps nothing of the screen beneath gets a
// touch (what the sequence lifts into its spotlights still does), and every press on it goes to the
// sequence's tap rule at once, on press, even while the dim is fully transparent.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"

namespace Corvane {

class TutorialBackground final : public Engine::Component, public Engine::IPointerDownHandler {
public:
    static constexpr float ALPHA_SMOOTHING_DURATION = 0.1f;

    // Keeps the callback; clear at once and catching taps.
    void Init(std::function<void()> clickCallback);
    // Clear at once and catching taps.
    void Reset();
    // The dim to fade to: fully dimmed for true, clear for false; the fade runs on unscaled time over about
    // ALPHA_SMOOTHING_DURATION, so a paused match does not hold it.
    void SetVisible(bool visible) { m_alphaTarget = visible ? 1.0f : 0.0f; }
    bool blockClicks() const;
    void SetBlockClicks(bool block);

    float alpha() const;
    float alphaTarget() const { return m_alphaTarget; }

    void OnPointerDown(Engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void SetAlpha(float alpha);

    Engine::Ref<Engine::CanvasGroup> m_canvasGroup;
    float m_alphaTarget = 0.0f;
    float m_alphaVelocity = 0.0f;
    std::function<void()> m_clickCallback;
};

}  // namespace Corvane

#pragma once
// The main screen's buttons of the time-limited features (the free booster box, the seven-day bonus). Each
// follows its feature manager every frame: hidden while the feature is locked, not interactable while the
// trusted clock is missing (with an offline text), counting down while the feature waits, and playing its
// claim animation when a reward is ready. A tap goes to the main screen, which decides what happens.
//
// The click is the button's own: Init removes every listener the screen attached, so these taps never
// reach the screen's generic button handling.
//
// Sections: types · overridable members · setup · per frame · internals
#include <functional>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Corvane {

class FeatureManagerBase;

class FeatureButton : public Engine::Component {
public:
    // ---- types
    enum class Side : int { LEFT = 0, RIGHT = 1 };
    enum class State : int { HIDDEN = 0, OFFLINE = 1, IDLE = 2, CLAIM = 3 };
    using ClickCallback = std::function<void()>;

    static constexpr const char* ANIMATION_CONTAINER = "AnimationContainer";
    static constexpr const char* TOOLTIP = "ToolTip";
    static constexpr const char* TIMER_TEXT = "TimerText";
    // The tooltip goes this long before its tween would end.
    static constexpr float TOOLTIP_EARLY_HIDE = 0.5f;

    // ---- overridable members (placement on the screen is content: the screen reads neither side nor
    // priority)
    virtual Side side() const = 0;
    virtual int priority() const = 0;
    virtual FeatureManagerBase* manager() const = 0;

    // ---- setup
    // Takes over the button's click, stores the screen's callback, binds the children and starts HIDDEN.
    void Init(ClickCallback clickCB);
    // Shows the tooltip's tween from its start and hides it again shortly before the tween ends.
    void ShowTooltip();

    State state() const { return m_state; }
    Engine::Button* button() const { return m_button.get(); }
    Engine::Node* tooltip() const { return m_tooltip.get(); }

protected:
    // The localised text shown while offline.
    virtual const char* offlineTextID() const = 0;
    // Whether the trusted clock (and for some buttons the connection) is there.
    virtual bool online() const = 0;
    // A tap on the button in its current state.
    virtual void OnClicked() = 0;
    // Whether an idle button goes back to HIDDEN when its feature locks again.
    virtual bool hidesWhenLocked() const { return false; }

    void Update() override;
    void SetState(State state);
    void CallClickCallback();

private:
    void UpdateTimerText();
    Engine::Routine HideTooltipAfter(Engine::Ref<Engine::Node> tween, float seconds);

    State m_state = State::HIDDEN;
    Engine::Ref<Engine::Button> m_button;
    ClickCallback m_clickCB;
    Engine::Ref<Engine::Node> m_buttonVisual;
    Engine::Ref<Engine::Animator> m_animator;
    Engine::Ref<Engine::Node> m_tooltip;
    Engine::Ref<Engine::Text> m_timerText;
    bool m_initialized = false;
};

}  // namespace Corvane

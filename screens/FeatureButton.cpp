/*
 * Runs a feature button as a small state machine polled once per frame. Init binds the parts and
 * enters HIDDEN; until then Update does nothing. Update then reads the subclass's manager() and
 * online(), makes at most one state change per frame, and SetState applies the look of the new
 * state. Taps go to the subclass's OnClicked, which can call the stored callback or show the
 * tooltip.
 */
#include "screens/FeatureButton.h"

#include "engine/core/Node.h"
#include "foundation/FeatureManagerBase.h"
#include "foundation/StringManager.h"
#include "foundation/TimeUtils.h"
#include "foundation/Utils.h"
#include "ui/presentation/Tweener.h"

namespace Corvane {

// ---- setup -----------------------------------------------------------------------------------------------

void FeatureButton::Init(ClickCallback clickCB) {
    m_button = GetComponent<Engine::Button>();
    if (Engine::Button* button = m_button.get()) {
        button->onClick.RemoveAllListeners();
        // The listener holds a Ref instead of a bare pointer and checks it on each tap, so a tap
        // that comes after the component is gone does nothing.
        Engine::Ref<FeatureButton> self = this;
        button->onClick.AddListener([self] {
            if (FeatureButton* alive = self.get()) alive->OnClicked();
        });
    }
    m_clickCB = std::move(clickCB);
    Utils::BindObject(m_buttonVisual, ANIMATION_CONTAINER, &node());
    Utils::BindObject(m_tooltip, TOOLTIP, &node());
    Utils::BindComponent(m_timerText, TIMER_TEXT, &node());
    if (m_buttonVisual) m_animator = m_buttonVisual->GetComponent<Engine::Animator>();
    m_initialized = true;
    // Comes after the binding, because SetState hides the visual and disables the button through
    // the references bound above.
    SetState(State::HIDDEN);
}

void FeatureButton::ShowTooltip() {
    if (!m_tooltip) return;
    // The search includes inactive children: HideTooltipAfter switches the tween's node off, so
    // from the second tap on it is normally found inactive.
    Tweener* tween = m_tooltip->GetComponentInChildren<Tweener>(true);
    if (!tween) return;
    tween->node().SetActive(true);
    tween->Animate(0.0f);
    tween->Play();
    // Every tap starts its own wait; an earlier one still hides the tooltip at its own time.
    StartRoutine(HideTooltipAfter(&tween->node(), tween->initialDelay + tween->duration - TOOLTIP_EARLY_HIDE));
}

// With a delay of 0, a duration of 2 and TOOLTIP_EARLY_HIDE at 0.5, the wait is 1.5 seconds. The
// node is looked up again afterwards because it may have been destroyed meanwhile.
Engine::Routine FeatureButton::HideTooltipAfter(Engine::Ref<Engine::Node> tween, float seconds) {
    co_await Engine::WaitForSeconds{seconds};
    if (Engine::Node* node = tween.get()) node->SetActive(false);
}

void FeatureButton::CallClickCallback() {
    if (m_clickCB) m_clickCB();
}

// ---- per frame -------------------------------------------------------------------------------------------

void FeatureButton::Update() {
    if (!m_initialized) return;
    // Runs before the transitions, so the label follows the state the frame began with and a state
    // change reaches it one frame later.
    UpdateTimerText();
    const FeatureManagerBase* feature = manager();
    const bool unlocked = feature && feature->isUnlocked();
    switch (m_state) {
        case State::HIDDEN:
            // Going from HIDDEN to OFFLINE leaves the visual inactive, so a feature that unlocks
            // without a connection first appears when it reaches IDLE.
            if (unlocked) SetState(online() ? State::IDLE : State::OFFLINE);
            break;
        case State::OFFLINE:
            // A pending reward is not looked at here: the button passes through IDLE and reaches
            // CLAIM a frame later.
            if (online()) SetState(State::IDLE);
            break;
        case State::IDLE:
            // Tested before the clock, so a button that is both locked and offline ends in HIDDEN,
            // not OFFLINE.
            if (hidesWhenLocked() && !unlocked) {
                SetState(State::HIDDEN);
                break;
            }
            if (!online())
                SetState(State::OFFLINE);
            else if (feature && feature->rewardsPending())
                SetState(State::CLAIM);
            break;
        case State::CLAIM:
            if (!online())
                SetState(State::OFFLINE);
            else if (!feature || !feature->rewardsPending())
                SetState(State::IDLE);
            break;
    }
}

// HIDDEN and CLAIM write nothing, so the label keeps its last text in those states.
void FeatureButton::UpdateTimerText() {
    Engine::Text* text = m_timerText.get();
    if (!text) return;
    if (m_state == State::IDLE) {
        if (const FeatureManagerBase* feature = manager())
            text->SetText(TimeUtils::FormatTimeSpanMedium(feature->timeRemaining()));
    } else if (m_state == State::OFFLINE) {
        const std::optional<std::string> offline =
            StringManager::instance ? StringManager::instance->GetString(offlineTextID()) : std::nullopt;
        // A missing translation shows the text ID itself.
        text->SetText(offline.value_or(offlineTextID()));
    }
}

// ---- internals -------------------------------------------------------------------------------------------

void FeatureButton::SetState(State state) {
    m_state = state;
    Engine::Button* button = m_button.get();
    Engine::Node* visual = m_buttonVisual.get();
    switch (state) {
        case State::HIDDEN:
            if (visual) visual->SetActive(false);
            if (button) button->SetInteractable(false);
            break;
        case State::OFFLINE:
            // The visual keeps whatever it showed: a hidden button stays hidden, a shown one stays shown.
            if (button) button->SetInteractable(false);
            break;
        case State::IDLE:
        case State::CLAIM:
            if (visual) visual->SetActive(true);
            if (button) button->SetInteractable(true);
            if (Engine::Animator* animator = m_animator.get()) animator->Play(state == State::IDLE ? "Idle" : "Claim");
            break;
    }
}

}  // namespace Corvane

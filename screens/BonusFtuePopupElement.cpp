/*
 * Turns the profile's claimed days into the look of one card and plays its claim through to the
 * end. Init fills the texts and routes the card's buttons to the popup's callback; Refresh picks
 * the resting look. Claim starts the animation, whose end arrives either as a clip event or
 * through OnUpdate's polling. Both meet in OnClaimAnimationEnded, which raises the event the popup
 * waits for.
 */
#include "screens/BonusFtuePopupElement.h"

#include "engine/core/Node.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/StringManager.h"
#include "foundation/TextFormat.h"
#include "foundation/Utils.h"
#include "profile/Profile.h"
#include "progression/BonusFtueManager.h"

namespace Corvane {

const char* BonusFtuePopupElement::AnimationOf(State state) {
    switch (state) {
        case State::UNAVAILABLE:
            return "In";
        case State::READY:
            return "Active";
        case State::CLAIM:
            return "Claim";
        case State::CLAIMED:
            return "Complete";
    }
    return "In";
}

void BonusFtuePopupElement::Init(int day, ClickCallback clickCallback) {
    m_day = day;
    m_clickCallback = std::move(clickCallback);
    m_animator = GetComponent<Engine::Animator>();
    const StringManager* strings = StringManager::instance.get();
    Engine::Ref<Engine::Text> dayText;
    Utils::BindComponent(dayText, DAY_TEXT, &node());
    if (Engine::Text* text = dayText.get()) {
        // Without a string manager or a translation the bare day number is shown.
        std::optional<std::string> value = strings ? strings->FormatString(DAY_FORMAT_ID, {day}) : std::nullopt;
        text->SetText(value.value_or(std::to_string(day)));
    }
    Engine::Ref<Engine::Text> rewardText;
    Utils::BindComponent(rewardText, REWARD_TEXT, &node());
    if (Engine::Text* text = rewardText.get()) {
        const std::string id = TextFormat::Format(DAY_TITLE_FORMAT, {day});
        // A missing title shows its own id, such as "bonusFtuePopupDay3Title" for day 3.
        text->SetText((strings ? strings->GetString(id) : std::nullopt).value_or(id));
    }
    Engine::Ref<BonusFtuePopupElement> self = this;
    for (Engine::Button* button : node().GetComponentsInChildren<Engine::Button>(true)) {
        // Old listeners go first, so a second Init does not report one tap twice.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self] {
            if (BonusFtuePopupElement* alive = self.get()) alive->OnButtonClicked();
        });
    }
}

void BonusFtuePopupElement::Refresh() {
    const int last = Profile::instance().bonusFtue().lastClaimedDay();
    const bool pending = BonusFtueManager::instance && BonusFtueManager::instance->rewardsPending();
    // With day 2 claimed last, cards 1 and 2 are CLAIMED, card 3 is READY if a reward is pending,
    // and the later cards are UNAVAILABLE.
    if (m_day <= last)
        SetState(State::CLAIMED);
    else if (m_day == last + 1 && pending)
        SetState(State::READY);
    else
        SetState(State::UNAVAILABLE);
}

void BonusFtuePopupElement::OnButtonClicked() {
    if (m_clickCallback) m_clickCallback(m_day);
}

void BonusFtuePopupElement::Claim() {
    SetState(State::CLAIM);
}

void BonusFtuePopupElement::OnUpdate() {
    m_timer += Engine::Time::deltaTime();
    if (m_state != State::CLAIM) return;
    // A clip without its end event still ends the claim.
    const Engine::Animator* animator = m_animator.get();
    // With no animator there is nothing to wait for; the claim ends on the next update, so the
    // popup still closes.
    if (!animator) {
        OnClaimAnimationEnded();
        return;
    }
    const Engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    // The name check keeps the finished time of another animation state from counting as the end
    // of the claim.
    if (info.IsName(AnimationOf(State::CLAIM)) && info.normalizedTime >= 1.0f) OnClaimAnimationEnded();
}

void BonusFtuePopupElement::SetState(State state) {
    m_state = state;
    m_timer = 0.0f;
    if (Engine::Animator* animator = m_animator.get()) animator->Play(AnimationOf(state));
}

void BonusFtuePopupElement::OnClaimAnimationEnded() {
    // Whichever of the event and the polling comes second finds the state already CLAIMED and
    // stops here. The state therefore has to change before the event is raised.
    if (m_state != State::CLAIM) return;
    SetState(State::CLAIMED);
    OnClaimFinished.Raise();
}

void BonusFtuePopupElement::OnAnimationEvent(const Engine::AnimationEvent& event) {
    if (event.functionName == CLAIM_ENDED_EVENT) OnClaimAnimationEnded();
}

}  // namespace Corvane

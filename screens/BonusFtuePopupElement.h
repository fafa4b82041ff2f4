#pragma once
// One day card of the seven-day bonus popup: its day's title and reward text, and its look as an animation
// state (In: not yet, Active: ready to claim, Claim: being claimed, Complete: claimed). A tap on the card
// reports its day to the popup, which decides.
//
// The claim ends on the clip event "OnClaimAnimationEnded" at the end of "Claim", or, should the clip have
// none, when "Claim" has played to its end; either way only once.
#include <functional>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Corvane {

class BonusFtuePopupElement : public Engine::Component, public Engine::AnimationEventReceiver {
public:
    enum class State : int { UNAVAILABLE = 0, READY = 1, CLAIM = 2, CLAIMED = 3 };
    using ClickCallback = std::function<void(int day)>;

    static constexpr const char* DAY_TEXT = "DayText";
    static constexpr const char* REWARD_TEXT = "RewardText";
    static constexpr const char* DAY_FORMAT_ID = "bonusFtuePopupDayFormat";
    static constexpr const char* DAY_TITLE_FORMAT = "bonusFtuePopupDay{0}Title";
    static constexpr const char* CLAIM_ENDED_EVENT = "OnClaimAnimationEnded";

    // Raised when any card has finished its claim animation.
    static inline Engine::Event<> OnClaimFinished;

    // The animation state that shows a card state.
    static const char* AnimationOf(State state);

    virtual void Init(int day, ClickCallback clickCallback);
    // The look from the profile: claimed days, the next day while a reward is pending, the rest not yet.
    virtual void Refresh();
    virtual void OnButtonClicked();
    // Starts the claim animation.
    void Claim();
    // The popup's per-frame step while shown (game time).
    void OnUpdate();
    void SetState(State state);
    void OnClaimAnimationEnded();

    void OnAnimationEvent(const Engine::AnimationEvent& event) override;

    int day() const { return m_day; }
    State state() const { return m_state; }
    float timer() const { return m_timer; }

private:
    int m_day = 0;
    State m_state = State::UNAVAILABLE;
    float m_timer = 0.0f;
    Engine::Ref<Engine::Animator> m_animator;
    ClickCallback m_clickCallback;
};

}  // namespace Corvane

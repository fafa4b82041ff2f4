/*
 * Shows one reward tier of the daily tasks and moves it between resting looks and short
 * transitions. Refresh derives the resting look from the profile and the manager, while Animate
 * and PlayCollect start the transitions CLAIM_IN and CLAIMED. Update waits for their animations to
 * end and then settles on CLAIM or CLAIMED_IDLE. The element never claims anything itself; the bar
 * that owns the tiers does that through the manager.
 */
#include "screens/DailyTasksRewardElement.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "foundation/Utils.h"
#include "profile/Profile.h"
#include "progression/DailyTasksManager.h"
#include "screens/MenuAnimation.h"
#include "screens/RewardElement.h"
#include "screens/RewardReceiveFeedback.h"
#include "ui/presentation/Tweener.h"

namespace Corvane {

const char* DailyTasksRewardElement::AnimationOf(State state) {
    switch (state) {
        case State::UNREACHED:
            return "ActiveIdle";
        case State::CLAIMED:
            return "Claimed";
        case State::CLAIMED_IDLE:
            return "ClaimedIdle";
        case State::CLAIM_IN:
            return "ClaimableIn";
        case State::CLAIM:
            return "ClaimableIdle";
    }
    return "ActiveIdle";
}

void DailyTasksRewardElement::Init(int tier) {
    m_tier = tier;
    // Emptied first, so a repeated Init does not list the same reward elements twice.
    m_rewardElements.clear();
    for (RewardElement* element : node().GetComponentsInChildren<RewardElement>(true))
        m_rewardElements.emplace_back(element);
    m_animator = node().GetComponentInChildren<Engine::Animator>(true);
    if (Engine::Animator* animator = m_animator.get()) animator->SetKeepAnimatorStateOnDisable(true);
    Utils::BindObject(m_tooltip, TOOLTIP, &node());
    // Index 0 belongs to tier 1: for tier 2 only "TooltipCenter" stays active, and a tier outside
    // 1 to 3 hides all three.
    for (int i = 0; i < 3; ++i)
        if (Engine::Node* variant = Utils::FindObject(&node(), TOOLTIP_BY_TIER[i])) variant->SetActive(i + 1 == tier);
}

bool DailyTasksRewardElement::Claimable() const {
    if (!DailyTasksManager::instance) return false;
    const std::vector<int> tiers = DailyTasksManager::instance->GetTiersToClaim();
    return std::find(tiers.begin(), tiers.end(), m_tier) != tiers.end();
}

// Sets resting looks only, so a call during CLAIM_IN or CLAIMED cuts that transition short.
void DailyTasksRewardElement::Refresh() {
    std::vector<Reward> rewards;
    if (DailyTasksManager::instance) rewards = DailyTasksManager::instance->GetRewards(m_tier);
    // A tier without stored rewards hands null to its reward elements.
    for (auto& ref : m_rewardElements)
        if (RewardElement* element = ref.get()) element->Init(rewards.empty() ? nullptr : &rewards.front());
    // Tiers are claimed in rising order, so one number covers them: a last claimed reward of 2
    // marks tiers 1 and 2. This is tested before claimability, so a claimed tier never shows as
    // claimable.
    if (Profile::instance().dailyTasks().lastClaimedReward() >= m_tier)
        SetState(State::CLAIMED_IDLE);
    else if (Claimable())
        SetState(State::CLAIM);
    else
        SetState(State::UNREACHED);
}

void DailyTasksRewardElement::Animate() {
    // The bar calls this on all its tiers at once; those with nothing to claim keep their look.
    if (Claimable()) SetState(State::CLAIM_IN);
}

// The bar calls this just before the manager's Claim, so the rewards are read while the tier is
// still unclaimed. The element turns CLAIMED even if no feedback could be created.
void DailyTasksRewardElement::PlayCollect() {
    std::vector<Reward> rewards;
    if (DailyTasksManager::instance) rewards = DailyTasksManager::instance->GetRewards(m_tier);
    if (RewardReceiveFeedback* feedback = RewardReceiveFeedback::Create(node())) {
        m_rewardFeedback = feedback;
        // The end callback goes through a Ref and checks it, because the feedback may be gone by
        // the time it is called.
        Engine::Ref<RewardReceiveFeedback> ref = feedback;
        // The feedback ends inside its own update: its object goes at the end of the frame.
        feedback->Animate(
            rewards,
            [ref] {
                if (RewardReceiveFeedback* alive = ref.get()) Engine::Destroy(&alive->node());
            },
            nullptr, FEEDBACK_BACK_EARLIER);
    }
    SetState(State::CLAIMED);
}

void DailyTasksRewardElement::TryShowTooltip() {
    // An unreached or still claimable tier keeps its tooltip closed, even when the bar asks for
    // it.
    if (m_state != State::CLAIMED && m_state != State::CLAIMED_IDLE) return;
    Engine::Node* tooltip = m_tooltip.get();
    if (!tooltip) return;
    tooltip->SetActive(true);
    if (Tweener* tween = tooltip->GetComponentInChildren<Tweener>(true)) {
        tween->Animate(0.0f);
        tween->Play();
    }
}

void DailyTasksRewardElement::HideTooltip() {
    if (Engine::Node* tooltip = m_tooltip.get()) tooltip->SetActive(false);
}

void DailyTasksRewardElement::Update() {
    m_timer += Engine::Time::deltaTime();
    if (m_state == State::CLAIMED && Ended(AnimationOf(State::CLAIMED)))
        SetState(State::CLAIMED_IDLE);
    else if (m_state == State::CLAIM_IN && Ended(AnimationOf(State::CLAIM_IN)))
        SetState(State::CLAIM);
}

bool DailyTasksRewardElement::Ended(const char* stateName) const {
    return MenuAnimation::Ended(m_animator.get(), stateName);
}

void DailyTasksRewardElement::SetState(State state) {
    m_state = state;
    m_timer = 0.0f;
    Engine::Animator* animator = m_animator.get();
    if (!animator) return;
    // The two transitions start at time 0 because Update waits for their end. Resting looks pass
    // KEEP_TIME, as Refresh may set the same look many times over.
    const bool fromStart = state == State::CLAIMED || state == State::CLAIM_IN;
    animator->Play(AnimationOf(state), 0, fromStart ? 0.0f : Engine::Animator::KEEP_TIME);
}

}  // namespace Corvane

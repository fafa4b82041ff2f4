#pragma once
// One tier of the daily-tasks bar: the tier's stored reward, its look (not reached, claimable, claimed) as
// animation states, its tooltip, and the feedback played over it when it is claimed.
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "screens/RewardElement.h"
#include "screens/RewardReceiveFeedback.h"

namespace Corvane {

class DailyTasksRewardElement final : public Engine::Component {
public:
    enum class State : int { UNREACHED = 0, CLAIMED = 1, CLAIMED_IDLE = 2, CLAIM_IN = 3, CLAIM = 4 };

    static constexpr const char* TOOLTIP = "Tooltip";
    // The tooltip variant of tiers 1, 2 and 3; each element shows only its own.
    static constexpr const char* TOOLTIP_BY_TIER[3] = {"TooltipLeft", "TooltipCenter", "TooltipRight"};
    // When the feedback's animation may let the bar go on.
    static constexpr float FEEDBACK_BACK_EARLIER = 0.5f;

    // The animation state that shows an element state.
    static const char* AnimationOf(State state);

    // Collects the reward elements, the animator (keeping its state while inactive) and the tooltip.
    void Init(int tier);
    // The tier's first stored reward on every reward element, then the look from the profile.
    void Refresh();
    // Shows that the tier has just become claimable.
    void Animate();
    // Plays a feedback of every stored reward of the tier over the element, then CLAIMED.
    void PlayCollect();
    // Shows the tooltip when the tier is claimed.
    void TryShowTooltip();
    void HideTooltip();

    int tier() const { return m_tier; }
    State state() const { return m_state; }
    bool animating() const { return m_state == State::CLAIM_IN; }
    RewardReceiveFeedback* rewardFeedback() const { return m_rewardFeedback.get(); }
    Engine::Node* tooltip() const { return m_tooltip.get(); }

protected:
    void Update() override;

private:
    void SetState(State state);
    bool Ended(const char* stateName) const;
    bool Claimable() const;

    int m_tier = 0;
    State m_state = State::UNREACHED;
    float m_timer = 0.0f;
    std::vector<Engine::Ref<RewardElement>> m_rewardElements;
    Engine::Ref<Engine::Animator> m_animator;
    Engine::Ref<Engine::Node> m_tooltip;
    Engine::Ref<RewardReceiveFeedback> m_rewardFeedback;
};

}  // namespace Corvane

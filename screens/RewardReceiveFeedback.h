#pragma once
// A short animation of the rewards just received, played over a claimed daily tier: up to MAX_REWARDS
// reward slots and one animation state per count of rewards shown. It runs on unscaled time, ends itself
// when its animation has played (or at once when the application pauses) and then calls its end callback,
// which normally destroys it.
#include <functional>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "profile/Reward.h"

namespace Corvane {

class RewardReceiveFeedback final : public Engine::Component {
public:
    enum class State : int { HIDDEN = 0, ANIMATING = 1 };
    using Callback = std::function<void()>;

    static constexpr int MAX_REWARDS = 8;
    static constexpr const char* PREFAB_PATH = "Prefabs/UI/Elements/General/RewardReceiveFeedback";
    static constexpr const char* REWARDS_CONTAINER = "RewardsContainer";
    // Slot n (two digits: RewardElement01..08), and the state for n rewards (RewardReceiveFeedbackPrize01..08).
    static constexpr const char* SLOT_FORMAT = "RewardElement{0:D2}";
    static constexpr const char* STATE_FORMAT = "RewardReceiveFeedbackPrize{0:D2}";
    static constexpr const char* EVENT_SOUND = "rewardFeedbackBoostShows";

    // A new hidden feedback under `parent`; null when the template does not load.
    static RewardReceiveFeedback* Create(Engine::Node& parent);

    // Takes the animator and the rewards' container, listens to its clip events, HIDDEN and inactive.
    void Init();
    // Shows the first MAX_REWARDS rewards and plays the state of their count, on top of its siblings. The
    // earlier callback (when given) runs once when the animation reaches `normalizedTimeToBackEarlier`.
    void Animate(const std::vector<Reward>& rewards, Callback endCallback, Callback earlierCallback,
                 float normalizedTimeToBackEarlier);
    // HIDDEN, inactive, end callback.
    void EndAnimation();
    void SetState(State state);

    State state() const { return m_state; }
    bool isAnimating() const { return m_state == State::ANIMATING && !m_forceNotAnimating; }
    // The slot count the last Animate showed.
    int shownCount() const { return m_shownCount; }

protected:
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    State m_state = State::HIDDEN;
    float m_timer = 0.0f;
    Engine::Ref<Engine::Animator> m_mainAnimator;
    Engine::Ref<Engine::Node> m_rewardsObject;
    Callback m_endCallback;
    Callback m_earlierAnimationCallback;
    float m_normalizedTimeToBackEarlier = 0.0f;
    bool m_forceNotAnimating = false;
    int m_shownCount = 0;
    Engine::Subscription m_onEvent;
};

}  // namespace Corvane

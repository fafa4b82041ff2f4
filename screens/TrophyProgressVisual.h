#pragma once
// The main screen's trophy-road bar: a fill toward the current tier's requirement, a counter of progress
// over required trophies, a hint of how many more wins the tier needs, and the tier's reward. Trophies won
// in matches wait as pending; each showing readies the bar (Show), the screen's rewards phase fills it with
// a looping sound (Animate), and a completed tier plays its full animation, opens the reward overlay and,
// on the player's claim, grants the tier's reward and moves on to the next tier.
//
// The tier's reward is drawn once per tier: the element, the overlay and the grant all use that one draw,
// so the player receives exactly what was shown.
//
// Sections: types and constants · setup · what the screen calls · per frame · internals
#include <functional>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "profile/Reward.h"
#include "screens/RewardElement.h"
#include "screens/RewardOverlay.h"
#include "ui/presentation/SoundEffect.h"
#include "ui/widgets/AnimatedCounter.h"
#include "ui/widgets/AnimatedImageFill.h"

namespace Corvane {

class TrophyProgressVisual final : public Engine::Component {
public:
    // ---- types and constants
    enum class State : int { WAITING = 0, IDLE = 1, FILLING = 2, FULL = 3, REWARD_OVERLAY = 4 };
    using Callback = std::function<void()>;

    static constexpr const char* PROGRESS_FILL = "ProgressFill";
    static constexpr const char* PROGRESS_TEXT = "ProgressText";
    static constexpr const char* REWARD_ELEMENT = "RewardElement";
    static constexpr const char* WIN_MORE_COUNT = "WinMoreCount";
    static constexpr const char* WIN_MORE_SINGLE_ID = "trophyProgressWinMoreSingle";
    static constexpr const char* WIN_MORE_PLURAL_ID = "trophyProgressWinMorePlural";
    static constexpr const char* TROPHIES_PER_VICTORY_KEY = "game.level.trophiesPerVictory";
    static constexpr const char* LOOP_SOUND = "trophyProgressLoop";
    static constexpr const char* REWARD_SOUND = "trophyProgressReward";
    static constexpr const char* CLAIM_SOURCE = "trophyProgress";

    // Wins still needed for `remaining` trophies at `perVictory` each, rounded up; none when a victory
    // brings no trophies.
    static std::optional<int> WinsNeeded(int remaining, int perVictory);

    // ---- setup
    // Binds the parts; the overlay goes under the screen that holds the bar.
    void Init(Callback rewardClaimedCallback);

    // ---- what the screen calls
    // A new showing: with pending trophies the bar is readied to fill (WAITING), else IDLE.
    void Show();
    // In WAITING, starts filling.
    void Animate();
    void Refresh();
    // The reward overlay's two callbacks.
    void OnRewardClaimed();
    void OnRewardOverlayClosed();

    State state() const { return m_state; }
    bool animating() const { return m_state != State::IDLE; }
    RewardOverlay* rewardOverlay() const { return m_rewardOverlay.get(); }
    // The current tier's drawn reward, as shown and as it will be granted.
    const std::vector<Reward>& tierRewards() const { return m_tierRewards; }
    const SoundEffect::Handle& loopSound() const { return m_soundEffect; }
    AnimatedImageFill* fillAnimation() const { return m_progressFillAnimation.get(); }
    AnimatedCounter* counterAnimation() const { return m_progressTextAnimation.get(); }

protected:
    void OnDisable() override;
    void Update() override;

private:
    void SetState(State state);
    void SetAnimations(bool on);
    void DrawTierRewards();
    bool Ended(const char* stateName) const;

    State m_state = State::IDLE;
    float m_timer = 0.0f;
    Engine::Ref<Engine::Image> m_progressFill;
    Engine::Ref<AnimatedImageFill> m_progressFillAnimation;
    Engine::Ref<Engine::Text> m_progressText;
    Engine::Ref<AnimatedCounter> m_progressTextAnimation;
    Engine::Ref<Engine::Text> m_winMoreCount;
    Engine::Ref<RewardElement> m_rewardElement;
    Engine::Ref<Engine::Animator> m_animator;
    Engine::Ref<RewardOverlay> m_rewardOverlay;
    Engine::Ref<Engine::Node> m_rewardOverlayParent;
    SoundEffect::Handle m_soundEffect;
    Callback m_rewardClaimedCallback;
    bool m_initialized = false;
    // The draw of the tier at m_drawnTier (-1: none yet).
    int m_drawnTier = -1;
    std::vector<Reward> m_tierRewards;
};

}  // namespace Corvane

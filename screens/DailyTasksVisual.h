#pragma once
// The main screen's daily-tasks bar: today's wins over the last target, three reward tiers, and a claim
// button that claims every reached tier at once. Wins earned in matches wait as pending; each showing of
// the main screen decides afresh (Show) whether the bar waits to fill them in during the screen's rewards
// phase, shows claimable tiers, or simply idles, so the wins of every match are filled in even while the
// screen is kept between showings.
//
// Sections: types and constants · setup · what the screen calls · per frame · internals
#include <functional>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "screens/DailyTasksRewardElement.h"
#include "ui/widgets/AnimatedImageFill.h"

namespace Corvane {

class DailyTasksVisual final : public Engine::Component {
public:
    // ---- types and constants
    enum class State : int {
        INITIAL = 0,
        HIDE = 1,
        WAITING = 2,
        IDLE = 3,
        FILLING = 4,
        CLAIM_IN = 5,
        CLAIM = 6,
        CLAIM_OUT = 7,
        FULL_IN = 8,
        FULL = 9,
    };
    using Callback = std::function<void()>;

    static constexpr float AUTO_TOOLTIP_DELAY = 1.2f;
    static constexpr const char* PROGRESS_FILL = "ProgressFill";
    static constexpr const char* CLAIM_BUTTON = "ClaimButton";
    static constexpr const char* TASK_CONTAINER_FORMAT = "TaskContainer0{0}";

    // The animation state a bar state plays (none for INITIAL, HIDE and WAITING).
    static const char* AnimationOf(State state);

    // ---- setup
    // Takes over the tier and claim buttons, binds the fill, the tiers and the animator, then INITIAL.
    void Init(Callback onClaimClicked);

    // ---- what the screen calls
    // A new showing of the screen: decides the start state again (INITIAL).
    void Show();
    // In WAITING, starts filling in the pending wins.
    void Animate();
    // Redraws the fill and the tiers from the profile; a hidden bar whose gate has opened comes back.
    void Refresh();
    // Claims every reached tier with a feedback over each; false while nothing is claimable.
    bool TryClaim();
    // Shows one tier's tooltip (only once the day is complete); a tap on a tier does the same.
    void TryShowTooltip(DailyTasksRewardElement* element);
    void OnElementClicked(DailyTasksRewardElement* element) { TryShowTooltip(element); }
    void OnClaimClicked();

    State state() const { return m_state; }
    bool animating() const { return m_state == State::FILLING || m_state == State::CLAIM_IN; }
    DailyTasksRewardElement* element(int tier) const;
    AnimatedImageFill* fillAnimation() const { return m_progressFillAnimation.get(); }
    Engine::Image* progressFill() const { return m_progressFill.get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void SetState(State state);
    bool Ended(const char* stateName) const;
    void SetFillAnimation(bool on);

    State m_state = State::INITIAL;
    float m_timer = 0.0f;
    Engine::Ref<Engine::Image> m_progressFill;
    Engine::Ref<AnimatedImageFill> m_progressFillAnimation;
    std::vector<Engine::Ref<DailyTasksRewardElement>> m_element;
    Engine::Ref<Engine::Animator> m_animator;
    Callback m_onClaimClicked;
    bool m_showAutoTooltip = false;
    bool m_initialized = false;
    Engine::Subscription m_onReset;
    Engine::Subscription m_onGateChanged;
};

}  // namespace Corvane

#pragma once
// A full-screen presentation of one reward just earned: it animates in, waits for a tap, reports the claim
// to its caller, animates out and reports that it is finished. Only the first reward of the list is shown;
// its type picks the template. The overlay grants nothing (the caller claims) and never destroys itself:
// the caller removes it, normally in its close callback.
//
// A tap before the enter animation's clip event jumps to IDLE; a tap after it, or in IDLE, claims and
// exits; a tap while exiting finishes at once. The claim and the close callbacks each run at most once.
//
// Sections: types and templates · creation · per frame · internals
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "profile/Reward.h"

namespace Corvane {

class RewardOverlay : public Engine::Component {
public:
    // ---- types and templates
    enum class State : int { ENTERING = 0, IDLE = 1, EXITING = 2, DONE = 3 };
    using Callback = std::function<void()>;

    static constexpr const char* COIN_PREFAB = "Prefabs/UI/RewardOverlays/CoinRewardOverlay";
    static constexpr const char* BOOSTER_PREFAB = "Prefabs/UI/RewardOverlays/BoosterRewardOverlay";
    static constexpr const char* STAGE_PREFAB = "Prefabs/UI/RewardOverlays/StageRewardOverlay";
    static constexpr const char* FREE_BOOSTER_BOX_PREFAB = "Prefabs/UI/RewardOverlays/FreeBoosterBoxRewardOverlay";
    static constexpr const char* ENTER_STATE = "Enter";
    static constexpr const char* IDLE_STATE = "Idle";
    static constexpr const char* EXIT_STATE = "Exit";
    static constexpr const char* IN_SOUND = "rewardOverlayIn";
    static constexpr const char* CLAIM_SOUND = "rewardOverlayClaim";

    // The template of a reward type; null for the types shown without an overlay.
    static const char* PrefabFor(Reward::Type type);

    // ---- creation
    // Makes the overlay of the first reward under `parent`, filling it, and starts it. None (and nothing
    // shown) for an empty list, a type without an overlay or a template that does not load.
    static RewardOverlay* Show(Engine::Node* parent, const std::vector<Reward>& rewards, Callback claimCallback,
                               Callback closeCallback);
    // The same with a fresh draw of a catalogue id (none when it cannot be drawn).
    static RewardOverlay* Show(Engine::Node* parent, const std::string& rewardID, Callback claimCallback,
                               Callback closeCallback);

    // Stores the three, takes the animator, wires every button inside to OnTap, fills in, ENTERING.
    void Init(std::vector<Reward> rewards, Callback claimCallback, Callback closeCallback);
    // A tap on any button of the overlay.
    void OnTap();

    State state() const { return m_state; }
    bool canSkip() const { return m_canSkip; }
    const std::vector<Reward>& rewards() const { return m_rewards; }

protected:
    // Fills in the reward's details, once, after the buttons are wired.
    virtual void OnInit() {}

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void SetState(State state);
    void Finish();

    State m_state = State::ENTERING;
    std::vector<Reward> m_rewards;
    Callback m_claimCallback;
    Callback m_closeCallback;
    Engine::Ref<Engine::Animator> m_animator;
    bool m_canSkip = false;
    bool m_initialized = false;
    Engine::Subscription m_onEvent;
};

// The coin overlay: the amount on "CoinCounter".
class CoinRewardOverlay final : public RewardOverlay {
public:
    static constexpr const char* COIN_COUNTER = "CoinCounter";

protected:
    void OnInit() override;
};

// The booster overlay: the booster's card and its localised name on "Title". A reward naming no booster of
// the catalogue shows no card and no name.
class BoosterRewardOverlay final : public RewardOverlay {
public:
    static constexpr const char* TITLE = "Title";

protected:
    void OnInit() override;
};

}  // namespace Corvane

#pragma once
// The lesson of the match at player level 2: the local player's booster is charged and the player fires
// it from the lifted top bar, then the bonus goals are shown; the goals of that match are the easiest kinds.
// It completes after its last step (or when the match ends first).
//
// Steps: INITIAL (empty; waits for the first turn) -> ACTIVATE_BOOSTER (moves on 3 s after the booster is
// fired; skipped when the player has no booster in this match) -> BONUS_ITEMS (tap).
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "tutorials/TutorialSequence.h"
#include "tutorials/TutorialVisual.h"

namespace Corvane {

class Booster;

class BoostersTutorial final : public TutorialSequence {
public:
    enum class Step : int { INITIAL = 0, ACTIVATE_BOOSTER = 1, BONUS_ITEMS = 2 };

    static constexpr float BOOSTER_DURATION = 3.0f;
    static constexpr int TRIGGER_LEVEL = 2;

    bool IsButtonAllowed(std::string_view buttonName) const override;

protected:
    void StartListening() override;
    void StopListening() override;
    void OnActivated() override;
    void OnCompleted() override;
    void OnStepShown() override;
    void OnStepHidden() override;
    void OnTapToContinue() override;

private:
    Step current() const { return static_cast<Step>(m_currentStep); }
    Booster* LocalBooster() const;

    Engine::Ref<TutorialVisual> m_textBox;
    Engine::Ref<TutorialVisual> m_hand;
    Engine::Ref<TutorialVisual> m_frame;
    Engine::Ref<Engine::Node> m_topBar;
    Engine::Ref<Engine::Node> m_boosterButton;
    Engine::Ref<Engine::Node> m_bonusItems;

    Engine::Subscription m_onLevelStarted;
    Engine::Subscription m_onLevelEnded;
    Engine::Subscription m_onTurnStarted;
    Engine::Subscription m_onBoosterUsed;
};

template <>
struct EnumMembers<BoostersTutorial::Step> {
    using Step = BoostersTutorial::Step;
    static constexpr EnumMember list[] = {
        CORVANE_ENUM_MEMBER(Step, INITIAL),
        CORVANE_ENUM_MEMBER(Step, ACTIVATE_BOOSTER),
        CORVANE_ENUM_MEMBER(Step, BONUS_ITEMS),
    };
};

}  // namespace Corvane

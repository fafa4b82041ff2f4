#pragma once
// The lesson of the match at player level 1: when the first turn starts the clock stops and the player is
// shown the turn clock, then the combo meter, tapping through each; the round banner follows and the match
// runs. It completes after its last step (or when the match ends first).
//
// Steps: INITIAL (empty; waits for the first turn) -> TURN_TIMER (tap) -> COMBO (tap) ->
// ROUND_START_FEEDBACK (the round banner, 1.5 s).
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "tutorials/TutorialSequence.h"
#include "tutorials/TutorialVisual.h"

namespace Corvane {

class RoundFeedback;

class ComboTutorial final : public TutorialSequence {
public:
    enum class Step : int { INITIAL = 0, TURN_TIMER = 1, COMBO = 2, ROUND_START_FEEDBACK = 3 };

    static constexpr Engine::Color NON_INTERACTABLE_ITEM_COLOR_START{0.0f, 0.0f, 0.0f, 0.0f};
    static constexpr Engine::Color NON_INTERACTABLE_ITEM_COLOR_END{0.0f, 0.0f, 0.0f, 0.35f};
    static constexpr float COLOR_SMOOTHING_DURATION = 0.25f;
    static constexpr float ROUND_FEEDBACK_DURATION = 1.5f;
    static constexpr int TRIGGER_LEVEL = 1;

    bool IsButtonAllowed(std::string_view buttonName) const override;

protected:
    void StartListening() override;
    void StopListening() override;
    void OnActivated() override;
    void OnCompleted() override;
    void OnStepShown() override;
    void OnStepHidden() override;
    void OnTapToContinue() override;
    void Update() override;

private:
    Step current() const { return static_cast<Step>(m_currentStep); }
    // While the turn clock is explained nothing raises the darkening's target, so the items that cannot be
    // picked are held untinted.
    void UpdateDarkening();

    Engine::Ref<RoundFeedback> m_roundFeedback;
    Engine::Ref<TutorialVisual> m_textBox;
    Engine::Ref<TutorialVisual> m_hand;  // not used by this lesson
    Engine::Ref<TutorialVisual> m_frame;
    Engine::Ref<Engine::Node> m_bottomBar;
    Engine::Ref<Engine::Node> m_combo;
    Engine::Ref<Engine::Node> m_turnTimer;
    Engine::Ref<Engine::Node> m_turnTimerParent;
    float m_colorTarget = 0.0f;
    float m_colorVelocity = 0.0f;
    float m_colorCurrent = 0.0f;

    Engine::Subscription m_onLevelStarted;
    Engine::Subscription m_onLevelEnded;
    Engine::Subscription m_onTurnStarted;
};

template <>
struct EnumMembers<ComboTutorial::Step> {
    using Step = ComboTutorial::Step;
    static constexpr EnumMember list[] = {
        CORVANE_ENUM_MEMBER(Step, INITIAL),
        CORVANE_ENUM_MEMBER(Step, TURN_TIMER),
        CORVANE_ENUM_MEMBER(Step, COMBO),
        CORVANE_ENUM_MEMBER(Step, ROUND_START_FEEDBACK),
    };
};

}  // namespace Corvane

#pragma once
// The combo bar: the multiplier "x{0}", the fill towards the next multiplier with one sprite per level,
// a flash while the fill grows and a loss flash when the multiplier falls (or the meter drains at x1).
#include <array>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Corvane {

class Combo;
class Level;

class ComboVisual final : public Engine::Component {
public:
    static constexpr float EMPTY_FEEDBACK_DURATION = 0.5f;
    static inline const std::array<const char*, 5> MULTIPLIER_IMAGES{
        "MatchScreen/ComboProgressBarFillYellow01", "MatchScreen/ComboProgressBarFillYellow02",
        "MatchScreen/ComboProgressBarFillYellow03", "MatchScreen/ComboProgressBarFillYellow04",
        "MatchScreen/ComboProgressBarFillYellow05"};

    void Init(Combo* combo);
    void Refresh();
    void UpdateFillImage();
    void PlayLostFeedback();

    void OnMultiplierChanged(Combo& combo, int oldValue, int newValue);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Engine::Ref<Combo> m_combo;
    Engine::Ref<Engine::Node> m_visual;
    Engine::Ref<Engine::Image> m_progressFill;
    Engine::Ref<Engine::Image> m_progressFillFeedback;
    Engine::Ref<Engine::Text> m_multiplierText;
    Engine::Ref<Engine::Node> m_progressFillFeedbackEmpty;
    Engine::Ref<Engine::Animator> m_animator;
    float m_lastProgressValue = 0.0f;
    float m_lastEmptyActivation = 0.0f;
    float m_timer = 0.0f;
    Engine::SubscriptionSet m_subscriptions;
};

}  // namespace Corvane

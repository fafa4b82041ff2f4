#pragma once
// The booster bar of a player card: the booster's card, a charge bar "{0}/{1}" and, once charged, the use
// button. It tints from grey to white during its owner's turn, flashes on every charge change, and plays
// the ready sound when the charge completes during the owner's turn. A long press on the charge bar fills
// it while the debug lock is open. The opponent's use button shows but takes no touch.
#include <functional>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Color32.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/BoosterCard.h"
#include "ui/presentation/VisualEffect.h"

namespace Corvane {

class Booster;
class Level;

class BoosterVisual final : public Engine::Component {
public:
    static constexpr float COLOR_SMOOTHING_DURATION = 0.25f;
    static constexpr float PROGRESS_SMOOTHING_DURATION = 0.15f;
    static constexpr float PROGRESS_HIGHLIGHT_SMOOTHING_DURATION = 0.75f;
    static constexpr float PROGRESS_HIGHLIGHT_MAX_ALPHA = 0.75f;
    static constexpr Engine::Color32 COLOR_ACTIVE{255, 255, 255, 255};
    static constexpr Engine::Color32 COLOR_INACTIVE{128, 128, 128, 255};
    static constexpr float TEXT_ALPHA_ACTIVE = 1.0f;
    static constexpr float TEXT_ALPHA_INACTIVE = 0.5f;
    static constexpr float READY_THRESHOLD = 0.998f;

    void Init(int index, std::function<void()> clickCallback);

    void OnLevelStarted(Level& level);
    void OnTurnStarted(Level& level);
    void OnTurnEnded(Level& level);
    void OnBoosterChanged(Booster& booster);
    void OnBoosterUsed(Booster& booster);
    void OnButtonClicked();
    void OnProgressLongPress();

    // The participant's booster for the current match; null without one.
    Booster* booster() const;
    bool refresh() const { return m_refresh; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    float Share() const;
    void SetText();
    void SetHighlightAlpha(float alpha);
    float HighlightAlpha() const;
    void ApplyTint(float t);
    void SetActiveBool(bool active);

    int m_playerIndex = 0;
    Engine::Ref<Level> m_level;  // the match whose seat holds the booster
    bool m_hasBooster = false;
    Engine::Ref<BoosterCard> m_card;
    Engine::Ref<Engine::CanvasGroup> m_progressContainer;
    Engine::Ref<Engine::Image> m_progressFill;
    Engine::Ref<Engine::Image> m_progressHighlight;
    Engine::Ref<Engine::Text> m_progressText;
    Engine::Ref<Engine::Button> m_buttonActive;
    Engine::Ref<Engine::Button> m_buttonDisabled;
    std::function<void()> m_clickCallback;
    Engine::Ref<Engine::Animator> m_animator;
    bool m_refresh = false;
    Engine::Ref<VisualEffect> m_feedbackEffect;
    float m_colorTarget = 0.0f;
    float m_colorSmoothing = 0.0f;
    float m_colorSmoothingVelocity = 0.0f;
    float m_progressSmoothingVelocity = 0.0f;
    float m_progressHighlightAlphaVelocity = 0.0f;
    Engine::SubscriptionSet m_subscriptions;
};

}  // namespace Corvane

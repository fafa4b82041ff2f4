#pragma once
// The board veil: a fade group over the pile, opaque outside the local player's own turn and clearing
// during it (and at the match's completion).
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/CanvasGroup.h"

namespace Corvane {

class Level;

class BoardOverlay final : public Engine::Component {
public:
    static constexpr float ALPHA_SMOOTHING_DURATION = 0.25f;

    void Init(Level& level);
    float alphaTarget() const { return m_alphaTarget; }

    void OnLevelStarted(Level& level);
    void OnLevelCompleted(Level& level);
    void OnTurnStarted(Level& level);
    void OnTurnEnded(Level& level);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Engine::Ref<Level> m_level;
    Engine::Ref<Engine::CanvasGroup> m_canvasGroup;
    float m_alphaSmoothing = 0.0f;
    float m_alphaTarget = 1.0f;
    Engine::SubscriptionSet m_subscriptions;
};

}  // namespace Corvane

#pragma once
// Fades its object from `from` to `to`: the alpha of its fade group, or of its canvas renderer when it has no
// fade group. Restoring gives back the alpha it had when made. The target is looked up once, on first use.
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRenderer.h"
#include "ui/presentation/Tweener.h"

namespace Corvane {

class TweenAlpha final : public Tweener {
public:
    float from = 0.0f;
    float to = 1.0f;

    // Fields: the Tweener's, "from", "to".
    void LoadFields(const Engine::Fields& fields) override;

    void CacheOriginalValue() override;
    void RestoreOriginalValue() override;
    void Animate(float t) override;

private:
    void Cache();
    void SetAlpha(float alpha);

    Engine::Ref<Engine::CanvasGroup> m_canvasGroup;
    Engine::Ref<Engine::CanvasRenderer> m_canvasRenderer;
    bool m_cached = false;
    float m_originalAlpha = 1.0f;
};

}  // namespace Corvane

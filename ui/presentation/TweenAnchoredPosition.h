#pragma once
// Moves its UI rectangle's anchored position from `from` to `to` (x and y; z is ignored). Restoring gives
// back the anchored position it had when made. The rectangle is looked up once, on first use.
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "ui/presentation/Tweener.h"

namespace Corvane {

class TweenAnchoredPosition final : public Tweener {
public:
    Engine::Vector3 from = Engine::Vector3::zero;
    Engine::Vector3 to = Engine::Vector3::zero;

    // Fields: the Tweener's, "from", "to" ([x, y] or [x, y, z]).
    void LoadFields(const Engine::Fields& fields) override;

    void CacheOriginalValue() override;
    void RestoreOriginalValue() override;
    void Animate(float t) override;

private:
    Engine::RectTransform* Rect();

    Engine::Ref<Engine::RectTransform> m_rectTransform;
    bool m_looked = false;
    Engine::Vector3 m_originalPosition = Engine::Vector3::zero;
};

}  // namespace Corvane

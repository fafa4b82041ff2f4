#pragma once
// Scales its object (local scale) from `from` to `to`; restoring gives back the scale it had when made.
#include "engine/math/Vector3.h"
#include "ui/presentation/Tweener.h"

namespace Corvane {

class TweenScale final : public Tweener {
public:
    Engine::Vector3 from = Engine::Vector3::one;
    Engine::Vector3 to = Engine::Vector3::one;

    // Fields: the Tweener's, "from", "to" ([x, y, z]).
    void LoadFields(const Engine::Fields& fields) override;

    void CacheOriginalValue() override;
    void RestoreOriginalValue() override;
    void Animate(float t) override;

private:
    Engine::Vector3 m_originalScale = Engine::Vector3::one;
};

}  // namespace Corvane

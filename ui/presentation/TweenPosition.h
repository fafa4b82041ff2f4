#pragma once
// Moves its object from `from` to `to`: the local position with `localPosition`, else the world position.
// Restoring puts the object at `from`, not where it stood before.
#include "engine/math/Vector3.h"
#include "ui/presentation/Tweener.h"

namespace Corvane {

class TweenPosition final : public Tweener {
public:
    Engine::Vector3 from = Engine::Vector3::zero;
    Engine::Vector3 to = Engine::Vector3::zero;
    bool localPosition = false;

    // Fields: the Tweener's, "from", "to" ([x, y, z]), "localPosition".
    void LoadFields(const Engine::Fields& fields) override;

    void RestoreOriginalValue() override;
    void Animate(float t) override;
};

}  // namespace Corvane

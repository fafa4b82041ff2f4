/*
 * Moves an object by easing the three axes separately with one progress, in local or world space.
 * It does not override CacheOriginalValue, so nothing is saved at the start and `localPosition`
 * also decides which position a restore writes.
 */
#include "ui/presentation/TweenPosition.h"

#include "engine/core/Fields.h"
#include "engine/core/Transform.h"

namespace Corvane {

void TweenPosition::RestoreOriginalValue() {
    if (localPosition)
        transform().SetLocalPosition(from);
    else
        transform().SetPosition(from);
}

void TweenPosition::Animate(float t) {
    const Engine::Vector3 value{Ease(from.x, to.x, t), Ease(from.y, to.y, t), Ease(from.z, to.z, t)};
    if (localPosition)
        transform().SetLocalPosition(value);
    else
        transform().SetPosition(value);
}

void TweenPosition::LoadFields(const Engine::Fields& fields) {
    Tweener::LoadFields(fields);
    fields.Read("from", from);
    fields.Read("to", to);
    fields.Read("localPosition", localPosition);
}

}  // namespace Corvane

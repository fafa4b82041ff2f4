/*
 * Scales an object by easing each axis with the same progress. The base's Awake calls
 * CacheOriginalValue, so the scale is saved before OnEnable can start the tween and overwrite it.
 */
#include "ui/presentation/TweenScale.h"

#include "engine/core/Fields.h"
#include "engine/core/Transform.h"

namespace Corvane {

void TweenScale::CacheOriginalValue() {
    m_originalScale = transform().localScale();
}

void TweenScale::RestoreOriginalValue() {
    transform().SetLocalScale(m_originalScale);
}

void TweenScale::Animate(float t) {
    transform().SetLocalScale({Ease(from.x, to.x, t), Ease(from.y, to.y, t), Ease(from.z, to.z, t)});
}

void TweenScale::LoadFields(const Engine::Fields& fields) {
    Tweener::LoadFields(fields);
    fields.Read("from", from);
    fields.Read("to", to);
}

}  // namespace Corvane

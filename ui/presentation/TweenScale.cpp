#include "ui/presentation/TweenScale.h"

#include "engine/core/Transform.h"
#include "engine/render/JsonFields.h"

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

void TweenScale::LoadFields(const nlohmann::ordered_json& fields) {
    Tweener::LoadFields(fields);
    Engine::JsonFields::ReadVector3(fields, "from", from);
    Engine::JsonFields::ReadVector3(fields, "to", to);
}

}  // namespace Corvane

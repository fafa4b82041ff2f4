#include "ui/presentation/TweenPosition.h"

#include "engine/core/Transform.h"
#include "engine/render/JsonFields.h"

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

void TweenPosition::LoadFields(const nlohmann::ordered_json& fields) {
    Tweener::LoadFields(fields);
    Engine::JsonFields::ReadVector3(fields, "from", from);
    Engine::JsonFields::ReadVector3(fields, "to", to);
    Engine::JsonFields::ReadBool(fields, "localPosition", localPosition);
}

}  // namespace Corvane

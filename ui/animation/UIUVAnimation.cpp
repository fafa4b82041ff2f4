#include "ui/animation/UIUVAnimation.h"

#include "engine/core/Node.h"
#include "engine/render/JsonFields.h"
#include "engine/time/Time.h"
#include "engine/ui/RawImage.h"

namespace Corvane {

void UIUVAnimation::Start() {
    m_image = GetComponent<Engine::RawImage>();
    if (m_image) m_rect = m_image->uvRect();
}

void UIUVAnimation::Update() {
    const float dt = Engine::Time::unscaledDeltaTime();
    m_rect.x += velocity.x * dt;
    m_rect.y += velocity.y * dt;
    if (m_image) m_image->SetUvRect(m_rect);
}

void UIUVAnimation::LoadFields(const nlohmann::ordered_json& fields) {
    Engine::JsonFields::ReadVector2(fields, "velocity", velocity);
}

}  // namespace Corvane

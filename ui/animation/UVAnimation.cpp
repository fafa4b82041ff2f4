/*
 * Starts from the offset the material already has, advances it each frame and writes it back.
 */
#include "ui/animation/UVAnimation.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"

namespace Corvane {

void UVAnimation::Start() {
    auto* renderer = GetComponent<Engine::Renderer>();
    m_material = renderer ? renderer->material() : nullptr;
    if (m_material) m_offset = m_material->GetTextureOffset(m_propertyID);
}

void UVAnimation::Update() {
    const float dt = Engine::Time::deltaTime();
    // Wrapping keeps the offset small, so float steps stay precise however long it runs: 0.95 +
    // 0.1 becomes 0.05, and -0.95 - 0.1 becomes -0.05.
    m_offset.x = std::fmod(m_offset.x + dt * speedX, 1.0f);
    m_offset.y = std::fmod(m_offset.y + dt * speedY, 1.0f);
    if (m_material) m_material->SetTextureOffset(m_propertyID, m_offset);
}

void UVAnimation::LoadFields(const Engine::Fields& fields) {
    fields.Read("speedX", speedX);
    fields.Read("speedY", speedY);
}

}  // namespace Corvane

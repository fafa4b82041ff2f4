/*
 * Takes the image's UV rectangle at the start, moves the copy's x and y each frame and writes the
 * whole rectangle back, so its width and height stay as the image had them.
 */
#include "ui/animation/UIUVAnimation.h"

#include "engine/core/Fields.h"
#include "engine/core/Node.h"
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

void UIUVAnimation::LoadFields(const Engine::Fields& fields) {
    fields.Read("velocity", velocity);
}

}  // namespace Corvane

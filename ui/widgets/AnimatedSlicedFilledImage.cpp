/*
 * Sets an Image's fill from `progress`, recomputed on each update, so a changed bound or progress
 * shows without any notification.
 */
#include "ui/widgets/AnimatedSlicedFilledImage.h"

#include "engine/core/Node.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiJson.h"

namespace Corvane {

float AnimatedSlicedFilledImage::CurrentFill() const {
    // Progress is limited before the blend: with 0.1 to 0.9, a progress of 1.5 counts as 1 and
    // stops at 0.9, not 1.3.
    return Engine::Mathf::Clamp01(minFill + (maxFill - minFill) * Engine::Mathf::Clamp01(progress));
}

void AnimatedSlicedFilledImage::Start() {
    m_image = GetComponent<Engine::Image>();
    Show();
}

void AnimatedSlicedFilledImage::Update() {
    Show();
}

void AnimatedSlicedFilledImage::Show() {
    if (m_image) m_image->SetFillAmount(CurrentFill());
}

void AnimatedSlicedFilledImage::SetAnimatedFloat(std::string_view property, float value) {
    // Only stores the value; the image changes at the next Show.
    if (property == "progress") progress = value;
}

void AnimatedSlicedFilledImage::LoadFields(const nlohmann::ordered_json& fields) {
    Engine::UiJson::Read(fields, "progress", progress);
    Engine::UiJson::Read(fields, "minFill", minFill);
    Engine::UiJson::Read(fields, "maxFill", maxFill);
}

}  // namespace Corvane

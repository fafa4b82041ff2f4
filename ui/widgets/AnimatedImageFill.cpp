/*
 * Maps `progress` to a fill amount and hands it to the Image on the same object at the start and
 * on every update.
 */
#include "ui/widgets/AnimatedImageFill.h"

#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"

namespace Corvane {

float AnimatedImageFill::CurrentFill() const {
    // The inner clamp stops an overshooting progress, the outer one limits out-of-range bounds.
    // With 0.2 to 0.8, a progress of 0.25 gives 0.35.
    return Engine::Mathf::Clamp01(minFill + (maxFill - minFill) * Engine::Mathf::Clamp01(progress));
}

void AnimatedImageFill::Start() {
    m_image = GetComponent<Engine::Image>();
    Show();
}

void AnimatedImageFill::Update() {
    Show();
}

void AnimatedImageFill::Show() {
    if (m_image) m_image->SetFillAmount(CurrentFill());
}

void AnimatedImageFill::SetAnimatedFloat(std::string_view property, float value) {
    if (property == "progress") progress = value;
}

void AnimatedImageFill::LoadFields(const Engine::Fields& fields) {
    fields.Read("progress", progress);
    fields.Read("minFill", minFill);
    fields.Read("maxFill", maxFill);
}

}  // namespace Corvane

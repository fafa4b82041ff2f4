/*
 * Drives an Image's fill from `progress`: SetAnimatedFloat stores the value, and the next Show
 * computes the fill and applies it.
 */
#include "ui/widgets/AnimatedProgressBar.h"

#include "engine/core/Node.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiJson.h"

namespace Corvane {

float AnimatedProgressBar::CurrentFill() const {
    // Bounds may run backwards to make a draining bar: from 1 to 0, a progress of 0.25 gives a
    // fill of 0.75.
    return Engine::Mathf::Clamp01(minFill + (maxFill - minFill) * Engine::Mathf::Clamp01(progress));
}

void AnimatedProgressBar::Start() {
    m_image = GetComponent<Engine::Image>();
    Show();
}

void AnimatedProgressBar::Update() {
    Show();
}

void AnimatedProgressBar::Show() {
    if (m_image) m_image->SetFillAmount(CurrentFill());
}

void AnimatedProgressBar::SetAnimatedFloat(std::string_view property, float value) {
    // Other property names are ignored.
    if (property == "progress") progress = value;
}

void AnimatedProgressBar::LoadFields(const nlohmann::ordered_json& fields) {
    Engine::UiJson::Read(fields, "progress", progress);
    Engine::UiJson::Read(fields, "minFill", minFill);
    Engine::UiJson::Read(fields, "maxFill", maxFill);
}

}  // namespace Corvane

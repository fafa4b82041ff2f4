/*
 * Sets the canvas scaler's match value to 0 on waking when the display's width-to-height ratio is
 * below a threshold.
 */
#include "ui/widgets/TallAspectRatioFixer.h"

#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/platform/Application.h"
#include "engine/ui/CanvasScaler.h"

namespace Corvane {

void TallAspectRatioFixer::Awake() {
    // A threshold of zero or less turns the adjustment off.
    if (m_threshold <= 0.0f) return;
    const int height = Engine::Application::displayHeight();
    if (height <= 0) return;
    const float aspect = static_cast<float>(Engine::Application::displayWidth()) / static_cast<float>(height);
    // With a threshold of 0.5, a 1080 by 2400 display (0.45) is adjusted.
    if (aspect >= m_threshold) return;
    if (auto* scaler = GetComponent<Engine::CanvasScaler>()) scaler->SetMatchWidthOrHeight(0.0f);
}

void TallAspectRatioFixer::LoadFields(const Engine::Fields& fields) {
    fields.Read("threshold", m_threshold);
}

}  // namespace Corvane

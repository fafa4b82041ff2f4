/*
 * Turns a display size or a dpi into the scale factor of a canvas, by one of three modes. Most
 * settings are stored as given, and ComputeScaleFactor does the guarding when it runs, so an
 * unusable setting yields 1 instead of a zero, negative or infinite scale.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Application.h"

namespace Engine {
namespace {

const char* const SCALE_MODES[] = {"ConstantPixelSize", "ScaleWithScreenSize", "ConstantPhysicalSize"};
const char* const MATCH_MODES[] = {"MatchWidthOrHeight", "Expand", "Shrink"};
const char* const UNITS[] = {"Centimeters", "Millimeters", "Inches", "Points", "Picas"};

}  // namespace

void CanvasScaler::SetMatchWidthOrHeight(float value) {
    m_match = Mathf::Clamp01(value);
}

float CanvasScaler::ComputeScaleFactor(float width, float height) const {
    float scale = 1.0f;
    switch (m_scaleMode) {
        case ScaleMode::CONSTANT_PIXEL_SIZE:
            scale = m_scaleFactor;
            break;
        case ScaleMode::SCALE_WITH_SCREEN_SIZE: {
            // Non-positive sizes would make the ratios or their logarithms meaningless, so the
            // scale keeps its initial 1.
            if (m_referenceResolution.x <= 0 || m_referenceResolution.y <= 0 || width <= 0 || height <= 0) break;
            float byWidth = width / m_referenceResolution.x;
            float byHeight = height / m_referenceResolution.y;
            switch (m_matchMode) {
                case ScreenMatchMode::MATCH_WIDTH_OR_HEIGHT: {
                    // Blending in log space keeps a half-way match fair to both axes.
                    float logWidth = std::log2(byWidth);
                    float logHeight = std::log2(byHeight);
                    // With an 800x600 reference, a 1600x300 display and a match of 0.5, the ratios
                    // are 2 and 0.5, their logs 1 and -1, and the blend 0 gives a scale of 1;
                    // averaging the ratios would give 1.25.
                    scale = std::exp2(logWidth + (logHeight - logWidth) * m_match);
                    break;
                }
                case ScreenMatchMode::EXPAND:
                    scale = Mathf::Min(byWidth, byHeight);
                    break;
                case ScreenMatchMode::SHRINK:
                    scale = Mathf::Max(byWidth, byHeight);
                    break;
            }
            break;
        }
        case ScaleMode::CONSTANT_PHYSICAL_SIZE: {
            float dpi = Application::dpi();
            if (dpi <= 0) dpi = m_fallbackScreenDpi;
            static const float UNITS_PER_INCH[] = {2.54f, 25.4f, 1.0f, 72.0f, 6.0f};
            // The table is indexed by Unit, so its order must follow that enum; at 96 dpi, POINTS
            // gives 96 / 72 = 1.33 pixels per unit.
            scale = dpi / UNITS_PER_INCH[static_cast<int>(m_unit)];
            break;
        }
    }
    return scale > 0.0f && std::isfinite(scale) ? scale : 1.0f;
}

void CanvasScaler::LoadFields(const Fields& fields) {
    fields.ReadEnum("uiScaleMode", m_scaleMode, SCALE_MODES);
    fields.Read("scaleFactor", m_scaleFactor);
    fields.Read("referenceResolution", m_referenceResolution);
    fields.ReadEnum("screenMatchMode", m_matchMode, MATCH_MODES);
    float match = m_match;
    fields.Read("matchWidthOrHeight", match);
    SetMatchWidthOrHeight(match);
    fields.ReadEnum("physicalUnit", m_unit, UNITS);
    fields.Read("fallbackScreenDPI", m_fallbackScreenDpi);
    fields.Read("referencePixelsPerUnit", m_referencePixelsPerUnit);
}

}  // namespace Engine

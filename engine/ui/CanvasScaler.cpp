#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/platform/Application.h"
#include "engine/ui/UiJson.h"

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
            if (m_referenceResolution.x <= 0 || m_referenceResolution.y <= 0 || width <= 0 || height <= 0) break;
            float byWidth = width / m_referenceResolution.x;
            float byHeight = height / m_referenceResolution.y;
            switch (m_matchMode) {
                case ScreenMatchMode::MATCH_WIDTH_OR_HEIGHT: {
                    // Blending in log space keeps a half-way match fair to both axes.
                    float logWidth = std::log2(byWidth);
                    float logHeight = std::log2(byHeight);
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
            scale = dpi / UNITS_PER_INCH[static_cast<int>(m_unit)];
            break;
        }
    }
    return scale > 0.0f && std::isfinite(scale) ? scale : 1.0f;
}

void CanvasScaler::LoadFields(const nlohmann::ordered_json& fields) {
    UiJson::ReadEnum(fields, "uiScaleMode", m_scaleMode, SCALE_MODES);
    UiJson::Read(fields, "scaleFactor", m_scaleFactor);
    UiJson::Read(fields, "referenceResolution", m_referenceResolution);
    UiJson::ReadEnum(fields, "screenMatchMode", m_matchMode, MATCH_MODES);
    float match = m_match;
    UiJson::Read(fields, "matchWidthOrHeight", match);
    SetMatchWidthOrHeight(match);
    UiJson::ReadEnum(fields, "physicalUnit", m_unit, UNITS);
    UiJson::Read(fields, "fallbackScreenDPI", m_fallbackScreenDpi);
    UiJson::Read(fields, "referencePixelsPerUnit", m_referencePixelsPerUnit);
}

}  // namespace Engine

#pragma once
// Sets the scale factor of the root canvas on its node from the display size: a constant factor, a
// factor that fits a reference resolution (matching the width, the height or a blend of both in
// logarithmic space, or expanding / shrinking to fit), or a physical size from the display's dpi.
//
// File fields ("CanvasScaler"): "uiScaleMode" ("ConstantPixelSize", "ScaleWithScreenSize",
// "ConstantPhysicalSize"), "scaleFactor", "referenceResolution" [w, h], "screenMatchMode"
// ("MatchWidthOrHeight", "Expand", "Shrink"), "matchWidthOrHeight" (0 = width, 1 = height),
// "physicalUnit" ("Centimeters", "Millimeters", "Inches", "Points", "Picas"), "fallbackScreenDPI",
// "referencePixelsPerUnit".
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace Engine {

class CanvasScaler final : public Component {
public:
    enum class ScaleMode { CONSTANT_PIXEL_SIZE, SCALE_WITH_SCREEN_SIZE, CONSTANT_PHYSICAL_SIZE };
    enum class ScreenMatchMode { MATCH_WIDTH_OR_HEIGHT, EXPAND, SHRINK };
    enum class Unit { CENTIMETERS, MILLIMETERS, INCHES, POINTS, PICAS };

    ScaleMode uiScaleMode() const { return m_scaleMode; }
    void SetUiScaleMode(ScaleMode mode) { m_scaleMode = mode; }
    float scaleFactor() const { return m_scaleFactor; }
    void SetScaleFactor(float value) { m_scaleFactor = value; }
    Vector2 referenceResolution() const { return m_referenceResolution; }
    void SetReferenceResolution(Vector2 value) { m_referenceResolution = value; }
    ScreenMatchMode screenMatchMode() const { return m_matchMode; }
    void SetScreenMatchMode(ScreenMatchMode mode) { m_matchMode = mode; }
    float matchWidthOrHeight() const { return m_match; }
    void SetMatchWidthOrHeight(float value);
    Unit physicalUnit() const { return m_unit; }
    void SetPhysicalUnit(Unit unit) { m_unit = unit; }
    float referencePixelsPerUnit() const { return m_referencePixelsPerUnit; }

    // The factor for a display of `width` x `height` pixels; always positive.
    float ComputeScaleFactor(float width, float height) const;

    void LoadFields(const Fields& fields) override;

private:
    ScaleMode m_scaleMode = ScaleMode::CONSTANT_PIXEL_SIZE;
    float m_scaleFactor = 1.0f;
    Vector2 m_referenceResolution{800.0f, 600.0f};
    ScreenMatchMode m_matchMode = ScreenMatchMode::MATCH_WIDTH_OR_HEIGHT;
    float m_match = 0.0f;
    Unit m_unit = Unit::POINTS;
    float m_fallbackScreenDpi = 96.0f;
    float m_referencePixelsPerUnit = 100.0f;
};

}  // namespace Engine

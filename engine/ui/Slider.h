#pragma once
// A slider: a value between a minimum and a maximum (whole numbers only, when set), moved by pressing or
// dragging along it. The fill rectangle grows from the start to the value and the handle sits at it.
// onValueChanged tells each change of the value; SetValueWithoutNotify changes it silently.
//
// File fields ("Slider"): those of every selectable, plus "minValue", "maxValue", "wholeNumbers", "value",
// "direction" ("LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"), "fillRect", "handleRect"
// (node paths).
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Engine {

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LEFT_TO_RIGHT, RIGHT_TO_LEFT, BOTTOM_TO_TOP, TOP_TO_BOTTOM };

    UiEvent<float> onValueChanged;

    float minValue() const { return m_minValue; }
    float maxValue() const { return m_maxValue; }
    bool wholeNumbers() const { return m_wholeNumbers; }
    // Each of these keeps the value inside the new range (telling the change).
    void SetMinValue(float value);
    void SetMaxValue(float value);
    void SetWholeNumbers(bool value);
    float value() const;
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // Where the value lies in the range, 0..1.
    float normalizedValue() const;
    void SetNormalizedValue(float value);
    Direction direction() const { return m_direction; }
    void SetDirection(Direction direction);

    RectTransform* fillRect() const;
    RectTransform* handleRect() const;
    void SetFillRect(RectTransform* rect);
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

    void LoadFields(const Fields& fields) override;

protected:
    void OnEnable() override;

private:
    float ClampValue(float value) const;
    void Set(float value, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    void Resolve() const;
    int axis() const;
    bool reversed() const;

    float m_minValue = 0.0f;
    float m_maxValue = 1.0f;
    bool m_wholeNumbers = false;
    float m_value = 0.0f;
    Direction m_direction = Direction::LEFT_TO_RIGHT;
    mutable Ref<RectTransform> m_fillRect;
    mutable Ref<RectTransform> m_handleRect;
    std::string m_fillPath;
    std::string m_handlePath;
    mutable bool m_resolved = false;
};

}  // namespace Engine

/*
 * Turns a press or drag into a value, and the value back into the anchors of the fill and the
 * handle. UpdateDrag converts the pointer position to a fraction of the area, SetNormalizedValue
 * maps that to the range, and Set clamps and stores it, moves the rectangles and tells the
 * listeners. UpdateVisuals goes the other way, from the stored value to a fraction.
 */
#include "engine/ui/Slider.h"

#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiReference.h"

namespace Engine {
namespace {

const char* const DIRECTIONS[] = {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"};

}  // namespace

// Looks the paths up once, until LoadFields resets m_resolved. An empty path leaves a rectangle
// set in code as it is.
void Slider::Resolve() const {
    if (m_resolved) return;
    m_resolved = true;
    if (!m_fillPath.empty()) m_fillRect = UiReference::ResolveComponent<RectTransform>(node(), m_fillPath);
    if (!m_handlePath.empty()) m_handleRect = UiReference::ResolveComponent<RectTransform>(node(), m_handlePath);
}

RectTransform* Slider::fillRect() const {
    Resolve();
    return m_fillRect.get();
}

RectTransform* Slider::handleRect() const {
    Resolve();
    return m_handleRect.get();
}

void Slider::SetFillRect(RectTransform* rect) {
    // Has to come first: otherwise a later lookup would overwrite the rectangle given here with
    // the one from the path.
    Resolve();
    m_fillRect = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    Resolve();
    m_handleRect = rect;
    UpdateVisuals();
}

int Slider::axis() const {
    return m_direction == Direction::LEFT_TO_RIGHT || m_direction == Direction::RIGHT_TO_LEFT ? 0 : 1;
}

bool Slider::reversed() const {
    return m_direction == Direction::RIGHT_TO_LEFT || m_direction == Direction::TOP_TO_BOTTOM;
}

// Limits first, then rounds: with whole numbers from 0 to 10, 3.7 becomes 4 and 12 becomes 10.
float Slider::ClampValue(float value) const {
    float v = Mathf::Clamp(value, m_minValue, m_maxValue);
    if (m_wholeNumbers) v = Mathf::Round(v);
    return v;
}

float Slider::value() const {
    return m_wholeNumbers ? Mathf::Round(m_value) : m_value;
}

void Slider::Set(float value, bool notify) {
    float v = ClampValue(value);
    // An unchanged value ends here, so a listener that sets the same value again does not start an
    // endless round of calls.
    if (m_value == v) return;
    m_value = v;
    // Done before the listeners run, so they find the fill and the handle already moved.
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(v);
}

void Slider::SetMinValue(float value) {
    if (m_minValue == value) return;
    m_minValue = value;
    Set(m_value, true);
    // Needed even when Set returned early: if the range 0 to 1 becomes -1 to 1, a value of 0.5
    // stays, but its fraction goes from 0.5 to 0.75.
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    if (m_maxValue == value) return;
    m_maxValue = value;
    Set(m_value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
    if (m_wholeNumbers == value) return;
    m_wholeNumbers = value;
    Set(m_value, true);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    // A range without length has no fraction to compute, so the value counts as lying at the
    // start.
    if (Mathf::Approximately(m_minValue, m_maxValue)) return 0.0f;
    return Mathf::InverseLerp(m_minValue, m_maxValue, value());
}

void Slider::SetNormalizedValue(float value) {
    // With whole numbers from 0 to 4, 0.6 gives 2.4, which is stored as 2, so the handle snaps to
    // 0.5.
    SetValue(Mathf::Lerp(m_minValue, m_maxValue, value));
}

void Slider::SetDirection(Direction direction) {
    m_direction = direction;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    int a = axis();
    if (RectTransform* fill = fillRect()) {
        // Starting from the present anchors leaves the axis across the slider as it was laid out.
        Vector2 min = fill->anchorMin(), max = fill->anchorMax();
        if (reversed()) {
            // Reversed, the fill grows from the far end: at 0.25 it spans 0.75 to 1.
            min[a] = 1.0f - n;
            max[a] = 1.0f;
        } else {
            min[a] = 0.0f;
            max[a] = n;
        }
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handleRect()) {
        Vector2 min = handle->anchorMin(), max = handle->anchorMax();
        min[a] = max[a] = reversed() ? 1.0f - n : n;
        handle->SetAnchors(min, max);
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    // The area the handle or the fill moves in; the slider's own rectangle without them.
    RectTransform* area = nullptr;
    // Anchors are fractions of the parent rectangle, so the pointer is measured in the same space
    // that UpdateVisuals places the handle in.
    if (RectTransform* handle = handleRect()) area = handle->parentRect();
    if (!area)
        if (RectTransform* fill = fillRect()) area = fill->parentRect();
    if (!area) area = RectTransform::Of(node());
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, eventData.position, local)) return;
    Rect r = area->rect();
    int a = axis();
    float size = a == 0 ? r.width : r.height;
    if (size <= 0) return;
    float start = a == 0 ? r.xMin() : r.yMin();
    // In an area 200 wide that starts at -100, a local x of 50 gives (50 + 100) / 200 = 0.75, or
    // 0.25 when reversed. A pointer beyond either end counts as being at that end.
    float n = Mathf::Clamp01((local[a] - start) / size);
    SetNormalizedValue(reversed() ? 1.0f - n : n);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::LEFT || !isActiveAndEnabled() || !IsInteractable()) {
        Selectable::OnPointerDown(eventData);
        return;
    }
    Selectable::OnPointerDown(eventData);
    UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::LEFT || !isActiveAndEnabled() || !IsInteractable()) return;
    UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    // A slider follows the finger from the first pixel.
    eventData.useDragThreshold = false;
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    m_value = ClampValue(m_value);
    UpdateVisuals();
}

void Slider::LoadFields(const Fields& fields) {
    Selectable::LoadFields(fields);
    fields.Read("minValue", m_minValue);
    fields.Read("maxValue", m_maxValue);
    fields.Read("wholeNumbers", m_wholeNumbers);
    fields.Read("value", m_value);
    fields.ReadEnum("direction", m_direction, DIRECTIONS);
    fields.Read("fillRect", m_fillPath);
    fields.Read("handleRect", m_handlePath);
    m_resolved = false;
    // Comes after all the reads, as the limits and the whole number flag decide which values are
    // allowed. Listeners are not told.
    m_value = ClampValue(m_value);
}

}  // namespace Engine

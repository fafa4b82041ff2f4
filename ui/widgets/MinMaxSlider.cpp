/*
 * Keeps the values, the limits and the handle positions in agreement, in both directions. Setting
 * values ends in the five-argument SetValues, which stores them and then moves the handles, the
 * labels and the band. A drag goes the other way: it places the handles first, reads their
 * positions back as fractions of the track from 0 to 1, and passes the resulting values to that
 * same SetValues. The position helpers work on worldCorners, so ReadCorners has to run before
 * them. What a drag moves is settled in OnBeginDrag and not reconsidered while it lasts.
 */
#include "ui/widgets/MinMaxSlider.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiReference.h"
#include "foundation/TextFormat.h"

namespace Corvane {

const MinMaxSlider::MinMaxValues MinMaxSlider::MinMaxValues::DEFUALT{25.0f, 75.0f, 0.0f, 100.0f};

std::string MinMaxSlider::MinMaxValues::ToString() const {
    return TextFormat::Format("Values(min:{0}, max:{1}) | Limits(min:{2}, max:{3})",
                              {minValue, maxValue, minLimit, maxLimit});
}

namespace {

float RoundEven(float value) {
    // With the default rounding mode 2.5 gives 2 and 3.5 gives 4; nearbyint follows the mode that
    // is currently set.
    return std::nearbyint(value);
}

}  // namespace

void MinMaxSlider::Start() {
    // Only finds the parts: nothing is placed and no event is raised until values are set or a
    // drag moves a handle.
    Resolve();
}

void MinMaxSlider::Resolve() {
    // Runs once, from whichever comes first of Start, SetValues and OnBeginDrag, so values can be
    // set before Start. References already assigned win over paths, and a path loaded later is not
    // looked up.
    if (m_resolved) return;
    m_resolved = true;
    const auto rect = [this](Engine::Ref<Engine::RectTransform>& ref, const std::string& path) {
        if (!ref && !path.empty()) ref = Engine::UiReference::ResolveComponent<Engine::RectTransform>(node(), path);
    };
    const auto text = [this](Engine::Ref<Engine::Text>& ref, const std::string& path) {
        if (!ref && !path.empty()) ref = Engine::UiReference::ResolveComponent<Engine::Text>(node(), path);
    };
    rect(sliderBounds, m_boundsPath);
    rect(minHandle, m_minHandlePath);
    rect(maxHandle, m_maxHandlePath);
    rect(middleGraphic, m_middlePath);
    text(minText, m_minTextPath);
    text(maxText, m_maxTextPath);
    if (!sliderBounds) sliderBounds = Engine::RectTransform::Of(node());
}

// ---- values -----------------------------------------------------------------------------------------------

void MinMaxSlider::SetLimits(float newMinLimit, float newMaxLimit) {
    minLimit = wholeNumbers ? RoundEven(newMinLimit) : newMinLimit;
    maxLimit = wholeNumbers ? RoundEven(newMaxLimit) : newMaxLimit;
}

void MinMaxSlider::SetValues(const MinMaxValues& values) {
    SetValues(values.minValue, values.maxValue, values.minLimit, values.maxLimit, true);
}

void MinMaxSlider::SetValues(float newMinValue, float newMaxValue) {
    SetValues(newMinValue, newMaxValue, minLimit, maxLimit, true);
}

void MinMaxSlider::SetValuesWithoutNotify(float newMinValue, float newMaxValue) {
    SetValues(newMinValue, newMaxValue, minLimit, maxLimit, false);
}

void MinMaxSlider::SetValues(float newMinValue, float newMaxValue, float newMinLimit, float newMaxLimit, bool notify) {
    Resolve();
    // Values are stored without clamping. With limits 0 to 100, a value of 120 stays 120 in the
    // field, the label and the event; only its handle is held at the track's end.
    minValue = wholeNumbers ? RoundEven(newMinValue) : newMinValue;
    maxValue = wholeNumbers ? RoundEven(newMaxValue) : newMaxValue;
    // The limits must be stored before the range is taken below, or the handles would be placed by
    // the old ones.
    SetLimits(newMinLimit, newMaxLimit);
    AnchorHandles();

    const float range = maxLimit - minLimit;
    const auto value01 = [&](float value) {
        // With limits 0 to 200, a value of 50 lies at 0.25. An empty range gives 0 instead of
        // dividing by it.
        return range != 0.0f ? (Engine::Mathf::Clamp(value, minLimit, maxLimit) - minLimit) / range : 0.0f;
    };
    if (ReadCorners()) {
        if (minHandle) Place(*minHandle, value01(minValue));
        if (maxHandle) Place(*maxHandle, value01(maxValue));
    }
    // Labels show whole numbers even when the values are not whole: 24.6 reads 25.
    if (minText) minText->SetText(std::to_string(static_cast<long long>(RoundEven(minValue))));
    if (maxText) maxText->SetText(std::to_string(static_cast<long long>(RoundEven(maxValue))));
    if (middleGraphic) {
        middleGraphic->SetAnchors({0, 0}, {1, 1});
        // The band is stretched over its parent, so its offsets count from the parent's left and
        // right edges, the same edges the min and max handles are anchored to. Handles at 30 and
        // -40 therefore give offsets 30 and -40. This relies on the band and the handles sharing a
        // parent; a missing handle leaves the band at that edge.
        middleGraphic->SetOffsetMin({minHandle ? minHandle->anchoredPosition().x : 0.0f, 0});
        middleGraphic->SetOffsetMax({maxHandle ? maxHandle->anchoredPosition().x : 0.0f, 0});
    }
    // Raised even when nothing changed, so a listener that sets values on this slider must use
    // SetValuesWithoutNotify or it calls itself without end.
    if (notify) onValueChanged.Invoke(minValue, maxValue);
}

// ---- geometry ---------------------------------------------------------------------------------------------

// Corners in the order bottom-left, top-left, top-right, bottom-right.
bool MinMaxSlider::ReadCorners() {
    if (!sliderBounds) return false;
    // Copied afresh for each operation, because the track may have moved or changed size since the
    // last one.
    worldCorners = sliderBounds->GetWorldCorners();
    return true;
}

Engine::Vector3 MinMaxSlider::PositionOf(float value01) const {
    const float left = worldCorners[0].x;
    const float right = worldCorners[2].x;
    // On a track from x = 100 to 300, 0.25 gives 150. The height is the middle of the left edge,
    // and z becomes 0.
    return {left + Engine::Mathf::Clamp01(value01) * (right - left), (worldCorners[0].y + worldCorners[1].y) / 2, 0};
}

float MinMaxSlider::Value01Of(float worldX) const {
    const float left = worldCorners[0].x;
    const float right = worldCorners[2].x;
    // The inverse of PositionOf: on the same track 150 gives 0.25, and points beyond an end give 0
    // or 1. A track without width gives 0.
    return right != left ? (Engine::Mathf::Clamp(worldX, left, right) - left) / (right - left) : 0.0f;
}

float MinMaxSlider::Value01Of(const Engine::RectTransform& handle) const {
    return Value01Of(handle.transform().position().x);
}

void MinMaxSlider::Place(Engine::RectTransform& handle, float value01) const {
    handle.transform().SetPosition(PositionOf(value01));
}

void MinMaxSlider::AnchorHandles() const {
    if (minHandle) {
        minHandle->SetAnchors({0, 0.5f}, {0, 0.5f});
        minHandle->SetPivot({0.5f, 0.5f});
    }
    if (maxHandle) {
        maxHandle->SetAnchors({1, 0.5f}, {1, 0.5f});
        maxHandle->SetPivot({0.5f, 0.5f});
    }
}

// Only the horizontal extent counts.
bool MinMaxSlider::Within(const Engine::RectTransform& handle, float worldX) {
    const auto corners = handle.GetWorldCorners();
    return worldX > corners[0].x && worldX < corners[2].x;
}

void MinMaxSlider::BringToFront(Engine::RectTransform& handle) {
    Engine::Node& n = handle.node();
    if (n.parent()) n.SetSiblingIndex(n.parent()->childCount() - 1);
}

// ---- dragging ---------------------------------------------------------------------------------------------

void MinMaxSlider::OnBeginDrag(Engine::PointerEventData& eventData) {
    // A first movement of (3, 5) is handed on, while (4, 4) stays with the slider. OnDrag and
    // OnEndDrag follow this flag, so one control gets the whole drag.
    passDragEvents = std::fabs(eventData.delta.x) < std::fabs(eventData.delta.y);
    if (passDragEvents) {
        HandOn<Engine::IBeginDragHandler>([&](Engine::IBeginDragHandler& h) { h.OnBeginDrag(eventData); });
        return;
    }
    Resolve();
    if (!minHandle || !maxHandle || !ReadCorners()) return;
    dragStartPosition = {eventData.position.x, eventData.position.y, 0};
    // Moving both handles is measured from these starting fractions and not from the previous
    // event.
    dragStartMinValue01 = Value01Of(*minHandle);
    dragStartMaxValue01 = Value01Of(*maxHandle);
    // The press position decides which part was grabbed, since the pointer may already have moved
    // on by the time the drag begins.
    const float x = eventData.pressPosition.x;
    if (x < minHandle->transform().position().x || Within(*minHandle, x)) {
        dragState = DragState::MIN;
        BringToFront(*minHandle);
    } else if (x > maxHandle->transform().position().x || Within(*maxHandle, x)) {
        dragState = DragState::MAX;
        BringToFront(*maxHandle);
    } else {
        dragState = DragState::BOTH;
    }
}

void MinMaxSlider::OnDrag(Engine::PointerEventData& eventData) {
    if (passDragEvents) {
        HandOn<Engine::IDragHandler>([&](Engine::IDragHandler& h) { h.OnDrag(eventData); });
        return;
    }
    if (!minHandle || !maxHandle || !ReadCorners()) return;
    // No range (or no track) to map the pointer onto: the values stay as they are.
    const float trackWidth = sliderBounds->rect().width;
    if (maxLimit == minLimit || trackWidth == 0.0f || worldCorners[0].x == worldCorners[2].x) return;
    AnchorHandles();
    const float v = Value01Of(eventData.position.x);
    switch (dragState) {
        case DragState::MIN:
            // The other handle's current position is the bound: with max at 0.6, a pointer at 0.8
            // leaves min at 0.6.
            Place(*minHandle, Engine::Mathf::Clamp(v, 0.0f, Value01Of(*maxHandle)));
            break;
        case DragState::MAX:
            Place(*maxHandle, Engine::Mathf::Clamp(v, Value01Of(*minHandle), 1.0f));
            break;
        case DragState::BOTH: {
            const float d = (eventData.position.x - dragStartPosition.x) / trackWidth;
            // Each handle is clamped on its own, so the range narrows against an end: from 0.25
            // and 0.75, a shift of 0.5 gives 0.75 and 1. Dragging back restores the width, because
            // the shift is added to the starting fractions.
            Place(*minHandle, Engine::Mathf::Clamp01(dragStartMinValue01 + d));
            Place(*maxHandle, Engine::Mathf::Clamp01(dragStartMaxValue01 + d));
            break;
        }
    }
    const float range = maxLimit - minLimit;
    // The values come from where the handles now stand, and SetValues then places the handles
    // again. That second placing makes whole numbers snap: with limits 0 to 10, a handle at 0.34
    // gives 3.4, is rounded to 3 and moves to 0.3.
    SetValues(minLimit + range * Engine::Mathf::Clamp01(Value01Of(*minHandle)),
              minLimit + range * Engine::Mathf::Clamp01(Value01Of(*maxHandle)), minLimit, maxLimit, true);
}

// Both handles at one end: the one that can move away from it is grabbed next.
void MinMaxSlider::OnEndDrag(Engine::PointerEventData& eventData) {
    if (passDragEvents) {
        HandOn<Engine::IEndDragHandler>([&](Engine::IEndDragHandler& h) { h.OnEndDrag(eventData); });
        return;
    }
    if (!minHandle || !maxHandle || !ReadCorners()) return;
    const float minV = Value01Of(*minHandle);
    const float maxV = Value01Of(*maxHandle);
    if (Engine::Mathf::Approximately(minV, 0.0f) && Engine::Mathf::Approximately(maxV, 0.0f))
        BringToFront(*maxHandle);
    else if (Engine::Mathf::Approximately(minV, 1.0f) && Engine::Mathf::Approximately(maxV, 1.0f))
        BringToFront(*minHandle);
}

// ---- handing drags on -------------------------------------------------------------------------------------

// The first ancestor that takes this kind of drag event gets it on its first such component.
template <class Handler, class F>
void MinMaxSlider::HandOn(F&& call) {
    // The search starts at the parent, so the slider cannot hand the event back to itself. If no
    // ancestor takes it, the event is dropped.
    for (Engine::Node* n = node().parent(); n; n = n->parent()) {
        for (const auto& c : n->components()) {
            if (c->destroyed() || !c->isActiveAndEnabled()) continue;
            if (auto* handler = dynamic_cast<Handler*>(c.get())) {
                call(*handler);
                return;
            }
        }
    }
}

void MinMaxSlider::LoadFields(const Engine::Fields& fields) {
    // Part names are only stored as paths here, for Resolve to look up. The numbers below are
    // taken as read, without rounding or an event; wholeNumbers takes effect at the next SetValues
    // or SetLimits.
    fields.Read("sliderBounds", m_boundsPath);
    fields.Read("minHandle", m_minHandlePath);
    fields.Read("maxHandle", m_maxHandlePath);
    fields.Read("middleGraphic", m_middlePath);
    fields.Read("minText", m_minTextPath);
    fields.Read("maxText", m_maxTextPath);
    fields.Read("minLimit", minLimit);
    fields.Read("maxLimit", maxLimit);
    fields.Read("wholeNumbers", wholeNumbers);
    fields.Read("minValue", minValue);
    fields.Read("maxValue", maxValue);
}

}  // namespace Corvane

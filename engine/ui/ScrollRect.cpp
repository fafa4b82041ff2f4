/*
 * Scrolls a content rectangle behind a viewport by drag, wheel or normalized position, with
 * inertia and an elastic or clamped limit. Bounds measures both boxes in the viewport's space, and
 * CalculateOffset derives from them the correction that brings the content back over the view.
 * Drag and wheel events move the content at once; LateUpdate then coasts or springs back when no
 * drag is on, or measures the drag's velocity for the coasting to come. It finally compares the
 * normalized position with the last one seen to decide on the change event. Content and viewport
 * are looked up from their paths on first use.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiReference.h"

namespace Engine {
namespace {

const char* const MOVEMENT_TYPES[] = {"Unrestricted", "Elastic", "Clamped"};

// How far an elastic view follows a pull past the content's edge: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    // Grows with the pull but stays below the view size. With a view of 100 and a pull of 100, 1 -
    // 1 / 1.55 is about 0.355, so the content follows by about 35.5.
    return (1 - (1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1))) * viewSize * Mathf::Sign(overStretching);
}

}  // namespace

void ScrollRect::Resolve() const {
    if (m_resolved) return;
    // Set before the lookups, so a path that finds nothing is not searched again on every access.
    // Only LoadFields clears it.
    m_resolved = true;
    if (!m_contentPath.empty()) m_content = UiReference::ResolveComponent<RectTransform>(node(), m_contentPath);
    if (!m_viewportPath.empty()) m_viewport = UiReference::ResolveComponent<RectTransform>(node(), m_viewportPath);
}

RectTransform* ScrollRect::content() const {
    Resolve();
    return m_content.get();
}

void ScrollRect::SetContent(RectTransform* content) {
    // The pending lookup has to run first; otherwise the next content() call would resolve the
    // path and overwrite the rectangle set here.
    Resolve();
    m_content = content;
}

RectTransform* ScrollRect::viewport() const {
    Resolve();
    if (RectTransform* v = m_viewport.get()) return v;
    return RectTransform::Of(node());
}

void ScrollRect::SetViewport(RectTransform* viewport) {
    Resolve();
    m_viewport = viewport;
}

void ScrollRect::Bounds(Box& view, Box& contentBox) const {
    RectTransform* v = viewport();
    Rect r = v->rect();
    view.min = {r.xMin(), r.yMin()};
    view.max = {r.xMax(), r.yMax()};
    RectTransform* c = content();
    if (!c) {
        contentBox = view;
        return;
    }
    v->ForceUpdateRectTransforms();
    auto corners = c->GetWorldCorners();
    contentBox.min = {Mathf::Infinity, Mathf::Infinity};
    contentBox.max = {Mathf::NegativeInfinity, Mathf::NegativeInfinity};
    // Content may be turned or scaled against the viewport, so the box has to enclose all four
    // corners, not just two opposite ones.
    for (const Vector3& corner : corners) {
        Vector3 local = v->transform().InverseTransformPoint(corner);
        contentBox.min = Vector2::Min(contentBox.min, {local.x, local.y});
        contentBox.max = Vector2::Max(contentBox.max, {local.x, local.y});
    }
    // Content smaller than the view counts as filling it, placed by the content's pivot.
    Vector2 size = contentBox.size();
    Vector2 centre = (contentBox.min + contentBox.max) * 0.5f;
    Vector2 excess = view.size() - size;
    Vector2 pivot = c->pivot();
    // Without this, small content could never satisfy both edges. In a view of 0..100, content at
    // 60..100 with pivot 1 has an excess of 60: its centre goes from 80 to 50 and its size to 100,
    // so the box is 0..100 and needs no correction.
    for (int a = 0; a < 2; ++a) {
        if (excess[a] > 0) {
            centre[a] -= excess[a] * (pivot[a] - 0.5f);
            size[a] = view.size()[a];
        }
    }
    contentBox.min = centre - size * 0.5f;
    contentBox.max = centre + size * 0.5f;
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset{0, 0};
    if (m_movementType == MovementType::UNRESTRICTED) return offset;
    Box view, c;
    Bounds(view, c);
    // The boxes are measured where the content is now, so `delta` must be relative to its current
    // position. With a view of 0..100 and content of 0..300, a delta of 20 leaves a gap at the
    // left and gives an offset of -20.
    Vector2 min = c.min + delta, max = c.max + delta;
    if (m_horizontal) {
        float maxOffset = view.max.x - max.x;
        float minOffset = view.min.x - min.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (m_vertical) {
        float maxOffset = view.max.y - max.y;
        float minOffset = view.min.y - min.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content();
    if (!c) return;
    Vector2 current = c->anchoredPosition();
    // A locked axis keeps its current value whatever the caller computed, so callers need not mask
    // their positions.
    if (!m_horizontal) position.x = current.x;
    if (!m_vertical) position.y = current.y;
    if (!position.Equals(current)) c->SetAnchoredPosition(position);
}

float ScrollRect::NormalizedOnAxis(int axis) const {
    Box view, c;
    Bounds(view, c);
    float contentSize = c.size()[axis], viewSize = view.size()[axis];
    // With nothing hidden there is no range to divide by, so the answer is just one end or the
    // other.
    if (contentSize <= viewSize || Mathf::Approximately(contentSize, viewSize))
        return view.min[axis] > c.min[axis] ? 1.0f : 0.0f;
    // 0 means the left or lower edges meet, 1 the right or upper ones. A view of 0..100 over
    // content of -50..250 gives 50 / 200 = 0.25. Content pulled past an edge gives values outside
    // 0..1.
    return (view.min[axis] - c.min[axis]) / (contentSize - viewSize);
}

float ScrollRect::horizontalNormalizedPosition() const {
    return NormalizedOnAxis(0);
}

float ScrollRect::verticalNormalizedPosition() const {
    return NormalizedOnAxis(1);
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalizedPositionOnAxis(value.x, 0);
    SetNormalizedPositionOnAxis(value.y, 1);
}

void ScrollRect::SetNormalizedPositionOnAxis(float value, int axis) {
    RectTransform* c = content();
    if (!c) return;
    Canvas::ForceUpdateCanvases();
    Box view, box;
    Bounds(view, box);
    float hidden = box.size()[axis] - view.size()[axis];
    // The inverse of NormalizedOnAxis: with 200 hidden and a value of 0.25, the content's lower
    // edge belongs 50 below the view's.
    float contentMin = view.min[axis] - value * hidden;
    float shift = contentMin - box.min[axis];
    if (std::fabs(shift) > 0.01f) {
        // The shift is in the viewport's space; the content's anchored position is in its parent's.
        RectTransform* v = viewport();
        // Converting two points and subtracting them cancels the translation, leaving the shift
        // with the scale and rotation between the two spaces applied.
        Vector3 a = v->transform().TransformPoint({0, 0, 0});
        Vector3 b = v->transform().TransformPoint({axis == 0 ? shift : 0.0f, axis == 1 ? shift : 0.0f, 0});
        Node* parent = c->node().parent();
        Vector3 la = parent ? parent->transform().InverseTransformPoint(a) : a;
        Vector3 lb = parent ? parent->transform().InverseTransformPoint(b) : b;
        Vector2 position = c->anchoredPosition();
        position += Vector2{lb.x - la.x, lb.y - la.y};
        c->SetAnchoredPosition(position);
    }
    // Otherwise leftover inertia would carry the content away from the position just set.
    m_velocity[axis] = 0;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::LEFT) return;
    // A press alone stops content that is still coasting, even if no drag follows.
    m_velocity = {0, 0};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::LEFT || !isActiveAndEnabled() || !content()) return;
    // From where the finger went down, so the content follows it exactly, threshold included.
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*viewport(), eventData.pressPosition, local)) return;
    m_pointerStart = local;
    m_contentStart = content()->anchoredPosition();
    m_dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!m_dragging || eventData.button != PointerEventData::InputButton::LEFT || !isActiveAndEnabled()) return;
    RectTransform* c = content();
    if (!c) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*viewport(), eventData.position, local)) return;
    // Computed from the drag's start each time rather than added up, so corrections made on
    // earlier events do not pile up and the content meets the pointer again on the way back.
    Vector2 position = m_contentStart + (local - m_pointerStart);
    Vector2 offset = CalculateOffset(position - c->anchoredPosition());
    position += offset;
    // The full correction has just put the content at its edge; an elastic view gives part of it
    // back. For an offset of -100 in a view of 100, subtracting about -35.5 leaves the content
    // about 35.5 past the edge.
    if (m_movementType == MovementType::ELASTIC) {
        Box view, box;
        Bounds(view, box);
        if (offset.x != 0) position.x -= RubberDelta(offset.x, view.size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, view.size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::LEFT) return;
    // The velocity is left as it is, for LateUpdate to coast on.
    m_dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || !content()) return;
    Vector2 delta = eventData.scrollDelta;
    // Wheel down is positive; the content moves up for it.
    delta.y *= -1;
    // With one axis unlocked, the stronger wheel direction drives it, so a sideways wheel also
    // scrolls a vertical list.
    if (m_vertical && !m_horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (m_horizontal && !m_vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 position = content()->anchoredPosition() + delta * m_scrollSensitivity;
    // Only a clamped view is corrected here. An elastic one may go past its edge and is pulled
    // back in LateUpdate.
    if (m_movementType == MovementType::CLAMPED) position += CalculateOffset(position - content()->anchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEnable() {
    // Keeps the first velocity measurement from including movement made while the component was
    // disabled.
    if (RectTransform* c = content()) m_previousPosition = c->anchoredPosition();
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content();
    if (!c) return;
    float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset({0, 0});
    // Unscaled time keeps the view moving while game time is slowed or paused. An offset alone is
    // enough to enter, so content at rest past its edge still springs back.
    if (!m_dragging && dt > 0 && (!offset.Equals(Vector2::zero) || !m_velocity.Equals(Vector2::zero))) {
        Vector2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // Past the edge the spring replaces inertia on that axis, starting from the current
            // velocity so a fling turns around smoothly. The other axis may go on coasting.
            if (m_movementType == MovementType::ELASTIC && offset[axis] != 0) {
                float speed = m_velocity[axis];
                float smoothTime = m_elasticity > 0 ? m_elasticity : 0.0001f;
                position[axis] = Mathf::SmoothDamp(position[axis], position[axis] + offset[axis], speed, smoothTime,
                                                   Mathf::Infinity, dt);
                if (std::fabs(speed) < 1) speed = 0;
                m_velocity[axis] = speed;
            } else if (m_inertia) {
                // The rate is the share of speed left after one second, whatever the frame rate:
                // at 0.1, a speed of 1000 falls to 100 in a second. Speeds below 1 are cut to 0,
                // as the decay itself would never get there.
                m_velocity[axis] *= std::pow(m_decelerationRate, dt);
                if (std::fabs(m_velocity[axis]) < 1) m_velocity[axis] = 0;
                position[axis] += m_velocity[axis] * dt;
            } else {
                m_velocity[axis] = 0;
            }
        }
        if (m_movementType == MovementType::CLAMPED) position += CalculateOffset(position - c->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (m_dragging && m_inertia && dt > 0) {
        Vector2 newVelocity = (c->anchoredPosition() - m_previousPosition) / dt;
        // Blends towards the latest speed instead of taking it outright, so one uneven frame does
        // not decide the fling: a 0.02 s frame counts for 20%. Holding the pointer still before
        // release lets the velocity fade.
        m_velocity = Vector2::Lerp(m_velocity, newVelocity, dt * 10);
    }
    Vector2 now = c->anchoredPosition();
    // Recorded after all movement of this frame, so the next difference covers exactly the time
    // since this update.
    m_previousPosition = now;
    Vector2 normalized = normalizedPosition();
    if (!normalized.Equals(m_lastNormalized)) {
        bool first = m_lastNormalized.x < 0 && m_lastNormalized.y < 0;
        m_lastNormalized = normalized;
        if (!first) onValueChanged.Invoke(normalized);
    }
}

void ScrollRect::LoadFields(const Fields& fields) {
    fields.Read("content", m_contentPath);
    fields.Read("viewport", m_viewportPath);
    // Makes the next access look the paths up again. An empty path leaves the reference already
    // held untouched.
    m_resolved = false;
    fields.Read("horizontal", m_horizontal);
    fields.Read("vertical", m_vertical);
    fields.ReadEnum("movementType", m_movementType, MOVEMENT_TYPES);
    fields.Read("elasticity", m_elasticity);
    fields.Read("inertia", m_inertia);
    fields.Read("decelerationRate", m_decelerationRate);
    fields.Read("scrollSensitivity", m_scrollSensitivity);
}

}  // namespace Engine

/*
 * Keeps a rectangle described by anchors, pivot, size delta and anchored position in step with the
 * node's Transform, in both directions. Sync reads back moves made directly on the Transform,
 * which it detects by comparing with the position last written, and Apply writes the fields out.
 * Setters run both through EnsureApplied, change their fields, then call Edited, which applies the
 * result, marks the layout and re-places the children if the size may have changed.
 */
#include "engine/ui/RectTransform.h"

#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Engine {

RectTransform* RectTransform::Of(Node& node) {
    if (auto* rect = node.GetComponent<RectTransform>()) return rect;
    RectTransform* rect = node.AddComponent<RectTransform>();
    rect->Init();  // takes the node's place now, wherever the node is at this moment
    return rect;
}

// ---- geometry ------------------------------------------------------------------------------------------

RectTransform* RectTransform::parentRect() const {
    Node* parent = node().parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

// Without a parent rectangle the anchors span nothing, so the size is the size delta alone.
Vector2 RectTransform::ParentSize() const {
    RectTransform* parent = parentRect();
    if (!parent) return {0, 0};
    Rect r = parent->rect();
    return {r.width, r.height};
}

// In local space with the pivot at the origin. Under a parent 800 wide, anchors 0.25 to 0.75 and a
// size delta of -20 give a width of 380; a pivot of 0.5 then puts x at -190.
Rect RectTransform::rect() const {
    Vector2 parentSize = ParentSize();
    Vector2 size = parentSize * (m_anchorMax - m_anchorMin) + m_sizeDelta;
    return Rect(-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y);
}

// The point in the parent's space that the anchored position is measured from; the pivot picks it
// between the two anchors. With a parent spanning -400 to 400, anchors 0.25 to 0.75 and pivot 0, x
// is -200.
Vector2 RectTransform::ReferencePoint() const {
    RectTransform* parent = parentRect();
    if (!parent) return {0, 0};
    Rect r = parent->rect();
    Vector2 anchor = m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot;
    return {r.x + r.width * anchor.x, r.y + r.height * anchor.y};
}

Vector2 RectTransform::anchoredPosition() const {
    Sync();
    return m_anchoredPosition;
}

Vector3 RectTransform::anchoredPosition3D() const {
    Vector2 p = anchoredPosition();
    return {p.x, p.y, transform().localPosition().z};
}

// Distance of the lower-left corner from the lower-left anchor; the parent's size cancels out.
Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - m_sizeDelta * m_pivot;
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + m_sizeDelta * (Vector2::one - m_pivot);
}

// ---- editing -------------------------------------------------------------------------------------------

void RectTransform::Edited(bool sizeMayChange) {
    Apply();
    // A new size shifts the children's reference points, so they are placed again. A plain move
    // carries them along through the Transform hierarchy.
    if (sizeMayChange) {
        LayoutRebuilder::MarkLayoutForRebuild(node());
        ApplyChildren();
    } else {
        LayoutRebuilder::MarkPlacementForRebuild(node());
    }
}

void RectTransform::SetAnchorMin(Vector2 value) {
    // Before Init the fields are only defaults, so an equal value must still go through and
    // capture the node's present place.
    if (m_initialised && value.Equals(m_anchorMin)) return;
    // Must precede the assignment: Init and a change of parent read the Transform against
    // ReferencePoint(), which would otherwise already use the new anchor.
    EnsureApplied();
    m_anchorMin = value;
    Edited(true);
}

void RectTransform::SetAnchorMax(Vector2 value) {
    if (m_initialised && value.Equals(m_anchorMax)) return;
    EnsureApplied();
    m_anchorMax = value;
    Edited(true);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (m_initialised && min.Equals(m_anchorMin) && max.Equals(m_anchorMax)) return;
    EnsureApplied();
    m_anchorMin = min;
    m_anchorMax = max;
    Edited(true);
}

void RectTransform::SetPivot(Vector2 value) {
    if (m_initialised && value.Equals(m_pivot)) return;
    EnsureApplied();
    m_pivot = value;
    Edited(true);
}

void RectTransform::SetSizeDelta(Vector2 value) {
    if (m_initialised && value.Equals(m_sizeDelta)) return;
    EnsureApplied();
    m_sizeDelta = value;
    Edited(true);
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    EnsureApplied();
    m_anchoredPosition = value;
    Edited(false);
}

void RectTransform::SetAnchoredPosition3D(Vector3 value) {
    EnsureApplied();
    m_anchoredPosition = {value.x, value.y};
    Vector3 local = transform().localPosition();
    // Only z changes here; x and y are written by Apply, which keeps the z it finds.
    if (local.z != value.z) transform().SetLocalPosition({local.x, local.y, value.z});
    Edited(false);
}

// Moves the lower-left corner and holds the upper-right one. With size delta 100, pivot 0.5 and
// position 0, raising the offset from -50 to -30 gives size delta 80 and position 10, so offsetMax
// stays 50.
void RectTransform::SetOffsetMin(Vector2 value) {
    EnsureApplied();
    Vector2 offset = value - (m_anchoredPosition - m_sizeDelta * m_pivot);
    m_sizeDelta -= offset;
    m_anchoredPosition += offset * (Vector2::one - m_pivot);
    Edited(true);
}

// The mirror case: size delta and position both grow, the position by the pivot's share, which
// leaves offsetMin unchanged.
void RectTransform::SetOffsetMax(Vector2 value) {
    EnsureApplied();
    Vector2 offset = value - (m_anchoredPosition + m_sizeDelta * (Vector2::one - m_pivot));
    m_sizeDelta += offset;
    m_anchoredPosition += offset * m_pivot;
    Edited(true);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    EnsureApplied();
    int i = static_cast<int>(axis);
    // The anchors already contribute part of the size: for 300 under a parent 800 wide with
    // anchors 0 and 1, the size delta becomes -500.
    m_sizeDelta[i] = size - ParentSize()[i] * (m_anchorMax[i] - m_anchorMin[i]);
    Edited(true);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    EnsureApplied();
    int axis = (edge == Edge::TOP || edge == Edge::BOTTOM) ? 1 : 0;
    bool fromEnd = edge == Edge::TOP || edge == Edge::RIGHT;
    float anchor = fromEnd ? 1.0f : 0.0f;
    // The position is that of the pivot, measured from the edge: inset 10, size 40 and pivot 0.5
    // give 30 from the left or bottom, -30 from the right or top.
    float position = fromEnd ? -inset - size * (1.0f - m_pivot[axis]) : inset + size * m_pivot[axis];
    // Layout groups place their children every frame: an unchanged place costs nothing more.
    if (m_anchorMin[axis] == anchor && m_anchorMax[axis] == anchor && m_sizeDelta[axis] == size &&
        m_anchoredPosition[axis] == position)
        return;
    m_anchorMin[axis] = anchor;
    m_anchorMax[axis] = anchor;
    m_sizeDelta[axis] = size;
    m_anchoredPosition[axis] = position;
    Edited(true);
}

void RectTransform::Stretch() {
    EnsureApplied();
    m_anchorMin = {0, 0};
    m_anchorMax = {1, 1};
    m_sizeDelta = {0, 0};
    m_anchoredPosition = {0, 0};
    Edited(true);
}

// ---- corners and points --------------------------------------------------------------------------------

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    // Clockwise from the lower left; GetWorldRect relies on index 1 being the top left and index 3
    // the bottom right.
    Rect r = rect();
    return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0},
            Vector3{r.xMax(), r.yMin(), 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    EnsureApplied();
    std::array<Vector3, 4> corners = GetLocalCorners();
    for (auto& c : corners) c = transform().TransformPoint(c);
    return corners;
}

Rect RectTransform::GetWorldRect() const {
    std::array<Vector3, 4> corners = GetWorldCorners();
    const Vector3& topLeft = corners[1];
    const Vector3& bottomRight = corners[3];
    // The corners are sorted on each axis, since a negative scale can swap them.
    return Rect::MinMaxRect(
        topLeft.x < bottomRight.x ? topLeft.x : bottomRight.x, topLeft.y < bottomRight.y ? topLeft.y : bottomRight.y,
        topLeft.x < bottomRight.x ? bottomRight.x : topLeft.x, topLeft.y < bottomRight.y ? bottomRight.y : topLeft.y);
}

void RectTransform::ForceUpdateRectTransforms() {
    EnsureApplied();
    ApplyChildren();
}

void RectTransform::LoadFields(const Fields& fields) {
    Init();
    fields.Read("anchorMin", m_anchorMin);
    fields.Read("anchorMax", m_anchorMax);
    fields.Read("pivot", m_pivot);
    fields.Read("sizeDelta", m_sizeDelta);
    fields.Read("anchoredPosition", m_anchoredPosition);
    // Offsets come after the other fields because they are converted into size delta and position
    // using the pivot and values just read.
    if (fields.Has("offsetMin")) {
        Vector2 value = offsetMin();
        fields.Read("offsetMin", value);
        Vector2 offset = value - (m_anchoredPosition - m_sizeDelta * m_pivot);
        m_sizeDelta -= offset;
        m_anchoredPosition += offset * (Vector2::one - m_pivot);
    }
    if (fields.Has("offsetMax")) {
        Vector2 value = offsetMax();
        fields.Read("offsetMax", value);
        Vector2 offset = value - (m_anchoredPosition + m_sizeDelta * (Vector2::one - m_pivot));
        m_sizeDelta += offset;
        m_anchoredPosition += offset * m_pivot;
    }
    // If nothing has been placed yet, the fields simply wait for the first Apply.
    if (m_written) Edited(true);
}

void RectTransform::Awake() {
    EnsureApplied();
}

void RectTransform::OnParentChanged() {
    EnsureApplied();
    ApplyChildren();
}

// ---- internals -----------------------------------------------------------------------------------------

void RectTransform::Init() const {
    if (m_initialised) return;
    m_initialised = true;
    // A rectangle added to a node that already sits somewhere keeps that place.
    Vector3 local = transform().localPosition();
    // The inverse of the sum in Apply, so applying unchanged fields leaves the node where it was.
    m_anchoredPosition = Vector2{local.x, local.y} - ReferencePoint();
}

void RectTransform::Sync() const {
    Init();
    if (!m_written) return;  // nothing placed yet: the fields are the truth
    Vector3 local = transform().localPosition();
    Vector2 now{local.x, local.y};
    // Tested before the position, because under a new parent the old reference point no longer
    // applies, even if the local position is the same.
    if (m_writtenParent.get() != node().parent()) {
        // Re-parented: the Transform holds the pose the move kept; read it against the new parent.
        m_anchoredPosition = now - ReferencePoint();
        m_writtenParent = node().parent();
        m_writtenReference = ReferencePoint();
        m_writtenLocal = now;
    } else if (!now.Equals(m_writtenLocal)) {
        // Uses the reference of the last write, not the current one, so that a parent resized
        // since then is not mistaken for a move. Written at 50 over a reference of -100 and moved
        // to 70, the anchored position goes from 150 to 170.
        m_anchoredPosition = now - m_writtenReference;
        m_writtenLocal = now;
        LayoutRebuilder::MarkPlacementForRebuild(node());  // a layout group puts its children back
    }
}

// Overwrites the Transform's x and y from the fields, so a move that Sync has not read yet would
// be lost. The Transform is touched only when the place differs, but the record of the last write
// is renewed regardless.
void RectTransform::Apply() const {
    Init();
    Vector2 reference = ReferencePoint();
    Vector2 target = m_anchoredPosition + reference;
    Vector3 local = transform().localPosition();
    if (local.x != target.x || local.y != target.y) transform().SetLocalPosition({target.x, target.y, local.z});
    m_written = true;
    m_writtenLocal = target;
    m_writtenReference = reference;
    m_writtenParent = node().parent();
    m_placedVersion = transform().version();
}

void RectTransform::EnsureApplied() const {
    // Topmost first: each rectangle's reference point comes from its parent's rectangle.
    if (const RectTransform* parent = parentRect()) parent->EnsureApplied();
    Sync();
    Apply();
}

void RectTransform::ApplyChildren() const {
    for (Node* child : node().children()) {
        RectTransform* r = child->GetComponent<RectTransform>();
        // Rectangles below a node without one have no parent rectangle, so this size cannot affect
        // them.
        if (!r) continue;
        r->Sync();
        r->Apply();
        // A child anchored to a point keeps its size, so its own children stay where they are.
        if (r->m_anchorMin.x != r->m_anchorMax.x || r->m_anchorMin.y != r->m_anchorMax.y) {
            LayoutRebuilder::MarkLayoutForRebuild(*child);
            r->ApplyChildren();
        }
    }
}

}  // namespace Engine

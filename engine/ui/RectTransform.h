#pragma once
// The rectangle of a UI node, placed relative to its parent's rectangle.
//
// Anchors (0..1 of the parent's rectangle) give a reference point or a stretched area; the pivot (0..1
// of the own rectangle) is the point the anchored position places; the size delta is the size beyond what
// the anchors span. The node's Transform follows: its local position is kept at the pivot's place, so
// world positions, corners and hit tests work through the ordinary transform. A script that moves the
// Transform directly (world position, re-parenting with the world pose kept) is noticed on the next read
// and taken over as the new anchored position.
//
// File fields ("RectTransform"): "anchorMin", "anchorMax", "pivot", "anchoredPosition", "sizeDelta"
// (each [x, y]), or "offsetMin"/"offsetMax" after them. A node's "position" counts as its anchored
// position until the component's own fields say otherwise.
//
// Sections: geometry · editing · corners and points · internals
#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

class ContentSizeFitter;
class ILayoutElement;
class LayoutGroup;

class RectTransform final : public Component {
public:
    enum class Edge { LEFT, RIGHT, TOP, BOTTOM };
    enum class Axis { HORIZONTAL = 0, VERTICAL = 1 };

    // The node's rectangle, added when the node has none yet.
    static RectTransform* Of(Node& node);

    // ---- geometry
    Vector2 anchorMin() const { return m_anchorMin; }
    Vector2 anchorMax() const { return m_anchorMax; }
    Vector2 pivot() const { return m_pivot; }
    Vector2 sizeDelta() const { return m_sizeDelta; }
    Vector2 anchoredPosition() const;
    Vector3 anchoredPosition3D() const;
    // Lower-left and upper-right corners relative to the anchors.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    // In the node's own space, relative to the pivot.
    Rect rect() const;
    // The parent's rectangle, or null when the parent is not a UI node.
    RectTransform* parentRect() const;

    // ---- editing (each one moves the rectangle and the descendants that depend on it at once)
    void SetAnchorMin(Vector2 value);
    void SetAnchorMax(Vector2 value);
    void SetAnchors(Vector2 min, Vector2 max);
    // Keeps the anchored position and the size delta (so a point-anchored rectangle moves around its pivot).
    void SetPivot(Vector2 value);
    void SetSizeDelta(Vector2 value);
    void SetAnchoredPosition(Vector2 value);
    void SetAnchoredPosition3D(Vector3 value);
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);
    // Width or height made `size`, whatever the anchors span.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the rectangle to one edge of its parent at `inset` from it, with `size` along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Anchors (0, 0)-(1, 1) with no offsets: the rectangle covers its parent.
    void Stretch();

    // ---- corners and points
    // World corners in the order bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    std::array<Vector3, 4> GetLocalCorners() const;
    // The world-space rectangle between the top-left and bottom-right corners.
    Rect GetWorldRect() const;
    // Puts this rectangle and its ancestors' where their fields say, now (after direct edits of the
    // Transform, or before reading positions in the middle of a frame).
    void ForceUpdateRectTransforms();

    void LoadFields(const Fields& fields) override;

protected:
    void Awake() override;
    void OnParentChanged() override;

private:
    friend class UiSystem;
    friend class Canvas;
    friend class RectTransformUtility;
    friend class LayoutUtility;

    void Init() const;
    // Takes over a Transform moved by someone else.
    void Sync() const;
    // Writes the pivot's place into the Transform.
    void Apply() const;
    // Sync and Apply from the topmost UI ancestor down to this one.
    void EnsureApplied() const;
    // Re-places the children whose reference points follow this rectangle.
    void ApplyChildren() const;
    Vector2 ReferencePoint() const;
    Vector2 ParentSize() const;
    void Edited(bool sizeMayChange);

    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    Vector2 m_pivot{0.5f, 0.5f};
    Vector2 m_sizeDelta{100.0f, 100.0f};
    mutable Vector2 m_anchoredPosition{0.0f, 0.0f};

    // What Apply last wrote, to notice writes by others.
    mutable bool m_initialised = false;
    mutable bool m_written = false;
    mutable Vector2 m_writtenLocal{0.0f, 0.0f};
    mutable Vector2 m_writtenReference{0.0f, 0.0f};
    mutable Ref<Node> m_writtenParent;
    mutable std::uint64_t m_placedVersion = 0;  // the transform's version when Apply last ran

    // What the node's components tell the layout, gathered once per change of the hierarchy
    // (LayoutUtility): the components reporting sizes (a layout element's overrides marked), and the
    // first layout group and fitter. A node with more sources than the list holds is read directly.
    struct LayoutSources {
        static constexpr int CAPACITY = 6;
        std::uint64_t version = 0;  // Node::structureVersion when gathered; 0 = never
        bool complete = true;
        int count = 0;
        std::array<const Component*, CAPACITY> owners{};
        std::array<const ILayoutElement*, CAPACITY> elements{};
        std::array<bool, CAPACITY> overrides{};  // a LayoutElement (which may also take the node out)
        const LayoutGroup* group = nullptr;
        const ContentSizeFitter* fitter = nullptr;
        bool moreGroups = false;
        bool moreFitters = false;
    };
    mutable LayoutSources m_layoutSources;

    // The canvas pass's bookkeeping of layout roots (UiSystem).
    bool m_layoutQueued = false;
    std::uint64_t m_layoutPass = 0;
};

}  // namespace Engine

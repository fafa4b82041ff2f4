#pragma once
// A canvas: the root of a tree of UI nodes drawn together. A root canvas in screen-space overlay mode
// covers the display: its rectangle is the display size divided by the scale factor (from a
// CanvasScaler on the same node, when there is one), it sits at the display's centre and world units
// are display pixels, so a screen point is its own world point. A canvas nested in another draws with
// its parent unless it overrides the sorting, then it sorts on its own order among the canvases.
//
// File fields ("Canvas"): "renderMode" ("ScreenSpaceOverlay", "ScreenSpaceCamera", "WorldSpace"),
// "sortingOrder", "overrideSorting", "scaleFactor" (used without a scaler).
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {

class ContentSizeFitter;
class LayoutGroup;
class RectTransform;
class Selectable;

class Canvas final : public Component {
public:
    enum class RenderMode { SCREEN_SPACE_OVERLAY, SCREEN_SPACE_CAMERA, WORLD_SPACE };

    RenderMode renderMode() const { return m_renderMode; }
    void SetRenderMode(RenderMode mode) { m_renderMode = mode; }
    int sortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    bool overrideSorting() const { return m_overrideSorting; }
    void SetOverrideSorting(bool value) { m_overrideSorting = value; }
    // The order this canvas draws at: its own for a root or an overriding canvas, else its root's.
    int renderOrder() const;
    // True when it sorts on its own (a root canvas, or a nested one that overrides the sorting).
    bool sortsOnItsOwn() const { return isRootCanvas() || m_overrideSorting; }

    // Display pixels per canvas unit of the root canvas.
    float scaleFactor() const;
    void SetScaleFactor(float value);

    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // The canvas the node draws on (the nearest enabled one at or above it), or null.
    static Canvas* Of(const Node& node);

    // Brings every canvas's rectangles, layouts and texts up to date now, instead of at the frame's end.
    static void ForceUpdateCanvases();

    // Places a root canvas over the display (done every frame by the UI system).
    void UpdateRootGeometry();

    void LoadFields(const Fields& fields) override;

    // Every enabled canvas on an active node, in the order they were enabled, and a count that grows
    // whenever that list changes.
    static const std::vector<Canvas*>& live() { return s_live; }
    static std::uint64_t liveVersion() { return s_liveVersion; }

    ~Canvas() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UiSystem;
    // What the canvas pass walks for a root canvas: its active subtree in pre-order, nested canvases
    // included. Built again when the hierarchy changed (Node::structureVersion).
    struct UiLists {
        std::vector<Ref<RectTransform>> rects;
        std::vector<Ref<Selectable>> selectables;
        std::vector<Ref<ContentSizeFitter>> fitters;
        std::vector<Ref<LayoutGroup>> groups;
    };
    void Leave();

    static inline std::vector<Canvas*> s_live;
    static inline std::uint64_t s_liveVersion = 1;
    int m_liveIndex = -1;
    UiLists m_lists;

    RenderMode m_renderMode = RenderMode::SCREEN_SPACE_OVERLAY;
    int m_sortingOrder = 0;
    bool m_overrideSorting = false;
    float m_scaleFactor = 1.0f;
};

}  // namespace Engine

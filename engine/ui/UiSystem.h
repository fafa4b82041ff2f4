#pragma once
// The UI's place in the frame. Before the components' updates it hands the frame's touches and mouse
// to the event system (and the typed text to the focused input field); after the late updates, and
// again at the frame's end once destroyed objects are gone, it brings every canvas up to date: root
// canvases over the display, rectangles into their transforms, rebuilt texts (with the styled-text
// notice), layouts and widget looks. Canvas::ForceUpdateCanvases runs the same pass on demand.
// The pass visits only the UI: each root canvas keeps lists of its rectangles, selectables, fitters and
// layout groups, built again only when the hierarchy changes, so nodes outside canvases cost nothing and
// a frame in which nothing changed makes no heap allocation. It places again only the rectangles whose
// transforms moved, and lays out only the layout roots that changes marked (see LayoutRebuilder.h); a
// change of the hierarchy places and lays out every canvas. A layout that moves what it placed is run
// again at the next pass, until nothing moves.
#include <cstdint>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventSystem.h"

namespace Engine {

class Canvas;
class Node;
class RectTransform;
class Text;

class UiSystem final : public EngineSystem {
public:
    UiSystem();
    ~UiSystem() override;

    static UiSystem* Current() { return s_current; }

    EventSystem& eventSystem() { return m_eventSystem; }

    void BeforeUpdate() override;
    void LateUpdate() override;
    void EndFrame() override;

    // The canvas pass (see above).
    void UpdateCanvases();

    // A text whose content changed waits for the next canvas pass to rebuild.
    void QueueTextRebuild(Text& text);
    // A layout root that a change marked waits for the next canvas pass (LayoutRebuilder marks them).
    void QueueLayout(RectTransform& root);

    // How many layout roots and whole canvases the passes laid out so far (diagnostics and tests).
    std::uint64_t layoutRuns() const { return m_layoutRuns; }

private:
    // The root canvases and each one's lists, rebuilt only when the hierarchy or the canvases changed.
    void RefreshLists();
    void CollectLists(Node& node, Canvas& root);
    void PlaceRects();
    void RunLayouts();

    static inline UiSystem* s_current = nullptr;

    EventSystem m_eventSystem;
    std::vector<Ref<Text>> m_dirtyTexts;
    std::vector<Ref<Text>> m_rebuilding;  // the texts of this pass (its storage kept between passes)
    std::vector<Ref<Canvas>> m_roots;
    std::vector<Ref<RectTransform>> m_layoutQueue;
    std::vector<Ref<RectTransform>> m_layingOut;  // the queue taken by this pass (its storage kept)
    std::uint64_t m_layoutRuns = 0;
    std::uint64_t m_pass = 0;
    bool m_placeAll = true;   // the lists were rebuilt: every rectangle is placed again
    bool m_layoutAll = true;  // ...and every canvas laid out
    std::uint64_t m_builtStructure = 0;
    std::uint64_t m_builtCanvases = 0;
    bool m_updating = false;
};

}  // namespace Engine

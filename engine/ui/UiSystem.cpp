#include "engine/ui/UiSystem.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/input/TextInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Engine {

UiSystem::UiSystem() {
    s_current = this;
}

UiSystem::~UiSystem() {
    if (s_current == this) s_current = nullptr;
}

void UiSystem::BeforeUpdate() {
    TextInput::BeginFrame();
    m_eventSystem.Process();
}

void UiSystem::LateUpdate() {
    UpdateCanvases();
}

void UiSystem::EndFrame() {
    UpdateCanvases();
}

void UiSystem::QueueTextRebuild(Text& text) {
    m_dirtyTexts.emplace_back(&text);
}

void UiSystem::CollectLists(Node& node, Canvas& root) {
    if (!node.activeInHierarchy()) return;
    Canvas::UiLists& lists = root.m_lists;
    bool rect = false;
    for (const auto& owned : node.components()) {
        Component* component = owned.get();
        if (component->destroyed()) continue;
        if (!rect)
            if (auto* r = dynamic_cast<RectTransform*>(component)) {
                lists.rects.emplace_back(r);
                rect = true;
                continue;
            }
        if (auto* s = dynamic_cast<Selectable*>(component))
            lists.selectables.emplace_back(s);
        else if (auto* f = dynamic_cast<ContentSizeFitter*>(component))
            lists.fitters.emplace_back(f);
        else if (auto* g = dynamic_cast<LayoutGroup*>(component))
            lists.groups.emplace_back(g);
    }
    for (Node* child : node.children()) CollectLists(*child, root);
}

void UiSystem::RefreshLists() {
    if (m_builtStructure == Node::structureVersion() && m_builtCanvases == Canvas::liveVersion()) return;
    m_roots.clear();
    for (Canvas* canvas : Canvas::live()) {
        if (!canvas->isRootCanvas()) continue;
        m_roots.emplace_back(canvas);
        Canvas::UiLists& lists = canvas->m_lists;
        lists.rects.clear();
        lists.selectables.clear();
        lists.fitters.clear();
        lists.groups.clear();
        CollectLists(canvas->node(), *canvas);
    }
    m_builtStructure = Node::structureVersion();
    m_builtCanvases = Canvas::liveVersion();
    m_placeAll = true;
    m_layoutAll = true;
}

void UiSystem::QueueLayout(RectTransform& root) {
    if (root.m_layoutQueued) return;
    root.m_layoutQueued = true;
    m_layoutQueue.emplace_back(&root);
}

void UiSystem::PlaceRects() {
    const bool all = m_placeAll;
    m_placeAll = false;
    for (std::size_t i = 0; i < m_roots.size(); ++i) {
        Canvas* canvas = m_roots[i].get();
        if (!canvas || !canvas->isActiveAndEnabled()) continue;
        canvas->UpdateRootGeometry();
        // Pre-order: the parent is placed already, so each rectangle needs only its own step. The editing
        // calls place what they move at once; the pass catches transforms that someone else moved.
        for (const auto& ref : canvas->m_lists.rects)
            if (RectTransform* rect = ref.get();
                rect && (all || rect->transform().version() != rect->m_placedVersion)) {
                rect->Sync();
                rect->Apply();
            }
    }
}

void UiSystem::RunLayouts() {
    // Marks made from here on (a layout that moved what it placed) wait for the next pass.
    ++m_pass;
    m_layingOut.swap(m_layoutQueue);
    for (const auto& ref : m_layingOut)
        if (RectTransform* rect = ref.get()) {
            rect->m_layoutQueued = false;
            rect->m_layoutPass = m_pass;
        }

    if (m_layoutAll) {
        m_layoutAll = false;
        for (std::size_t i = 0; i < m_roots.size(); ++i) {
            Canvas* canvas = m_roots[i].get();
            if (!canvas || !canvas->isActiveAndEnabled() || canvas->node().destroyed()) continue;
            ++m_layoutRuns;
            // Content size fitters innermost first, then the layout groups from the top down.
            const auto& fitters = canvas->m_lists.fitters;
            for (auto it = fitters.rbegin(); it != fitters.rend(); ++it)
                if (ContentSizeFitter* fitter = it->get(); fitter && fitter->isActiveAndEnabled()) fitter->Fit();
            for (const auto& ref : canvas->m_lists.groups)
                if (LayoutGroup* group = ref.get(); group && group->isActiveAndEnabled()) group->SetLayout();
        }
        m_layingOut.clear();
        return;
    }

    for (std::size_t i = 0; i < m_layingOut.size(); ++i) {
        RectTransform* rect = m_layingOut[i].get();
        if (!rect) continue;
        Node& node = rect->node();
        if (!node.activeInHierarchy() || node.destroyed()) continue;
        // A root below another root of this pass is laid out with it.
        bool nested = false;
        for (Node* up = node.parent(); up && !nested; up = up->parent())
            if (const RectTransform* above = up->GetComponent<RectTransform>()) nested = above->m_layoutPass == m_pass;
        if (nested) continue;
        // Only the UI of an enabled canvas is laid out; one enabled later is laid out whole.
        Canvas* canvas = Canvas::Of(node);
        if (!canvas || !canvas->rootCanvas()->isActiveAndEnabled()) continue;
        ++m_layoutRuns;
        LayoutRebuilder::RunLayout(node);
    }
    m_layingOut.clear();
}

void UiSystem::UpdateCanvases() {
    if (m_updating) return;  // a listener of the pass asked for another one
    if (!World::TryCurrent()) return;
    m_updating = true;

    RefreshLists();
    PlaceRects();

    // Texts first: their sizes feed the layouts, and the styled-text notice may change them again.
    m_rebuilding.swap(m_dirtyTexts);
    for (auto& ref : m_rebuilding)
        if (Text* text = ref.get()) text->RebuildIfDirty();
    m_rebuilding.clear();

    // A text listener may have changed the hierarchy since: the lists follow it.
    RefreshLists();
    RunLayouts();

    for (std::size_t i = 0; i < m_roots.size(); ++i)
        if (Canvas* canvas = m_roots[i].get())
            for (const auto& ref : canvas->m_lists.selectables)
                if (Selectable* s = ref.get()) s->UpdateTransition();
    m_updating = false;
}

}  // namespace Engine

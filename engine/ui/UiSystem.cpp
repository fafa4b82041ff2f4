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
}

void UiSystem::UpdateCanvases() {
    if (m_updating) return;  // a listener of the pass asked for another one
    if (!World::TryCurrent()) return;
    m_updating = true;

    RefreshLists();
    for (std::size_t i = 0; i < m_roots.size(); ++i) {
        Canvas* canvas = m_roots[i].get();
        if (!canvas || !canvas->isActiveAndEnabled()) continue;
        canvas->UpdateRootGeometry();
        // Pre-order: the parent is placed already, so each rectangle needs only its own step.
        for (const auto& ref : canvas->m_lists.rects)
            if (RectTransform* rect = ref.get()) {
                rect->Sync();
                rect->Apply();
            }
    }

    // Texts first: their sizes feed the layouts, and the styled-text notice may change them again.
    m_rebuilding.swap(m_dirtyTexts);
    for (auto& ref : m_rebuilding)
        if (Text* text = ref.get()) text->RebuildIfDirty();
    m_rebuilding.clear();

    // A text listener may have changed the hierarchy since: the lists follow it.
    RefreshLists();
    for (std::size_t i = 0; i < m_roots.size(); ++i) {
        Canvas* canvas = m_roots[i].get();
        if (!canvas || !canvas->isActiveAndEnabled() || canvas->node().destroyed()) continue;
        // Content size fitters innermost first, then the layout groups from the top down.
        const auto& fitters = canvas->m_lists.fitters;
        for (auto it = fitters.rbegin(); it != fitters.rend(); ++it)
            if (ContentSizeFitter* fitter = it->get(); fitter && fitter->isActiveAndEnabled()) fitter->Fit();
        for (const auto& ref : canvas->m_lists.groups)
            if (LayoutGroup* group = ref.get(); group && group->isActiveAndEnabled()) group->SetLayout();
    }

    for (std::size_t i = 0; i < m_roots.size(); ++i)
        if (Canvas* canvas = m_roots[i].get())
            for (const auto& ref : canvas->m_lists.selectables)
                if (Selectable* s = ref.get()) s->UpdateTransition();
    m_updating = false;
}

}  // namespace Engine

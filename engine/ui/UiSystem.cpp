#include "engine/ui/UiSystem.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/input/TextInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Engine {

struct UiSystem::CanvasWalk {
    std::vector<Ref<Node>> layoutRoots;
    std::vector<Ref<Selectable>> selectables;

    void Visit(Node& node, bool inCanvas) {
        if (!node.activeInHierarchy()) return;
        if (!inCanvas) {
            if (Canvas* canvas = node.GetComponent<Canvas>(); canvas && canvas->enabled()) {
                canvas->UpdateRootGeometry();
                layoutRoots.emplace_back(&node);
                inCanvas = true;
            }
        }
        if (inCanvas) {
            // Pre-order: the parent is placed already, so each rectangle needs only its own step.
            if (RectTransform* rect = node.GetComponent<RectTransform>()) {
                rect->Sync();
                rect->Apply();
            }
            for (Selectable* s : node.GetComponents<Selectable>()) selectables.emplace_back(s);
        }
        for (Node* child : node.children()) Visit(*child, inCanvas);
    }
};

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

void UiSystem::UpdateCanvases() {
    if (m_updating) return;  // a listener of the pass asked for another one
    World* world = World::TryCurrent();
    if (!world) return;
    m_updating = true;

    CanvasWalk walk;
    for (const auto& scene : world->scenes().loaded())
        for (Node* root : scene->roots()) walk.Visit(*root, false);

    // Texts first: their sizes feed the layouts, and the styled-text notice may change them again.
    std::vector<Ref<Text>> texts;
    texts.swap(m_dirtyTexts);
    for (auto& ref : texts)
        if (Text* text = ref.get()) text->RebuildIfDirty();

    // A text listener may have destroyed a canvas since the walk: the Refs tell.
    for (auto& ref : walk.layoutRoots)
        if (Node* root = ref.get(); root && !root->destroyed()) LayoutRebuilder::RunLayout(*root);

    for (auto& ref : walk.selectables)
        if (Selectable* s = ref.get()) s->UpdateTransition();
    m_updating = false;
}

}  // namespace Engine

#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace Engine {
namespace {

void Collect(Node& node, std::vector<Ref<Node>>& preOrder) {
    if (!node.activeInHierarchy()) return;
    preOrder.emplace_back(&node);
    for (Node* child : node.children()) Collect(*child, preOrder);
}

// Lists kept for every depth of nested rebuilds (a layout may force another), so that a rebuild in a
// steady frame allocates nothing.
std::vector<std::vector<Ref<Node>>> g_scratch;
std::size_t g_depth = 0;

// The topmost node of the unbroken chain of layout groups above `node` (the node itself when its parent
// has none).
Node& LayoutRootOf(Node& node) {
    Node* root = &node;
    for (Node* parent = node.parent(); parent && LayoutUtility::LiveGroupOf(*parent); parent = parent->parent())
        root = parent;
    return *root;
}

void Queue(Node& root) {
    UiSystem* ui = UiSystem::Current();
    if (!ui) return;
    if (RectTransform* rect = root.GetComponent<RectTransform>()) ui->QueueLayout(*rect);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
    RunLayout(rect.node());
}

void LayoutRebuilder::RunLayout(Node& root) {
    if (g_scratch.size() <= g_depth) g_scratch.resize(g_depth + 1);
    std::vector<Ref<Node>> nodes;
    nodes.swap(g_scratch[g_depth]);
    ++g_depth;
    nodes.clear();
    Collect(root, nodes);
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
        if (Node* n = it->get()) {
            // Most nodes have one fitter at most, which their rectangle's sources name.
            const RectTransform* rect = n->GetComponent<RectTransform>();
            if (rect && !LayoutUtility::Sources(*rect).moreFitters) {
                if (auto* fitter = const_cast<ContentSizeFitter*>(LayoutUtility::Sources(*rect).fitter);
                    fitter && !fitter->destroyed() && fitter->isActiveAndEnabled())
                    fitter->Fit();
                continue;
            }
            for (const auto& owned : n->components())
                if (auto* fitter = ComponentAs<ContentSizeFitter>(owned.get());
                    fitter && !fitter->destroyed() && fitter->isActiveAndEnabled())
                    fitter->Fit();
        }
    for (auto& ref : nodes)
        if (Node* n = ref.get()) {
            const RectTransform* rect = n->GetComponent<RectTransform>();
            if (rect && !LayoutUtility::Sources(*rect).moreGroups) {
                if (auto* group = const_cast<LayoutGroup*>(LayoutUtility::Sources(*rect).group);
                    group && !group->destroyed() && group->isActiveAndEnabled())
                    group->SetLayout();
                continue;
            }
            for (const auto& owned : n->components())
                if (auto* group = dynamic_cast<LayoutGroup*>(owned.get());
                    group && !group->destroyed() && group->isActiveAndEnabled())
                    group->SetLayout();
        }
    --g_depth;
    nodes.clear();
    g_scratch[g_depth].swap(nodes);
}

void LayoutRebuilder::MarkLayoutForRebuild(Node& node) {
    if (!UiSystem::Current() || node.destroyed()) return;
    Node& root = LayoutRootOf(node);
    // A node with neither a group above nor a fitter or group of its own has nothing to lay out: its
    // size is its own.
    if (&root == &node && !LayoutUtility::LiveGroupOf(node) && !LayoutUtility::LiveFitterOf(node)) return;
    Queue(root);
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    MarkLayoutForRebuild(rect.node());
}

void LayoutRebuilder::MarkPlacementForRebuild(Node& node) {
    if (!UiSystem::Current() || node.destroyed()) return;
    Node* parent = node.parent();
    if (!parent || !LayoutUtility::LiveGroupOf(*parent)) return;
    Queue(LayoutRootOf(*parent));
}

}  // namespace Engine

#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

void Collect(Node& node, std::vector<Ref<Node>>& preOrder) {
    if (!node.activeInHierarchy()) return;
    preOrder.emplace_back(&node);
    for (Node* child : node.children()) Collect(*child, preOrder);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
    RunLayout(rect.node());
}

void LayoutRebuilder::RunLayout(Node& root) {
    std::vector<Ref<Node>> nodes;
    Collect(root, nodes);
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        Node* n = it->get();
        if (!n) continue;
        for (ContentSizeFitter* fitter : n->GetComponents<ContentSizeFitter>())
            if (fitter->isActiveAndEnabled()) fitter->Fit();
    }
    for (auto& ref : nodes) {
        Node* n = ref.get();
        if (!n) continue;
        for (LayoutGroup* group : n->GetComponents<LayoutGroup>())
            if (group->isActiveAndEnabled()) group->SetLayout();
    }
}

}  // namespace Engine

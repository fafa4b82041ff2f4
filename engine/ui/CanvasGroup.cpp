/*
 * Works out the combined fade, interactability and raycast blocking of a node by climbing from it
 * through its ancestors. The three queries share one walk and differ only in how they fold a
 * group's value in: alphas multiply, flags are and-ed. With no group met they give 1 and true.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/math/Mathf.h"

namespace Engine {
namespace {

// Calls `visit` for every enabled group from `node` upwards until one ignores its parents.
template <class F>
void ForEachGroup(const Node& node, F&& visit) {
    for (const Node* n = &node; n; n = n->parent()) {
        bool stop = false;
        for (const auto& component : n->components()) {
            auto* group = ComponentAs<CanvasGroup>(component.get());
            if (!group || group->destroyed() || !group->enabled()) continue;
            visit(*group);
            // The stop takes effect only after the node's remaining components are visited, so
            // groups sharing a node all count; alphas 0.5 and 0.4 there give 0.2 in either order.
            if (group->ignoreParentGroups()) stop = true;
        }
        if (stop) return;
    }
}

}  // namespace

void CanvasGroup::SetAlpha(float value) {
    m_alpha = Mathf::Clamp01(value);
}

float CanvasGroup::AlphaAt(const Node& node) {
    float alpha = 1.0f;
    ForEachGroup(node, [&](const CanvasGroup& g) { alpha *= g.m_alpha; });
    return alpha;
}

bool CanvasGroup::InteractableAt(const Node& node) {
    bool result = true;
    ForEachGroup(node, [&](const CanvasGroup& g) { result = result && g.m_interactable; });
    return result;
}

bool CanvasGroup::BlocksRaycastsAt(const Node& node) {
    bool result = true;
    ForEachGroup(node, [&](const CanvasGroup& g) { result = result && g.m_blocksRaycasts; });
    return result;
}

void CanvasGroup::LoadFields(const Fields& fields) {
    float alpha = m_alpha;
    fields.Read("alpha", alpha);
    SetAlpha(alpha);
    fields.Read("interactable", m_interactable);
    fields.Read("blocksRaycasts", m_blocksRaycasts);
    fields.Read("ignoreParentGroups", m_ignoreParentGroups);
}

}  // namespace Engine

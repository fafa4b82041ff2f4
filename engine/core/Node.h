#pragma once
// The scene object: a name, an active flag, a layer and tag, a transform, ordered children and
// components. Nodes are owned by their parent, or by their scene when they are roots.
//
// Sections: creation and hierarchy · activation · components · lookup · destruction
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/NodeList.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Engine {

class Scene;
class World;

// The component as a T, or null. A final class has no subclasses, so comparing the exact type answers
// without walking the class hierarchy (lookups by type run in every frame's hot paths).
template <class T>
T* ComponentAs(Component* component) {
    if constexpr (std::is_final_v<T>)
        return component && typeid(*component) == typeid(T) ? static_cast<T*>(component) : nullptr;
    else
        return dynamic_cast<T*>(component);
}
template <class T>
const T* ComponentAs(const Component* component) {
    return ComponentAs<const T>(const_cast<Component*>(component));
}

class Node final : public Object {
public:
    // A new active node under `parent`, or a root of the active scene when there is none.
    static Node* Create(std::string name, Node* parent = nullptr);
    ~Node() override;

    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_tag == tag; }
    int layer() const { return m_layer; }
    void SetLayer(int layer);

    Transform& transform() { return m_transform; }
    const Transform& transform() const { return m_transform; }
    Scene* scene() const { return m_scene; }

    // ---- hierarchy
    Node* parent() const { return m_parent; }
    // Moves the node under `parent` (a root of the parent's scene... or of its own scene for none). With
    // `worldPositionStays` the world pose is kept, otherwise the local one.
    void SetParent(Node* parent, bool worldPositionStays = true);
    const std::vector<Node*>& children() const { return m_children.view(); }
    int childCount() const { return m_children.size(); }
    Node* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    Node* root();
    bool IsDescendantOf(const Node& ancestor) const;  // true for itself too

    // ---- activation
    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    // ---- components
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : m_components)
            if (auto* t = ComponentAs<T>(c.get()); t && !c->m_destroyed) return t;
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : m_components)
            if (auto* t = ComponentAs<T>(c.get()); t && !c->m_destroyed) out.push_back(t);
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        GetComponents(out);
        return out;
    }
    // This node and its descendants in search order; inactive ones only with `includeInactive`.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitForComponents(includeInactive, [&](const Node& n) {
            found = n.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        VisitForComponents(includeInactive, [&](const Node& n) {
            n.GetComponents(out);
            return true;
        });
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Node* n = this; n; n = n->m_parent)
            if (T* t = n->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

    // ---- lookup
    // The first node whose name matches, in search order: the node itself first, then each child in
    // sibling order followed by its own descendants; inactive nodes included. A name with "/" is a
    // path: its first segment may match at any depth, each further segment must be a direct child of
    // the one before (empty segments count). With `ignoreCase` names also match when their invariant
    // lower-case forms are equal.
    Node* FindInSubtree(std::string_view name, bool ignoreCase = false);
    // A direct-child path: every segment is a child of the one before.
    Node* FindChildPath(std::string_view path) const;
    // Every node of the subtree, in search order, including inactive ones. Stop by returning false.
    template <class F>
    void ForEachInSubtree(F&& visit) {
        VisitAll(*this, visit);
    }
    std::string Path() const;  // names from the topmost ancestor down, joined by "/"

    bool destroyed() const { return m_destroyed; }

    // Grows whenever any node gains or loses a child or a component, or turns active or inactive in the
    // hierarchy: systems that keep lists of nodes (the UI's canvases) rebuild them when it moved.
    static std::uint64_t structureVersion() { return s_structureVersion; }

private:
    friend class World;
    friend class Scene;
    friend class SceneManager;
    friend class TemplateBuilder;
    friend class Resources;
    friend class NodeList;

    explicit Node(std::string name);

    void Attach(std::unique_ptr<Component> component);
    void InsertChild(std::unique_ptr<Node> child, int index);
    std::unique_ptr<Node> DetachChild(Node& child);
    void SetSceneRecursive(Scene* scene);
    // Recomputes activeInHierarchy below a change, calling Awake/OnEnable/OnDisable as needed.
    void PropagateActive(bool parentActive);

    template <class F>
    static bool VisitAll(Node& node, F& visit) {
        if (!visit(node)) return false;
        for (std::size_t i = 0; i < node.m_children.slotCount(); ++i)
            if (Node* child = node.m_children.slot(i); child && !VisitAll(*child, visit)) return false;
        return true;
    }
    template <class F>
    void VisitForComponents(bool includeInactive, F&& visit) const {
        VisitActive(*this, includeInactive, visit);
    }
    template <class F>
    static bool VisitActive(const Node& node, bool includeInactive, F& visit) {
        if (!includeInactive && !node.m_activeInHierarchy) return true;
        if (!visit(node)) return false;
        for (std::size_t i = 0; i < node.m_children.slotCount(); ++i)
            if (Node* child = node.m_children.slot(i); child && !VisitActive(*child, includeInactive, visit))
                return false;
        return true;
    }

    std::string m_name;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    bool m_building = false;   // under construction from a template: no lifecycle calls yet
    bool m_destroyed = false;  // destruction started (deferred or immediate)
    Node* m_parent = nullptr;
    Scene* m_scene = nullptr;
    Transform m_transform;
    static inline std::uint64_t s_structureVersion = 1;
    static void StructureChanged() { ++s_structureVersion; }

    int m_siblingSlot = -1;  // the node's slot in its parent's children or its scene's roots
    NodeList m_children;
    std::vector<std::unique_ptr<Component>> m_components;
};

}  // namespace Engine

namespace Engine {

template <class T>
T* Component::GetComponent() const {
    return m_node->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return m_node->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return m_node->GetComponentInParent<T>();
}

}  // namespace Engine

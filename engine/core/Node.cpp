/*
 * Builds and rearranges the node tree while keeping ownership, scene and active state in step. A
 * parent's child list or a scene's root list owns a placed node, so creating and reparenting pass
 * a unique_ptr from one holder to the next. Once a node sits in its new place, PropagateActive
 * works out whether it is active in the hierarchy and carries a change down to components and
 * children. Component callbacks may alter the tree, so lists are copied into Refs before calling
 * out.
 */
#include "engine/core/Node.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/platform/TextCase.h"

namespace Engine {
namespace {

bool NameMatches(std::string_view a, std::string_view b, bool ignoreCase) {
    if (a == b) return true;
    if (!ignoreCase) return false;
    bool ascii = true;
    for (char c : a) ascii &= static_cast<unsigned char>(c) < 0x80;
    for (char c : b) ascii &= static_cast<unsigned char>(c) < 0x80;
    // Lower-casing text beyond ASCII can change its byte count, so this case is settled before the
    // length test below. Plain ASCII is compared in place, without building strings.
    if (!ascii) return TextCase::ToLowerInvariant(a) == TextCase::ToLowerInvariant(b);
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (std::tolower(x) != std::tolower(y)) return false;
    }
    return true;
}

// Tests the node itself, then each child's whole subtree in turn, so a deep match under the first
// child beats a direct second child.
Node* FindPreOrder(Node& node, std::string_view name, bool ignoreCase) {
    if (NameMatches(node.name(), name, ignoreCase)) return &node;
    for (Node* child : node.children())
        if (Node* found = FindPreOrder(*child, name, ignoreCase)) return found;
    return nullptr;
}

}  // namespace

Node::Node(std::string name) : m_name(std::move(name)), m_transform(*this) {}

Node::~Node() {
    // Children and components go with the node; their own destructors leave the world's lists.
    m_children.Clear();
    m_components.clear();
}

Node* Node::Create(std::string name, Node* parent) {
    std::unique_ptr<Node> node(new Node(std::move(name)));
    Node* raw = node.get();
    if (parent) {
        parent->InsertChild(std::move(node), parent->childCount());
        // Runs after the node is linked in. A parent that is inactive or still building keeps the
        // new node inactive.
        raw->PropagateActive(parent->m_activeInHierarchy && !parent->m_building);
    } else {
        Scene* scene = SceneManager::GetActiveScene();
        scene->AddRoot(std::move(node));
        raw->PropagateActive(true);
    }
    return raw;
}

void Node::SetLayer(int layer) {
    if (layer < 0 || layer >= 32) {
        Log::Warning("Node '" + m_name + "': layer " + std::to_string(layer) + " is out of range");
        return;
    }
    if (m_layer == layer) return;
    m_layer = layer;
    // OnLayerChanged may add or remove components; the copy keeps the loop valid, and its Refs
    // skip those destroyed on the way.
    std::vector<Ref<Component>> snapshot(m_components.begin(), m_components.end());
    for (auto& c : snapshot)
        if (c) c->OnLayerChanged();
}

Node* Node::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return m_children.at(index);
}

int Node::GetSiblingIndex() const {
    const NodeList* siblings = m_parent ? &m_parent->m_children : m_scene ? &m_scene->m_roots : nullptr;
    const int index = siblings ? siblings->IndexOf(*this) : -1;
    // A node that is in no list reports 0, just like a first child.
    return index < 0 ? 0 : index;
}

void Node::SetSiblingIndex(int index) {
    NodeList* siblings = m_parent ? &m_parent->m_children : m_scene ? &m_scene->m_roots : nullptr;
    if (siblings) siblings->Move(*this, index);
}

Node* Node::root() {
    Node* n = this;
    while (n->m_parent) n = n->m_parent;
    return n;
}

bool Node::IsDescendantOf(const Node& ancestor) const {
    for (const Node* n = this; n; n = n->m_parent)
        if (n == &ancestor) return true;
    return false;
}

void Node::InsertChild(std::unique_ptr<Node> child, int index) {
    child->m_parent = this;
    child->SetSceneRecursive(m_scene);
    // childCount() itself is allowed and appends: with three children, 9 becomes 3 and -1 becomes
    // 0.
    m_children.Insert(std::move(child), std::clamp(index, 0, childCount()));
}

std::unique_ptr<Node> Node::DetachChild(Node& child) {
    std::unique_ptr<Node> owned = m_children.Remove(child);
    // Only the parent link is cleared. m_scene stays, and SetParent reads it after this to choose
    // the scene whose roots the node joins.
    if (owned) owned->m_parent = nullptr;
    return owned;
}

void Node::SetSceneRecursive(Scene* scene) {
    m_scene = scene;
    for (std::size_t i = 0; i < m_children.slotCount(); ++i)
        if (Node* child = m_children.slot(i)) child->SetSceneRecursive(scene);
}

void Node::SetParent(Node* parent, bool worldPositionStays) {
    if (parent == m_parent) return;
    // IsDescendantOf counts the node itself, so this also refuses making a node its own parent.
    // Either case would leave a subtree owning itself.
    if (parent && parent->IsDescendantOf(*this)) {
        Log::Warning("Node '" + m_name + "' cannot become a child of its own descendant '" + parent->m_name + "'");
        return;
    }
    // World values have to be read before detaching, while the old parent still contributes to
    // them.
    Vector3 position = m_transform.position();
    Quaternion rotation = m_transform.rotation();
    Vector3 scale = m_transform.lossyScale();

    std::unique_ptr<Node> self;
    if (m_parent) {
        self = m_parent->DetachChild(*this);
    } else if (m_scene) {
        self = m_scene->DetachRoot(*this);
    }
    // No list gave up ownership, so there is nothing to hand on and the node stays as it was.
    if (!self) return;
    Scene* ownScene = m_scene;
    if (parent) {
        parent->InsertChild(std::move(self), parent->childCount());
    } else {
        Scene* scene = ownScene ? ownScene : SceneManager::GetActiveScene();
        scene->AddRoot(std::move(self));
    }

    if (worldPositionStays) {
        Vector3 parentScale = parent ? parent->transform().lossyScale() : Vector3{1, 1, 1};
        auto div = [](float n, float d) { return d == 0.0f ? 0.0f : n / d; };
        // Dividing by the parent's scale keeps the world scale: 6 under a parent of 3 gives a
        // local 2. An axis where the parent's scale is 0 gets 0.
        m_transform.SetLocalScale(
            {div(scale.x, parentScale.x), div(scale.y, parentScale.y), div(scale.z, parentScale.z)});
        m_transform.SetRotation(rotation);
        m_transform.SetPosition(position);
    } else {
        // The local values stay, but the world ones now depend on another parent.
        m_transform.MarkDirty();
    }

    // Active state is settled first, so activation callbacks come before OnParentChanged. The
    // whole subtree then hears of the move, since its ancestors changed as well.
    PropagateActive(parent ? parent->m_activeInHierarchy && !parent->m_building : !m_building);
    ForEachInSubtree([](Node& n) {
        std::vector<Ref<Component>> snapshot(n.m_components.begin(), n.m_components.end());
        for (auto& c : snapshot)
            if (c) c->OnParentChanged();
        return true;
    });
}

void Node::SetActive(bool active) {
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    // A root counts as having an active parent unless it is building. Under an inactive parent
    // only m_activeSelf changes, and PropagateActive stops at once.
    bool parentActive = m_parent ? m_parent->m_activeInHierarchy : !m_building;
    PropagateActive(parentActive);
}

void Node::PropagateActive(bool parentActive) {
    bool now = parentActive && m_activeSelf && !m_building;
    // The children's state follows from this value, so an unchanged result ends the walk here.
    if (now == m_activeInHierarchy) return;
    // Stored before the callbacks, so that a nested SetActive works from the new state and the
    // loop below can notice a flip.
    m_activeInHierarchy = now;
    StructureChanged();

    std::vector<Ref<Component>> components(m_components.begin(), m_components.end());
    for (auto& ref : components) {
        Component* c = ref.get();
        // An earlier callback may have destroyed this component or taken it off the node.
        if (!c || c->m_destroyed || c->m_node != this) continue;
        if (now)
            c->HandleActivated();
        else
            c->HandleDeactivated();
        if (m_activeInHierarchy != now) return;  // a callback flipped us; its own propagation did the rest
    }
    const std::vector<Node*>& view = m_children.view();
    std::vector<Ref<Node>> children(view.begin(), view.end());
    for (auto& ref : children) {
        Node* child = ref.get();
        // A child that a callback moved elsewhere is skipped, as SetParent has already propagated
        // its new parent's state.
        if (child && child->m_parent == this) child->PropagateActive(m_activeInHierarchy);
    }
}

void Node::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->m_node = this;
    m_components.push_back(std::move(component));
    StructureChanged();
    // Comes last, so the component knows its node and is in the list when its callback runs. On an
    // inactive node it waits for PropagateActive.
    if (m_activeInHierarchy) raw->HandleActivated();
}

Node* Node::FindInSubtree(std::string_view name, bool ignoreCase) {
    if (name.empty()) return nullptr;
    if (name.find('/') != std::string_view::npos) {
        std::size_t cut = name.find('/');
        // Only the first segment is searched for at any depth; each later one must be a direct
        // child of the match before. "A/B" takes the first A in pre-order, and if that one has no
        // child B the result is null, even if another A has one.
        Node* current = FindPreOrder(*this, name.substr(0, cut), ignoreCase);
        std::string_view rest = name.substr(cut + 1);
        while (current) {
            std::size_t next = rest.find('/');
            std::string_view segment = rest.substr(0, next);
            Node* match = nullptr;
            for (Node* child : current->children()) {
                if (NameMatches(child->name(), segment, ignoreCase)) {
                    match = child;
                    break;
                }
            }
            current = match;
            if (next == std::string_view::npos) break;
            rest = rest.substr(next + 1);
        }
        return current;
    }
    if (m_name == name) return this;
    return FindPreOrder(*this, name, ignoreCase);
}

Node* Node::FindChildPath(std::string_view path) const {
    // The search starts at this node's children, never the node itself, and case counts. Among
    // siblings of the same name the first is followed, without going back to try the others.
    const Node* current = this;
    while (current) {
        std::size_t cut = path.find('/');
        std::string_view segment = path.substr(0, cut);
        const Node* match = nullptr;
        for (Node* child : current->children()) {
            if (child->name() == segment) {
                match = child;
                break;
            }
        }
        current = match;
        if (cut == std::string_view::npos) break;
        path = path.substr(cut + 1);
    }
    return const_cast<Node*>(current);
}

std::string Node::Path() const {
    std::string path = m_name;
    // Grows from the node upwards: "C", then "B/C", then "A/B/C".
    for (const Node* n = m_parent; n; n = n->m_parent) path = n->m_name + "/" + path;
    return path;
}

}  // namespace Engine

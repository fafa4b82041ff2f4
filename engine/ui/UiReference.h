#pragma once
// A reference from one UI component to another node's component, written in files as a node name or
// "/" path. It is found from the component's own node: its subtree first (the node itself included),
// then the subtree of each ancestor in turn, so "Checkmark", "Viewport/Content" or the name of a
// sibling all work. An empty path means "none"; "." means the component's own node.
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace Engine {

class UiReference {
public:
    static Node* Resolve(Node& from, const std::string& path);

    template <class T>
    static T* ResolveComponent(Node& from, const std::string& path) {
        Node* n = Resolve(from, path);
        return n ? n->GetComponent<T>() : nullptr;
    }
};

}  // namespace Engine

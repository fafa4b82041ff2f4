/*
 * Climbs from the given node through its parents, so the nearest ancestor whose subtree holds the
 * path wins.
 */
#include "engine/ui/UiReference.h"

namespace Engine {

Node* UiReference::Resolve(Node& from, const std::string& path) {
    if (path.empty()) return nullptr;
    if (path == ".") return &from;
    for (Node* n = &from; n; n = n->parent())
        if (Node* found = n->FindInSubtree(path)) return found;
    return nullptr;
}

}  // namespace Engine

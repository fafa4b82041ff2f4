/*
 * Takes root nodes into a scene's ordered list and hands them back together with their ownership.
 */
#include "engine/core/Scene.h"

#include "engine/core/Node.h"

namespace Engine {

Scene::~Scene() {
    m_roots.Clear();
}

void Scene::AddRoot(std::unique_ptr<Node> node, int index) {
    node->m_parent = nullptr;
    node->SetSceneRecursive(this);
    // A negative or too large index appends.
    if (index < 0 || index > rootCount()) index = rootCount();
    m_roots.Insert(std::move(node), index);
}

std::unique_ptr<Node> Scene::DetachRoot(Node& node) {
    return m_roots.Remove(node);
}

}  // namespace Engine

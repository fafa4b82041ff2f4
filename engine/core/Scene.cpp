#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Node.h"

namespace Engine {

Scene::~Scene() {
    m_rootView.clear();
    m_roots.clear();
}

void Scene::AddRoot(std::unique_ptr<Node> node, int index) {
    node->m_parent = nullptr;
    node->SetSceneRecursive(this);
    if (index < 0 || index > rootCount()) index = rootCount();
    m_roots.insert(m_roots.begin() + index, std::move(node));
    RefreshView();
}

std::unique_ptr<Node> Scene::DetachRoot(Node& node) {
    auto it = std::find_if(m_roots.begin(), m_roots.end(), [&](const auto& n) { return n.get() == &node; });
    if (it == m_roots.end()) return nullptr;
    std::unique_ptr<Node> owned = std::move(*it);
    m_roots.erase(it);
    RefreshView();
    return owned;
}

void Scene::RefreshView() {
    m_rootView.clear();
    for (auto& n : m_roots) m_rootView.push_back(n.get());
}

}  // namespace Engine

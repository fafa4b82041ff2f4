/*
 * Owns a scene's root nodes through m_roots; adding and detaching them is private to the friend
 * classes, so other code sees a read-only list.
 */
#pragma once
// A loaded scene: its root nodes, in order, and the settings its file gives (physics layers...).
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/NodeList.h"

namespace Engine {

class Node;

class Scene {
public:
    explicit Scene(std::string name) : m_name(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return m_name; }
    bool isLoaded() const { return m_loaded; }
    const std::vector<Node*>& roots() const { return m_roots.view(); }
    int rootCount() const { return m_roots.size(); }
    const nlohmann::ordered_json& settings() const { return m_settings; }

private:
    friend class Node;
    friend class SceneManager;
    friend class World;
    friend class Resources;

    void AddRoot(std::unique_ptr<Node> node, int index = -1);
    std::unique_ptr<Node> DetachRoot(Node& node);

    std::string m_name;
    // False while SceneManager::Activate fills and wakes the scene, so type lookups skip it, and
    // false again on unload before sceneUnloaded is raised.
    bool m_loaded = false;
    nlohmann::ordered_json m_settings = nlohmann::ordered_json::object();
    NodeList m_roots;
};

}  // namespace Engine

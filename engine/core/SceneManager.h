#pragma once
// Loading scenes from "Scenes/<name>" files, single or additive, at once or over a few frames with
// progress. Objects marked with DontDestroyOnLoad live in a scene of their own that no load removes.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Event.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"

namespace Engine {

enum class LoadSceneMode { SINGLE, ADDITIVE };

class AsyncOperation {
public:
    float progress() const { return m_progress; }
    bool isDone() const { return m_done; }
    // False holds a loaded scene at 0.9 until it is set again.
    bool allowSceneActivation = true;
    Scene* scene() const { return m_scene; }
    // Called once when the operation is done (also for a failed load, with scene() null).
    std::function<void(AsyncOperation&)> completed;

private:
    friend class SceneManager;
    std::string m_name;
    LoadSceneMode m_mode = LoadSceneMode::SINGLE;
    int m_stage = 0;
    float m_progress = 0.0f;
    bool m_done = false;
    Scene* m_scene = nullptr;
    nlohmann::ordered_json m_document;
    std::vector<std::unique_ptr<Node>> m_built;
};

class SceneManager {
public:
    SceneManager();
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    static inline Event<Scene&, LoadSceneMode> sceneLoaded;
    static inline Event<Scene&> sceneUnloaded;

    // ---- the running world's scenes
    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static Scene* CreateScene(std::string name);
    // Loads, builds and wakes the scene before returning; null (and an error line) when it fails.
    static Scene* LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::SINGLE);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::SINGLE);
    static void UnloadScene(Scene* scene);
    static Scene* GetSceneByName(std::string_view name);
    static int sceneCount();
    static Scene* GetSceneAt(int index);
    static void DontDestroyOnLoad(Node* node);

    // ---- scene-wide lookup by type: every loaded scene in load order (the boot objects' scene among
    // them), its roots in order and each subtree depth-first; inactive nodes only when asked for.
    template <class T>
    static T* FindComponentOfType(bool includeInactive = false) {
        T* found = nullptr;
        ForEachRoot([&](Node& root) {
            found = root.GetComponentInChildren<T>(includeInactive);
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    static void FindComponentsOfType(std::vector<T*>& out, bool includeInactive = false) {
        ForEachRoot([&](Node& root) {
            root.GetComponentsInChildren(out, includeInactive);
            return true;
        });
    }
    template <class T>
    static std::vector<T*> FindComponentsOfType(bool includeInactive = false) {
        std::vector<T*> out;
        FindComponentsOfType(out, includeInactive);
        return out;
    }

    // ---- driven by the runtime
    void Advance();  // one step of every pending asynchronous load
    const std::vector<std::unique_ptr<Scene>>& loaded() const { return m_scenes; }
    Scene* active() const { return m_active; }
    Scene* bootScene();  // the DontDestroyOnLoad scene, made on first use
    void UnloadAll();

private:
    // Visits the roots of the running world's loaded scenes until `visit` returns false (none without one).
    static void ForEachRoot(const std::function<bool(Node&)>& visit);
    Scene* Activate(const std::string& name, LoadSceneMode mode, nlohmann::ordered_json& document,
                    std::vector<std::unique_ptr<Node>>& built);
    void Unload(Scene& scene);
    static bool ReadDocument(std::string_view name, nlohmann::ordered_json& document);
    static bool Build(const nlohmann::ordered_json& document, std::string_view name,
                      std::vector<std::unique_ptr<Node>>& built);

    std::vector<std::unique_ptr<Scene>> m_scenes;  // in load order; the boot scene is one of them
    Scene* m_active = nullptr;
    Scene* m_boot = nullptr;
    std::vector<std::shared_ptr<AsyncOperation>> m_operations;
};

}  // namespace Engine

/*
 * Keeps the list of scenes the running world owns. A load passes through ReadDocument, Build and
 * Activate: LoadScene runs them in one call, while LoadSceneAsync queues an operation that Advance
 * carries through one step at a time. Nodes are built dormant outside any scene and join one in
 * Activate, which also unloads the old scenes of a single load. The boot scene sits in the same
 * list but is left out of counting, indexing and the choice of active scene.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/LayerMask.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/core/TemplateBuilder.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"

namespace Engine {
namespace {

constexpr const char* BOOT_SCENE = "DontDestroyOnLoad";

SceneManager& current() {
    return World::Current().scenes();
}

// Scene settings may name layers: {"layers": {"Item": 8}}.
void ApplyLayerNames(const nlohmann::ordered_json& settings) {
    auto it = settings.find("layers");
    if (it == settings.end() || !it->is_object()) return;
    for (auto& [name, index] : it->items()) {
        if (index.is_number_integer() && index.get<int>() >= 0 && index.get<int>() < LayerMask::COUNT)
            LayerMask::SetName(index.get<int>(), name);
        else
            Log::Warning("scene layer '" + name + "' has no valid number");
    }
}

}  // namespace

SceneManager::SceneManager() {
    // There is always a scene for new nodes to go into.
    auto scene = std::make_unique<Scene>("Untitled");
    scene->m_loaded = true;
    m_active = scene.get();
    m_scenes.push_back(std::move(scene));
}

SceneManager::~SceneManager() {
    UnloadAll();
}

// Walks the live scene list, so visit must not load, create or unload scenes.
void SceneManager::ForEachRoot(const std::function<bool(Node&)>& visit) {
    World* world = World::TryCurrent();
    if (!world) return;
    for (const auto& scene : world->scenes().m_scenes) {
        if (!scene->isLoaded()) continue;
        for (Node* root : scene->roots())
            if (!visit(*root)) return;
    }
}

Scene* SceneManager::GetActiveScene() {
    return current().m_active;
}

// The pointer is only compared with the owned scenes, so null or a scene already unloaded gives
// false without being read. The boot scene is refused.
bool SceneManager::SetActiveScene(Scene* scene) {
    auto& self = current();
    for (auto& s : self.m_scenes) {
        if (s.get() == scene && scene != self.m_boot) {
            self.m_active = scene;
            return true;
        }
    }
    return false;
}

Scene* SceneManager::CreateScene(std::string name) {
    auto& self = current();
    auto scene = std::make_unique<Scene>(std::move(name));
    scene->m_loaded = true;
    Scene* raw = scene.get();
    self.m_scenes.push_back(std::move(scene));
    return raw;
}

bool SceneManager::ReadDocument(std::string_view name, nlohmann::ordered_json& document) {
    auto text = Resources::LoadText("Scenes/" + std::string(name));
    if (!text) {
        Log::Error("scene '" + std::string(name) + "' was not found");
        return false;
    }
    document = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        Log::Error("scene '" + std::string(name) + "' is not a JSON object");
        return false;
    }
    return true;
}

bool SceneManager::Build(const nlohmann::ordered_json& document, std::string_view name,
                         std::vector<std::unique_ptr<Node>>& built) {
    // Layer names are set before the nodes are built, because a node may give its layer by name
    // and that name is looked up during the build.
    if (auto settings = document.find("settings"); settings != document.end() && settings->is_object())
        ApplyLayerNames(*settings);
    auto nodes = document.find("nodes");
    if (nodes == document.end() || !nodes->is_array()) {
        Log::Warning("scene '" + std::string(name) + "' has no node list");
        return true;
    }
    std::string source = "Scenes/" + std::string(name);
    for (const auto& json : *nodes)
        if (auto node = TemplateBuilder::Build(json, source)) built.push_back(std::move(node));
    return true;
}

Scene* SceneManager::Activate(const std::string& name, LoadSceneMode mode, nlohmann::ordered_json& document,
                              std::vector<std::unique_ptr<Node>>& built) {
    // The old scenes are listed before the new one joins m_scenes, so the new one is not unloaded
    // with them.
    std::vector<Scene*> old;
    if (mode == LoadSceneMode::SINGLE)
        for (auto& s : m_scenes)
            if (s.get() != m_boot) old.push_back(s.get());
    auto scene = std::make_unique<Scene>(name);
    Scene* raw = scene.get();
    if (auto settings = document.find("settings"); settings != document.end() && settings->is_object())
        raw->m_settings = *settings;
    m_scenes.push_back(std::move(scene));
    // Set before the unloading below: Unload replaces the active scene when it removes it, and
    // would otherwise add an empty Untitled scene if no other were left.
    if (mode == LoadSceneMode::SINGLE || !m_active) m_active = raw;
    for (Scene* s : old) Unload(*s);

    std::vector<Node*> roots;
    for (auto& node : built) {
        roots.push_back(node.get());
        raw->AddRoot(std::move(node));
    }
    built.clear();
    for (Node* root : roots) root->transform().MarkDirty();
    // Waking a root runs component code that may destroy another root, so each one is looked up
    // again before its turn.
    std::vector<Ref<Node>> refs(roots.begin(), roots.end());
    for (auto& ref : refs)
        if (Node* root = ref.get()) TemplateBuilder::Activate(*root);
    // Set after the roots are woken, so a type lookup made while they wake skips this scene.
    raw->m_loaded = true;
    sceneLoaded.Raise(*raw, mode);
    return raw;
}

Scene* SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    auto& self = current();
    nlohmann::ordered_json document;
    if (!ReadDocument(name, document)) return nullptr;
    std::vector<std::unique_ptr<Node>> built;
    Build(document, name, built);
    return self.Activate(std::string(name), mode, document, built);
}

// Nothing is read yet. The queue and the caller share the operation, and Advance starts on it once
// those ahead of it are finished.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    op->m_name = std::string(name);
    op->m_mode = mode;
    current().m_operations.push_back(op);
    return op;
}

void SceneManager::Advance() {
    // Operations run one at a time, in the order they were asked for, one stage per frame:
    // read (0.3), build (0.9), then activation when allowed (1.0).
    if (m_operations.empty()) return;
    // This copy keeps the operation alive after finish erases it from the queue.
    std::shared_ptr<AsyncOperation> op = m_operations.front();
    auto finish = [&](Scene* scene) {
        op->m_scene = scene;
        op->m_progress = 1.0f;
        op->m_done = true;
        // Erased before the callback, so completed sees a queue without this operation and can ask
        // for another load.
        m_operations.erase(m_operations.begin());
        if (op->completed) op->completed(*op);
    };
    switch (op->m_stage) {
        case 0:
            if (!ReadDocument(op->m_name, op->m_document)) return finish(nullptr);
            op->m_stage = 1;
            op->m_progress = 0.3f;
            return;
        case 1:
            Build(op->m_document, op->m_name, op->m_built);
            op->m_stage = 2;
            op->m_progress = 0.9f;
            return;
        default:
            // While held here, the operation stays at the front and the ones queued after it wait
            // too.
            if (!op->allowSceneActivation) return;
            return finish(Activate(op->m_name, op->m_mode, op->m_document, op->m_built));
    }
}

void SceneManager::Unload(Scene& scene) {
    World& world = World::Current();
    // A copy, because destroying a root can change the scene's own list while it is walked.
    std::vector<Ref<Node>> roots(scene.roots().begin(), scene.roots().end());
    for (auto& ref : roots)
        if (Node* root = ref.get()) world.DestroyImmediate(root);
    scene.m_loaded = false;
    sceneUnloaded.Raise(scene);
    auto it = std::find_if(m_scenes.begin(), m_scenes.end(), [&](const auto& s) { return s.get() == &scene; });
    std::unique_ptr<Scene> owned;
    if (it != m_scenes.end()) {
        owned = std::move(*it);
        m_scenes.erase(it);
    }
    if (m_active == &scene) {
        m_active = nullptr;
        // The loop does not stop at a match, so the latest remaining scene wins: with boot, A, B
        // and C loaded and C unloaded while active, B becomes active.
        for (auto& s : m_scenes)
            if (s.get() != m_boot) m_active = s.get();
        if (!m_active) {
            auto fresh = std::make_unique<Scene>("Untitled");
            fresh->m_loaded = true;
            m_active = fresh.get();
            m_scenes.push_back(std::move(fresh));
        }
    }
    if (m_boot == &scene) m_boot = nullptr;
}

void SceneManager::UnloadScene(Scene* scene) {
    if (scene) current().Unload(*scene);
}

// Unlike Unload, this raises no sceneUnloaded, leaves no active scene and drops pending operations
// without calling completed.
void SceneManager::UnloadAll() {
    World* world = World::TryCurrent();
    if (!world) return;
    while (!m_scenes.empty()) {
        Scene& scene = *m_scenes.back();
        std::vector<Ref<Node>> roots(scene.roots().begin(), scene.roots().end());
        for (auto& ref : roots)
            if (Node* root = ref.get()) world->DestroyImmediate(root);
        m_scenes.pop_back();
    }
    m_active = nullptr;
    m_boot = nullptr;
    m_operations.clear();
}

// When names repeat, the earliest in the list is returned. The boot scene can be found here by its
// name.
Scene* SceneManager::GetSceneByName(std::string_view name) {
    for (auto& s : current().m_scenes)
        if (s->name() == name) return s.get();
    return nullptr;
}

int SceneManager::sceneCount() {
    auto& self = current();
    int n = 0;
    for (auto& s : self.m_scenes) n += s.get() != self.m_boot;
    return n;
}

Scene* SceneManager::GetSceneAt(int index) {
    auto& self = current();
    for (auto& s : self.m_scenes) {
        if (s.get() == self.m_boot) continue;
        // With boot, A and B in the list and index 1, boot is skipped, A lowers index to 0 and B
        // is returned. A negative index ends in null.
        if (index-- == 0) return s.get();
    }
    return nullptr;
}

Scene* SceneManager::bootScene() {
    if (!m_boot) {
        auto scene = std::make_unique<Scene>(BOOT_SCENE);
        scene->m_loaded = true;
        m_boot = scene.get();
        m_scenes.push_back(std::move(scene));
    }
    return m_boot;
}

// Moves the whole tree that holds the node, since a scene owns roots only: for a child, its root
// and siblings go along.
void SceneManager::DontDestroyOnLoad(Node* node) {
    if (!node) return;
    Node* root = node->root();
    auto& self = current();
    Scene* boot = self.bootScene();
    if (root->scene() == boot || !root->scene()) return;
    std::unique_ptr<Node> owned = root->scene()->DetachRoot(*root);
    if (owned) boot->AddRoot(std::move(owned));
}

}  // namespace Engine

#include "foundation/InitializationManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"

namespace Corvane {

void InitializationManager::Awake() {
    if (instance && instance.get() != this) {
        // A second copy in a later-loaded scene removes itself and never runs.
        m_duplicate = true;
        Engine::Destroy(&node());
        return;
    }
    instance = this;
    m_state = State::IDLE;
}

void InitializationManager::OnDestroy() {
    if (!m_duplicate && instance.get() == this) instance = nullptr;
}

void InitializationManager::Init() {
    if (m_duplicate || m_state != State::IDLE) return;
    Collect();
    m_state = State::INITIALIZING;
}

void InitializationManager::InitAll() {
    if (m_duplicate || m_state != State::IDLE) return;
    Collect();
    m_state = State::INITIALIZING;
    while (m_state == State::INITIALIZING) StartNext();
}

float InitializationManager::progress() const {
    switch (m_state) {
        case State::DONE:
            return 1.0f;
        case State::INITIALIZING:
            return m_managers.empty() ? 0.0f : static_cast<float>(m_index) / static_cast<float>(m_managers.size());
        default:
            return 0.0f;
    }
}

void InitializationManager::Update() {
    if (m_state == State::INITIALIZING) StartNext();
}

void InitializationManager::Collect() {
    m_managers.clear();
    m_featureManagers.clear();
    m_index = 0;

    // Every loaded scene, the boot objects' scene included, in load order; within a scene, roots in order
    // and each subtree depth-first. Only managers on active nodes are started.
    std::vector<ManagerBase*> found = Engine::SceneManager::FindComponentsOfType<ManagerBase>();
    // Stable, so managers of equal priority start in the order they were found (scene order).
    std::stable_sort(found.begin(), found.end(),
                     [](const ManagerBase* a, const ManagerBase* b) { return ManagerBase::Sort(a, b) < 0; });

    for (ManagerBase* manager : found) {
        m_managers.emplace_back(manager);
        if (manager->isFeatureManager()) m_featureManagers.emplace_back(manager);
    }
}

void InitializationManager::StartNext() {
    if (m_index >= static_cast<int>(m_managers.size())) {
        EnterDone();
        return;
    }
    ManagerBase* manager = m_managers[static_cast<std::size_t>(m_index)].get();
    if (manager && !manager->destroyed()) {
        // A start that throws must not hold the boot: it is logged and counts as started.
        const std::string path = manager->node().Path();
        try {
            manager->Init();
        } catch (const std::exception& e) {
            Engine::Log::Error("[InitializationManager] '" + path + "' failed to start: " + e.what());
        } catch (...) {
            Engine::Log::Error("[InitializationManager] '" + path + "' failed to start");
        }
        CollectGarbage();
    }
    ++m_index;
}

void InitializationManager::EnterDone() {
    m_state = State::DONE;
    OnManagersInitialized.Raise();
}

}  // namespace Corvane

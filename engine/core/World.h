#pragma once
// The runtime's set of live components and the order of their callbacks within a frame.
//
// One frame, as the runtime drives it: RunStarts, per fixed step RunFixedUpdate (and the systems'
// FixedStep), BeforeUpdate of the systems, RunUpdate, RunRoutines, RunLateUpdate, LateUpdate of the
// systems, ProcessDestroys, EndFrame of the systems.
//
// Sections: systems · update lists · starts · routines · destruction · broadcasts
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"

namespace Engine {

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world of the running runtime. Fails loudly when none runs: scene objects need one.
    static World& Current();
    static World* TryCurrent() { return s_current; }

    SceneManager& scenes() { return m_scenes; }

    // ---- systems (not owned)
    void AddSystem(EngineSystem* system) { m_systems.push_back(system); }
    void RemoveSystem(EngineSystem* system);
    const std::vector<EngineSystem*>& systems() const { return m_systems; }

    // ---- frame phases
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunRoutines();
    void RunLateUpdate();
    void ProcessDestroys();

    // ---- broadcasts to every live component of the loaded scenes
    void BroadcastApplicationPause(bool paused);
    void BroadcastApplicationFocus(bool focused);
    void BroadcastApplicationQuit();

    // ---- destruction
    void Destroy(Node* node, float delay);
    void Destroy(Component* component, float delay);
    void DestroyImmediate(Node* node);
    void DestroyImmediate(Component* component);
    // Destroys every scene and its objects at once (runtime shutdown).
    void DestroyEverything();

    // ---- routines
    RoutineHandle StartRoutine(Component& owner, Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopRoutines(Component& owner);
    std::size_t routineCount() const;

    // Components registered for a phase (diagnostics and tests).
    std::size_t listenerCount(int phase) const;

private:
    friend class Component;
    friend class Node;

    struct PhaseList {
        std::vector<Component*> items;  // null where a component left since the last compaction
        std::size_t holes = 0;
        int iterating = 0;
    };
    struct RoutineRecord {
        RoutineHandle id = 0;
        Component* owner = nullptr;
        Routine::Handle handle;
        bool stopped = false;
    };
    struct PendingDestroy {
        Ref<Node> node;
        Ref<Component> component;
        double dueTime = 0;  // scaled time; 0 = end of this frame
    };

    void Register(Component& c);    // live and started: joins the phases it opted in to
    void Unregister(Component& c);  // leaves every phase
    void QueueStart(Component& c);
    void Leave(Component& c, int phase);
    template <int Phase>
    void RunPhase();
    void Compact(int phase);
    void SweepStoppedRoutines();
    void MarkStopped(RoutineRecord& record);
    void DestroyNodeNow(Node& node);
    void DestroyComponentNow(Component& component);
    void Broadcast(void (*call)(Component&, bool), bool value);

    static inline World* s_current = nullptr;

    SceneManager m_scenes;
    std::vector<EngineSystem*> m_systems;
    PhaseList m_phases[Component::PHASES];
    std::vector<Ref<Component>> m_pendingStarts;
    std::vector<RoutineRecord> m_routines;  // in start order, so sorted by id
    std::size_t m_stoppedRoutines = 0;      // records marked stopped and not yet swept
    RoutineHandle m_nextRoutine = 1;
    Routine::Handle m_runningRoutine;
    std::vector<PendingDestroy> m_pendingDestroys;
    bool m_shuttingDown = false;
};

// Destroys a node (with its subtree) or a component at the end of the frame, or `delay` seconds of
// scaled time later. Destroying something already being destroyed does nothing.
void Destroy(Node* node, float delay = 0.0f);
void Destroy(Component* component, float delay = 0.0f);
// Destroys at once: callbacks run now and the object is freed before the call returns.
void DestroyImmediate(Node* node);
void DestroyImmediate(Component* component);

}  // namespace Engine

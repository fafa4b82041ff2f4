/*
 * Keeps a list of components per update phase and drives their starts, updates, routines and
 * destruction. RunStarts calls Start on queued components and then adds them to their phase lists.
 * Leaving a list, stopping a routine or asking for a delayed destroy leaves a mark or a queue
 * entry; Compact, SweepStoppedRoutines and ProcessDestroys do the removal later, when no loop
 * depends on the entry. Callbacks may destroy objects, so the start, destroy and broadcast loops
 * hold Refs and test them before use.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <exception>

#include "engine/platform/Log.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {

// A component's exception stops at its own callback: the frame goes on for everyone else.
template <class F>
void Guarded(Component& c, const char* what, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error(std::string(what) + " of a component on '" + c.name() + "' threw: " + e.what());
    } catch (...) {
        Log::Error(std::string(what) + " of a component on '" + c.name() + "' threw");
    }
}

}  // namespace

World::World() {
    if (s_current) Log::Error("a second world was made while one is running; runtimes never overlap");
    // The newest world takes the slot even after the error above. The destructor empties it only
    // if it still points to itself, so an older world that ends later leaves the newer one in
    // place.
    s_current = this;
}

World::~World() {
    // Scenes go while s_current is still set, since destroy callbacks may call World::Current(),
    // which ends the process when the slot is empty.
    DestroyEverything();
    if (s_current == this) s_current = nullptr;
}

World& World::Current() {
    if (!s_current) {
        Log::Error("no runtime is running: scene objects need one");
        std::terminate();
    }
    return *s_current;
}

void World::RemoveSystem(EngineSystem* system) {
    m_systems.erase(std::remove(m_systems.begin(), m_systems.end(), system), m_systems.end());
}

// ---- update lists

void World::Register(Component& c) {
    for (int phase = 0; phase < Component::PHASES; ++phase) {
        // Joins a phase if its bit in m_optIn is set and the component has no slot there yet, so a
        // second call adds no duplicate.
        if (!(c.m_optIn & (1u << phase)) || c.m_listIndex[phase] >= 0) continue;
        PhaseList& list = m_phases[phase];
        c.m_listIndex[phase] = static_cast<int>(list.items.size());
        list.items.push_back(&c);
    }
}

void World::Unregister(Component& c) {
    for (int phase = 0; phase < Component::PHASES; ++phase) Leave(c, phase);
}

void World::Leave(Component& c, int phase) {
    int index = c.m_listIndex[phase];
    if (index < 0) return;
    PhaseList& list = m_phases[phase];
    // The slot is emptied, not erased, so the other stored indexes and a running pass stay valid.
    // With ten items, five holes wait for the next pass, while a sixth closes them at once (12 >
    // 10).
    list.items[index] = nullptr;
    ++list.holes;
    c.m_listIndex[phase] = -1;
    // The list closes its holes once a frame, before its pass; only a list that is mostly holes (a big
    // unload between frames) closes them at once.
    if (list.iterating == 0 && list.holes * 2 > list.items.size()) Compact(phase);
}

// Slides the remaining components down in order and rewrites their stored indexes: [A, null, C]
// becomes [A, C] and C's index goes from 2 to 1. No pass may be running on the list, as its loop
// index would then point to another component.
void World::Compact(int phase) {
    PhaseList& list = m_phases[phase];
    std::size_t out = 0;
    for (Component* c : list.items) {
        if (!c) continue;
        c->m_listIndex[phase] = static_cast<int>(out);
        list.items[out++] = c;
    }
    list.items.resize(out);
    list.holes = 0;
}

template <int Phase>
void World::RunPhase() {
    PhaseList& list = m_phases[Phase];
    if (list.holes > 0 && list.iterating == 0) Compact(Phase);
    // While this is above zero the list is not compacted, so slot i keeps its component or turns
    // null until the pass ends.
    ++list.iterating;
    // Components that join during the pass wait for the next one.
    const std::size_t count = list.items.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = list.items[i];
        if (!c) continue;
        try {
            if constexpr (Phase == Component::FIXED) c->FixedUpdate();
            if constexpr (Phase == Component::UPDATE) c->Update();
            if constexpr (Phase == Component::LATE) c->LateUpdate();
        } catch (const std::exception& e) {
            // The slot is null if the component left the list during its own callback; its name is
            // then not read.
            Log::Error(std::string("an update on '") + (list.items[i] ? c->name() : std::string("?")) +
                       "' threw: " + e.what());
        } catch (...) {
            Log::Error("an update threw");
        }
    }
    --list.iterating;
}

void World::RunFixedUpdate() {
    RunPhase<Component::FIXED>();
}
void World::RunUpdate() {
    RunPhase<Component::UPDATE>();
}
void World::RunLateUpdate() {
    RunPhase<Component::LATE>();
}

std::size_t World::listenerCount(int phase) const {
    std::size_t n = 0;
    for (Component* c : m_phases[phase].items) n += c != nullptr;
    return n;
}

// ---- starts

void World::QueueStart(Component& c) {
    if (c.m_startQueued) return;
    c.m_startQueued = true;
    m_pendingStarts.emplace_back(&c);
}

void World::RunStarts() {
    std::vector<Ref<Component>> starts;
    // Taking the whole queue first makes a component queued from inside a Start wait for the next
    // call, and keeps this loop's vector unchanged.
    starts.swap(m_pendingStarts);
    for (auto& ref : starts) {
        Component* c = ref.get();
        if (!c) continue;
        // Cleared before the checks, so a component skipped because it is not live can be queued
        // again.
        c->m_startQueued = false;
        if (c->m_started || !c->m_live || c->m_destroyed) continue;  // re-queued when enabled again
        // Set before the call: a Start that throws is not run a second time, and the component can
        // still join its phases below.
        c->m_started = true;
        Guarded(*c, "Start", [c] { c->Start(); });
        if (ref && c->m_live) Register(*c);
    }
}

// ---- routines

RoutineHandle World::StartRoutine(Component& owner, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) return 0;
    if (!owner.m_live) {
        Log::Warning("a routine cannot start on '" + owner.name() + "': the component is not active");
        handle.destroy();
        return 0;
    }
    // Ids count up from 1, which leaves 0 to mean that no routine started.
    RoutineHandle id = m_nextRoutine++;
    // No sweep runs while a routine runs, so the record keeps this place through the first resume.
    const std::size_t index = m_routines.size();
    m_routines.push_back(RoutineRecord{id, &owner, handle, false});
    ++owner.m_routineCount;
    // A routine may start another. The outer handle is put back after the first resume, so the
    // sweep below does nothing while an outer routine is still running.
    Routine::Handle outer = std::exchange(m_runningRoutine, handle);
    handle.resume();
    m_runningRoutine = outer;
    if (index < m_routines.size() && m_routines[index].id == id && handle.done()) MarkStopped(m_routines[index]);
    SweepStoppedRoutines();
    return id;
}

void World::MarkStopped(RoutineRecord& record) {
    if (record.stopped) return;
    record.stopped = true;
    ++m_stoppedRoutines;
}

void World::StopRoutine(RoutineHandle handle) {
    // Ids only grow and sweeping keeps their order, so a binary search works. An id of 0, or one
    // already swept, matches no record and nothing happens.
    auto it = std::lower_bound(m_routines.begin(), m_routines.end(), handle,
                               [](const RoutineRecord& r, RoutineHandle id) { return r.id < id; });
    if (it != m_routines.end() && it->id == handle) MarkStopped(*it);
}

void World::StopRoutines(Component& owner) {
    for (auto& r : m_routines) {
        if (owner.m_routineCount <= 0) break;
        if (r.owner != &owner) continue;
        MarkStopped(r);
        // The owner may be freed before the next sweep, so the record lets go of it and the count
        // is lowered here instead of there. Records stopped earlier but not yet swept are
        // included, as they still count.
        r.owner = nullptr;
        --owner.m_routineCount;
    }
}

std::size_t World::routineCount() const {
    std::size_t n = 0;
    for (const auto& r : m_routines) n += !r.stopped;
    return n;
}

void World::RunRoutines() {
    // Routines started during the pass had their first resume in StartRoutine; the fixed count
    // leaves their next step to the next call.
    const std::size_t count = m_routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (m_routines[i].stopped) continue;
        Routine::Handle handle = m_routines[i].handle;
        m_runningRoutine = handle;
        bool done = Routine::Step(handle);
        m_runningRoutine = {};
        if (done) MarkStopped(m_routines[i]);  // the vector may have grown: index again
    }
    SweepStoppedRoutines();
}

void World::SweepStoppedRoutines() {
    // Only outside any routine: a routine's frame is never freed while it runs.
    if (m_runningRoutine || m_stoppedRoutines == 0) return;
    m_stoppedRoutines = 0;
    auto swept = std::remove_if(m_routines.begin(), m_routines.end(), [](RoutineRecord& r) {
        if (!r.stopped) return false;
        Routine::Destroy(r.handle);
        if (r.owner) --r.owner->m_routineCount;
        return true;
    });
    m_routines.erase(swept, m_routines.end());
}

// ---- destruction

void World::Destroy(Node* node, float delay) {
    if (!node || node->m_destroyed) return;
    // A delay of 2 asked for at 12.5 gives a due time of 14.5. An object may be queued twice: the
    // later entry finds it freed or marked and does nothing.
    m_pendingDestroys.push_back(PendingDestroy{node, nullptr, delay > 0 ? Time::timeAsDouble() + delay : 0.0});
}

void World::Destroy(Component* component, float delay) {
    if (!component || component->m_destroyed) return;
    m_pendingDestroys.push_back(PendingDestroy{nullptr, component, delay > 0 ? Time::timeAsDouble() + delay : 0.0});
}

void World::DestroyImmediate(Node* node) {
    if (node) DestroyNodeNow(*node);
}

void World::DestroyImmediate(Component* component) {
    if (component) DestroyComponentNow(*component);
}

void World::ProcessDestroys() {
    // Destroy callbacks may queue more; those due now go in the same frame.
    for (int pass = 0; pass < 16 && !m_pendingDestroys.empty(); ++pass) {
        std::vector<PendingDestroy> due;
        double now = Time::timeAsDouble();
        // Later entries stay in front and due ones move behind, both in request order. At time 10,
        // due times 0, 12 and 9.5 leave 12 queued and hand over 0 and 9.5. The due ones move to
        // their own vector, so callbacks can add to the queue.
        auto keep = std::stable_partition(m_pendingDestroys.begin(), m_pendingDestroys.end(),
                                          [now](const PendingDestroy& p) { return p.dueTime > now; });
        due.assign(std::make_move_iterator(keep), std::make_move_iterator(m_pendingDestroys.end()));
        m_pendingDestroys.erase(keep, m_pendingDestroys.end());
        if (due.empty()) break;
        for (auto& p : due) {
            if (Node* n = p.node.get()) DestroyNodeNow(*n);
            if (Component* c = p.component.get()) DestroyComponentNow(*c);
        }
    }
    // StopRoutines only marked the routines of destroyed components; their frames are freed here.
    SweepStoppedRoutines();
}

void World::DestroyNodeNow(Node& node) {
    if (node.m_destroyed) return;
    Ref<Node> self(&node);
    // The whole subtree is marked before any callback runs, so a destroy request from a callback
    // for a node in it returns early.
    node.ForEachInSubtree([](Node& n) {
        n.m_destroyed = true;
        return true;
    });
    // OnDisable for everything live below, then OnDestroy for everything that woke.
    bool wasActiveSelf = node.m_activeSelf;
    node.m_activeSelf = false;
    node.PropagateActive(false);
    if (!self) return;
    // Only the propagation needed the flag off; OnDestroy callbacks see the node's own setting
    // again.
    node.m_activeSelf = wasActiveSelf;
    std::vector<Ref<Component>> woken;
    node.ForEachInSubtree([&](Node& n) {
        for (auto& c : n.m_components)
            if (c->m_awoken && !c->m_destroyed) woken.emplace_back(c);
        return true;
    });
    for (auto& ref : woken) {
        Component* c = ref.get();
        if (!c || c->m_destroyed) continue;
        c->m_destroyed = true;
        Guarded(*c, "OnDestroy", [c] { c->OnDestroy(); });
    }
    if (!self) return;
    std::unique_ptr<Node> owned;
    if (node.m_parent)
        owned = node.m_parent->DetachChild(node);
    else if (node.m_scene)
        owned = node.m_scene->DetachRoot(node);
    // `owned` frees the subtree here; a node that had no owner (mid-build) is freed by whoever holds it.
}

void World::DestroyComponentNow(Component& component) {
    if (component.m_destroyed) return;
    Ref<Component> self(&component);
    // Marked first, so destroying the same component again from its own callbacks returns at once.
    component.m_destroyed = true;
    if (component.m_live) component.DoDisable();
    if (component.m_routineCount > 0) StopRoutines(component);
    if (self && component.m_awoken) Guarded(component, "OnDestroy", [&] { component.OnDestroy(); });
    if (!self) return;
    Node& node = *component.m_node;
    auto& list = node.m_components;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
    if (it != list.end()) {
        // Ownership moves out before the erase, so the destructor runs at the end of this block,
        // when the list no longer has an entry for the component.
        std::unique_ptr<Component> owned = std::move(*it);
        list.erase(it);
        Node::StructureChanged();
    }
}

void World::DestroyEverything() {
    if (m_shuttingDown) return;
    // Turns away a nested call from a destroy callback. It is cleared at the end, so the
    // destructor can run this again after an explicit shutdown.
    m_shuttingDown = true;
    m_pendingDestroys.clear();
    m_scenes.UnloadAll();
    // Freed after the scenes, whose objects may still stop routines as they go. The owners may be
    // gone by now, so the records' owner pointers are not followed.
    for (auto& r : m_routines) Routine::Destroy(r.handle);
    m_routines.clear();
    m_stoppedRoutines = 0;
    m_pendingStarts.clear();
    m_shuttingDown = false;
}

// ---- broadcasts

void World::Broadcast(void (*call)(Component&, bool), bool value) {
    // Collected first, because a callback may change the scenes and nodes being walked. A
    // component freed by an earlier callback is skipped; one merely disabled is still called.
    std::vector<Ref<Component>> live;
    for (auto& scene : m_scenes.loaded()) {
        for (Node* root : scene->roots()) {
            root->ForEachInSubtree([&](Node& n) {
                for (auto& c : n.m_components)
                    if (c->m_live) live.emplace_back(c);
                return true;
            });
        }
    }
    for (auto& ref : live)
        if (Component* c = ref.get()) Guarded(*c, "an application callback", [&] { call(*c, value); });
}

void World::BroadcastApplicationPause(bool paused) {
    Broadcast([](Component& c, bool v) { c.OnApplicationPause(v); }, paused);
}
void World::BroadcastApplicationFocus(bool focused) {
    Broadcast([](Component& c, bool v) { c.OnApplicationFocus(v); }, focused);
}
void World::BroadcastApplicationQuit() {
    Broadcast([](Component& c, bool) { c.OnApplicationQuit(); }, false);
}

void Destroy(Node* node, float delay) {
    World::Current().Destroy(node, delay);
}
void Destroy(Component* component, float delay) {
    World::Current().Destroy(component, delay);
}
void DestroyImmediate(Node* node) {
    World::Current().DestroyImmediate(node);
}
void DestroyImmediate(Component* component) {
    World::Current().DestroyImmediate(component);
}

}  // namespace Engine

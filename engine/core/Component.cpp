/*
 * Turns two conditions, the component's own enabled flag and its node being active, into ordered
 * lifecycle calls. SetEnabled and the node's activation handlers meet in DoEnable and DoDisable,
 * where m_live keeps the two calls paired, and the World's lists are kept in step.
 */
#include "engine/core/Component.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"

namespace Engine {

Component::~Component() {
    // A component may outlive the World, so its absence is accepted here.
    if (World* world = World::TryCurrent()) {
        world->Unregister(*this);
        if (m_routineCount > 0) world->StopRoutines(*this);
    }
}

Transform& Component::transform() const {
    return m_node->transform();
}
const std::string& Component::name() const {
    return m_node->name();
}

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    // On an inactive node only the flag changes; HandleActivated reads it later.
    if (m_destroyed || !m_node->activeInHierarchy()) return;
    if (enabled) {
        if (!m_awoken)
            HandleActivated();
        else if (!m_live)
            DoEnable();
    } else if (m_live) {
        DoDisable();
    }
}

void Component::HandleActivated() {
    if (!m_awoken) {
        // Set before the call, so that Awake runs once even if it toggles the component.
        m_awoken = true;
        Awake();
        // Awake may have destroyed the component or deactivated its node.
        if (m_destroyed || !m_node->activeInHierarchy()) return;
    }
    if (m_enabled && !m_live) DoEnable();
}

void Component::HandleDeactivated() {
    if (m_live) DoDisable();
    // Routines end when their node goes inactive, as the usual engines do.
    if (m_routineCount > 0) World::Current().StopRoutines(*this);
}

void Component::DoEnable() {
    m_live = true;
    OnEnable();
    // OnEnable may have disabled the component again; registering it now would leave a disabled
    // component on the lists.
    if (!m_live || m_destroyed) return;
    World& world = World::Current();
    if (m_started)
        world.Register(*this);
    else
        world.QueueStart(*this);
}

void Component::DoDisable() {
    m_live = false;
    World::Current().Unregister(*this);
    OnDisable();
}

// Not overridden: the component leaves that phase for good, so it costs nothing from now on.
void Component::FixedUpdate() {
    m_optIn &= ~(1u << FIXED);
    World::Current().Leave(*this, FIXED);
}
void Component::Update() {
    // Clears bit 1: a full mask of 0b111 becomes 0b101.
    m_optIn &= ~(1u << UPDATE);
    World::Current().Leave(*this, UPDATE);
}
void Component::LateUpdate() {
    m_optIn &= ~(1u << LATE);
    World::Current().Leave(*this, LATE);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return World::Current().StartRoutine(*this, std::move(routine));
}
void Component::StopRoutine(RoutineHandle handle) {
    World::Current().StopRoutine(handle);
}
void Component::StopAllRoutines() {
    if (m_routineCount > 0) World::Current().StopRoutines(*this);
}

}  // namespace Engine

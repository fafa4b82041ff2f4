#pragma once
// The base of every behaviour. A component belongs to one node for its whole life.
//
// Lifecycle, in the usual order: Awake (when created on an active node or when its node first becomes
// active), OnEnable, Start (before its first update, in the frame after it was created), FixedUpdate,
// Update, LateUpdate, OnDisable, OnDestroy; plus OnApplicationPause / Focus / Quit.
// Updates are opt-in by overriding: a component that does not override Update is dropped from the
// update list after the first frame, so it costs nothing afterwards. Overrides never call the base.
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Engine {

class Fields;
class Node;
class Transform;
class World;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    Node& node() const { return *m_node; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    // Enabled, and its node active in the hierarchy (OnEnable has run and OnDisable has not).
    bool isActiveAndEnabled() const { return m_live; }
    bool destroyed() const { return m_destroyed; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Starts a routine owned by this component: it runs at once up to its first wait and then resumes
    // on later frames. It ends with the component, and when the node becomes inactive.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Reads the fields a scene or template file gives this component (missing keys keep defaults), through
    // the one field reader (engine/core/Fields.h).
    virtual void LoadFields(const Fields& fields) { (void)fields; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnApplicationQuit() {}
    // The node moved to another layer or parent (physics and UI follow it).
    virtual void OnLayerChanged() {}
    virtual void OnParentChanged() {}

private:
    friend class Node;
    friend class World;
    friend class TemplateBuilder;

public:
    enum Phase : int { FIXED = 0, UPDATE = 1, LATE = 2, PHASES = 3 };

private:
    void HandleActivated();    // node became active in hierarchy
    void HandleDeactivated();  // node became inactive
    void DoEnable();
    void DoDisable();

    Node* m_node = nullptr;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_live = false;  // OnEnable called, OnDisable not yet
    bool m_started = false;
    bool m_startQueued = false;
    bool m_destroyed = false;
    std::uint8_t m_optIn = 0b111;  // phases not yet found missing
    int m_listIndex[PHASES] = {-1, -1, -1};
    int m_routineCount = 0;
};

}  // namespace Engine

#pragma once
// The animation state machine of a node: a controller's states, parameters and transitions, advanced by the
// clip lengths so animation-driven logic (a cue in a booster's overlay, the end of a popup's exit) runs without
// drawing anything.
//
// Sections: controller · playing · parameters · state · clip events and behaviours · time
//
// Time: each update adds the frame time (scaled, or unscaled in UNSCALED_TIME mode) times `speed` times the
// state's speed, over the clip length, to the state's normalised time. A clip that does not loop ends at 1 and
// stays in its state (its normalised time goes on past 1) until something moves it on. Nothing passes while
// the frame time is 0 (a paused game, for the normal mode).
//
// Clip events fire once each when the time passes their normalised time (a loop fires them again each loop),
// in time order, to the AnimationEventReceiver components of the node. Entering a state at time t (Play,
// transition) fires an event at exactly t on the next update that moves time; so playing from the start
// fires the state's events again.
//
// Curves: after each update the animator samples the float curves of its state's clip and hands the values to
// the AnimatedPropertyReceiver components of the curves' nodes (before that update's clip events).
//
// Deactivation: an animator whose node is deactivated goes back to its default state, with its parameters at
// their defaults, when it is activated again, unless `keepAnimatorStateOnDisable` is set.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Component.h"

namespace Engine {

enum class AnimatorUpdateMode { NORMAL = 0, UNSCALED_TIME = 2 };

class Animator final : public Component {
public:
    // Play's normalised time that leaves a state alone when it is the current one already.
    static constexpr float KEEP_TIME = -std::numeric_limits<float>::infinity();

    Animator();
    ~Animator() override;

    // The hash of a state name or path, as AnimatorStateInfo carries it.
    static int StringToHash(std::string_view name);

    // ---- controller
    const std::shared_ptr<const RuntimeAnimatorController>& runtimeAnimatorController() const { return m_controller; }
    // Assigning starts the controller afresh: its default state, parameters at their defaults.
    void SetRuntimeAnimatorController(std::shared_ptr<const RuntimeAnimatorController> controller);
    // Back to the default state with default parameters.
    void Rebind();

    // ---- playing
    // Switches to the state at once, at the normalised time (0: from the start). Layer 0 is the only layer
    // (-1 means the same). Warns and does nothing for a state the controller lacks.
    void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0.0f);
    bool HasState(int layer, std::string_view stateName) const;
    // Transitions switch at once, so the animator is never between states.
    bool IsInTransition(int layer) const { return (void)layer, false; }

    // ---- parameters
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    // Clears every pending trigger.
    void ResetAllTriggers();
    void SetBool(std::string_view name, bool value);
    // A bool's value, or whether a trigger is pending.
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    const std::vector<AnimatorControllerParameter>& parameters() const;
    int parameterCount() const { return static_cast<int>(parameters().size()); }

    // ---- state
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    // The length in seconds of the controller's first clip of that exact name; 0 when there is none.
    float GetClipLength(std::string_view clipName) const;

    // ---- behaviours
    // Adds a behaviour to a state (also from code); the animator owns it.
    void AddBehaviour(std::string_view stateName, std::unique_ptr<StateMachineBehaviour> behaviour);
    template <class T>
    T* GetBehaviour() const {
        for (const auto& list : m_behaviours)
            for (const auto& b : list)
                if (auto* t = dynamic_cast<T*>(b.get())) return t;
        return nullptr;
    }

    // ---- time
    float speed() const { return m_speed; }
    void SetSpeed(float value) { m_speed = value; }
    AnimatorUpdateMode updateMode() const { return m_updateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode) { m_updateMode = mode; }
    bool keepAnimatorStateOnDisable() const { return m_keepStateOnDisable; }
    void SetKeepAnimatorStateOnDisable(bool value) { m_keepStateOnDisable = value; }

    // One update of `deltaTime` seconds (before `speed`). The animation system calls it each frame with the
    // frame time of the update mode; tests and tools may call it directly.
    void Advance(float deltaTime);

    // Fields: "controller" (a path under "Animators/", the folder optional), "keepAnimatorStateOnDisable",
    // "updateMode" ("normal" or "unscaledTime"), "speed".
    void LoadFields(const Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Value {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };

    const RuntimeAnimatorController::State* CurrentState() const;
    int Parameter(std::string_view name, AnimatorControllerParameterType type, bool orTrigger = false) const;
    void ResetParameters();
    void EnterState(int state, float normalizedTime);
    // Delivers queued exits and enters to behaviours; false when the animator went away meanwhile.
    bool DeliverStateChanges();
    bool FireEvents(double from, double to, bool includeFrom);
    void Deliver(const AnimationEvent& event);
    // Samples the current state's curves; false when the animator went away meanwhile.
    bool ApplyCurves();
    bool ConditionsHold(const RuntimeAnimatorController::Transition& transition) const;
    void TakeTransitions();
    AnimatorStateInfo InfoFor(int state, double normalizedTime) const;

    std::shared_ptr<const RuntimeAnimatorController> m_controller;
    std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> m_behaviours;  // per state
    std::vector<Value> m_values;                                                    // per parameter
    int m_state = -1;
    double m_time = 0.0;      // normalised
    bool m_startOpen = true;  // the next window of events includes its start
    bool m_enterPending = false;
    int m_exitPending = -1;  // a state left whose behaviours have not heard of it yet
    bool m_enterDelivered = false;
    std::uint64_t m_serial = 0;  // grows on every change of state
    bool m_resetOnEnable = false;
    float m_speed = 1.0f;
    AnimatorUpdateMode m_updateMode = AnimatorUpdateMode::NORMAL;
    bool m_keepStateOnDisable = false;
};

}  // namespace Engine

/*
 * Plays the states of a controller one at a time on a single layer. Advance delivers waiting exit
 * and enter callbacks, moves the time, applies curves, fires clip events and finally looks for a
 * transition. Play and transitions switch state through EnterState, which only records the change;
 * DeliverStateChanges makes the callbacks. Game code runs inside most of these steps and may
 * destroy the animator or switch its state, so the steps return false once it is gone, and
 * m_serial is compared to notice a switch.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/animation/AnimatedPropertyReceiver.h"
#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/platform/Log.h"

namespace Engine {
namespace {

constexpr const char* LAYER_PREFIX = "Base Layer.";
// A clip far shorter than a frame would loop thousands of times in one update; events of the last loops only.
constexpr double MAX_LOOPS_PER_UPDATE = 64.0;

const char* TypeName(AnimatorControllerParameterType type) {
    switch (type) {
        case AnimatorControllerParameterType::FLOAT:
            return "float";
        case AnimatorControllerParameterType::INT:
            return "int";
        case AnimatorControllerParameterType::BOOL:
            return "bool";
        case AnimatorControllerParameterType::TRIGGER:
            return "trigger";
    }
    return "?";
}

}  // namespace

Animator::Animator() = default;
Animator::~Animator() = default;

// Hashes the bytes as they are, so case matters. The unsigned product wraps by definition, and the
// final cast can give a negative int, so a negative hash is a valid one and no sign of failure.
int Animator::StringToHash(std::string_view name) {
    std::uint32_t h = 2166136261u;  // FNV-1a
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

// ---- controller

void Animator::SetRuntimeAnimatorController(std::shared_ptr<const RuntimeAnimatorController> controller) {
    m_controller = std::move(controller);
    m_behaviours.clear();
    // State indices belong to one controller and mean nothing in the next. Clearing them here also
    // means that the state being dropped gets no OnStateExit.
    m_state = -1;
    m_exitPending = -1;
    m_enterPending = false;
    m_enterDelivered = false;
    if (m_controller) {
        for (const auto& state : m_controller->states()) {
            std::vector<std::unique_ptr<StateMachineBehaviour>> list;
            for (const std::string& type : state.behaviours) {
                if (auto behaviour = StateMachineBehaviour::Create(type))
                    list.push_back(std::move(behaviour));
                else
                    Log::Warning("animator controller '" + m_controller->name() + "': state '" + state.name +
                                 "' names the behaviour '" + type + "', which is not registered");
            }
            // Added even when empty: m_behaviours must have one list per state, in the order of
            // states(), because state indices address both.
            m_behaviours.push_back(std::move(list));
        }
    }
    Rebind();
}

// Starts over with default parameter values and the default state at time 0. As m_state is -1
// before EnterState looks at it, the state left behind gets no exit callback. Without a default
// state m_state stays -1 and Advance does nothing.
void Animator::Rebind() {
    ResetParameters();
    m_exitPending = -1;
    m_enterDelivered = false;
    m_state = -1;
    if (m_controller && m_controller->defaultState() >= 0) EnterState(m_controller->defaultState(), 0.0f);
}

void Animator::ResetParameters() {
    m_values.clear();
    if (!m_controller) return;
    // Keeps m_values parallel to parameters(), so an index from FindParameter fits both.
    for (const auto& p : m_controller->parameters()) m_values.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
}

const RuntimeAnimatorController::State* Animator::CurrentState() const {
    if (!m_controller || m_state < 0) return nullptr;
    return &m_controller->states()[static_cast<std::size_t>(m_state)];
}

// ---- playing

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    // Layer -1 is accepted as another way to name the only layer.
    if (layer != 0 && layer != -1) {
        Log::Warning("animator on '" + node().name() + "' has only layer 0; Play on layer " + std::to_string(layer) +
                     " is ignored");
        return;
    }
    if (!m_controller) {
        Log::Warning("animator on '" + node().name() + "' has no controller; cannot play '" + std::string(stateName) +
                     "'");
        return;
    }
    const int state = m_controller->FindState(stateName);
    if (state < 0) {
        Log::Warning("animator on '" + node().name() + "' has no state '" + std::string(stateName) + "'");
        return;
    }
    // With KEEP_TIME, asking for the state already playing changes nothing, so it can be called
    // repeatedly without restarting the clip. An explicit time enters the state again, even when
    // it is the current one.
    if (normalizedTime == KEEP_TIME) {
        if (state == m_state) return;
        normalizedTime = 0.0f;
    }
    EnterState(state, normalizedTime);
}

bool Animator::HasState(int layer, std::string_view stateName) const {
    return (layer == 0 || layer == -1) && m_controller && m_controller->FindState(stateName) >= 0;
}

void Animator::EnterState(int state, float normalizedTime) {
    // An exit is owed only by a state whose enter was delivered, and one already waiting is kept.
    // If A is running and B and then C are played before the next delivery, A gets its exit and C
    // its enter, while B gets neither.
    if (m_state >= 0 && m_enterDelivered && m_exitPending < 0) m_exitPending = m_state;
    m_state = state;
    // A negative, infinite or NaN start time becomes 0.
    m_time = std::max(0.0f, std::isfinite(normalizedTime) ? normalizedTime : 0.0f);
    // Lets the first forward step include an event placed exactly at the start time.
    m_startOpen = true;
    m_enterPending = true;
    m_enterDelivered = false;
    // Raised even when the same state is entered again, a restart that comparing m_state would not
    // reveal.
    ++m_serial;
}

// ---- parameters

int Animator::Parameter(std::string_view name, AnimatorControllerParameterType type, bool orTrigger) const {
    if (!m_controller) {
        Log::Debug("animator on '" + node().name() + "' has no controller; parameter '" + std::string(name) +
                   "' is ignored");
        return -1;
    }
    const int index = m_controller->FindParameter(name);
    if (index < 0) {
        Log::Warning("animator on '" + node().name() + "': parameter '" + std::string(name) + "' does not exist");
        return -1;
    }
    const auto actual = m_controller->parameters()[static_cast<std::size_t>(index)].type;
    // GetBool passes orTrigger and so can read a trigger as well; SetBool does not, and on a
    // trigger it warns and changes nothing. For the -1 of a refused name, setters do nothing and
    // getters return false or 0.
    if (actual != type && !(orTrigger && actual == AnimatorControllerParameterType::TRIGGER)) {
        Log::Warning("animator on '" + node().name() + "': parameter '" + std::string(name) + "' is a " +
                     TypeName(actual) + ", not a " + TypeName(type));
        return -1;
    }
    return index;
}

void Animator::SetTrigger(std::string_view name) {
    // The trigger stays raised across updates until a transition uses it up or it is reset.
    if (int i = Parameter(name, AnimatorControllerParameterType::TRIGGER); i >= 0) m_values[i].b = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (int i = Parameter(name, AnimatorControllerParameterType::TRIGGER); i >= 0) m_values[i].b = false;
}
void Animator::ResetAllTriggers() {
    if (!m_controller) return;
    const auto& parameters = m_controller->parameters();
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].type == AnimatorControllerParameterType::TRIGGER) m_values[i].b = false;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (int i = Parameter(name, AnimatorControllerParameterType::BOOL); i >= 0) m_values[i].b = value;
}
bool Animator::GetBool(std::string_view name) const {
    const int i = Parameter(name, AnimatorControllerParameterType::BOOL, true);
    return i >= 0 && m_values[i].b;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (int i = Parameter(name, AnimatorControllerParameterType::FLOAT); i >= 0) m_values[i].f = value;
}
float Animator::GetFloat(std::string_view name) const {
    const int i = Parameter(name, AnimatorControllerParameterType::FLOAT);
    return i >= 0 ? m_values[i].f : 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (int i = Parameter(name, AnimatorControllerParameterType::INT); i >= 0) m_values[i].i = value;
}
int Animator::GetInteger(std::string_view name) const {
    const int i = Parameter(name, AnimatorControllerParameterType::INT);
    return i >= 0 ? m_values[i].i : 0;
}

const std::vector<AnimatorControllerParameter>& Animator::parameters() const {
    // Gives the returned reference something lasting to refer to when there is no controller.
    static const std::vector<AnimatorControllerParameter> none;
    return m_controller ? m_controller->parameters() : none;
}

// ---- state

AnimatorStateInfo Animator::InfoFor(int state, double normalizedTime) const {
    AnimatorStateInfo info;
    if (!m_controller || state < 0) return info;
    const auto& s = m_controller->states()[static_cast<std::size_t>(state)];
    info.name = s.name;
    info.fullPath = LAYER_PREFIX + s.name;
    info.shortNameHash = StringToHash(info.name);
    info.fullPathHash = StringToHash(info.fullPath);
    info.tag = s.tag;
    info.normalizedTime = static_cast<float>(normalizedTime);
    info.speed = s.speed;
    // Playing time at the state's own speed, without the animator's m_speed: a 2 second clip at
    // speed -4 reports 0.5. Speed 0 reports the plain clip length, which avoids dividing by zero.
    info.length = s.speed != 0.0f ? s.length / std::fabs(s.speed) : s.length;
    info.loop = s.loop;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer != 0 && layer != -1) {
        Log::Warning("animator on '" + node().name() + "' has only layer 0");
        return {};
    }
    // The time is not wrapped: 2.25 in a looping state means a quarter of the way through the
    // third loop.
    return InfoFor(m_state, m_time);
}

float Animator::GetClipLength(std::string_view clipName) const {
    return m_controller ? m_controller->ClipLength(clipName) : 0.0f;
}

// The behaviour lasts until the next SetRuntimeAnimatorController, which rebuilds the lists;
// Rebind keeps it. Added to a state whose enter was already delivered, it is first told of that
// state's exit.
void Animator::AddBehaviour(std::string_view stateName, std::unique_ptr<StateMachineBehaviour> behaviour) {
    const int state = m_controller ? m_controller->FindState(stateName) : -1;
    if (state < 0 || !behaviour) {
        Log::Warning("animator on '" + node().name() + "': no state '" + std::string(stateName) + "' for a behaviour");
        return;
    }
    m_behaviours[static_cast<std::size_t>(state)].push_back(std::move(behaviour));
}

// ---- clip events and behaviours

bool Animator::DeliverStateChanges() {
    // A callback may destroy this animator, and no member may be touched after that. The Ref is
    // tested after each callback, and false tells the caller to return at once.
    Ref<Animator> self(this);
    // A behaviour may play another state from its callback; a few rounds settle any sensible chain.
    for (int round = 0; round < 8 && (m_exitPending >= 0 || m_enterPending); ++round) {
        if (m_exitPending >= 0) {
            // Taken out before the callbacks run, which leaves room for an exit recorded by a Play
            // inside them.
            const int left = std::exchange(m_exitPending, -1);
            // The exit reports time 1 however far the state got, because m_time already belongs to
            // the state that followed.
            const AnimatorStateInfo info = InfoFor(left, 1.0);
            auto& list = m_behaviours[static_cast<std::size_t>(left)];
            for (std::size_t i = 0; i < list.size(); ++i) {
                list[i]->OnStateExit(*this, info, 0);
                if (!self) return false;
            }
        }
        if (m_enterPending) {
            m_enterPending = false;
            // Set before the callbacks, so that a Play from OnStateEnter finds this state entered
            // and records its exit for the next round.
            m_enterDelivered = true;
            const int entered = m_state;
            const std::uint64_t serial = m_serial;
            const AnimatorStateInfo info = InfoFor(entered, m_time);
            auto& list = m_behaviours[static_cast<std::size_t>(entered)];
            // Counted by index because a callback may append to this very list through
            // AddBehaviour, which would invalidate iterators.
            for (std::size_t i = 0; i < list.size(); ++i) {
                list[i]->OnStateEnter(*this, info, 0);
                if (!self) return false;
                if (m_serial != serial) break;  // moved on to another state already
            }
        }
    }
    return true;
}

void Animator::Deliver(const AnimationEvent& event) {
    // Collected before the first call, since a receiver may change the node's components while it
    // handles the event. A receiver destroyed by an earlier one then reads as null and is skipped.
    std::vector<Ref<Component>> receivers;
    for (const auto& component : node().components())
        if (!component->destroyed() && dynamic_cast<AnimationEventReceiver*>(component.get()))
            receivers.emplace_back(component.get());
    if (receivers.empty()) {
        Log::Debug("animation event '" + event.functionName + "' of state '" + event.stateName + "' on '" +
                   node().name() + "' has no receiver");
        return;
    }
    for (const Ref<Component>& receiver : receivers)
        if (Component* c = receiver.get()) dynamic_cast<AnimationEventReceiver*>(c)->OnAnimationEvent(event);
}

// Delivers the events after `from` up to and including `to`; one exactly at `from` counts only
// with includeFrom, otherwise the step that ended there would share it with this one. In a looping
// state an event sits at loop + time: going from 0.9 to 1.2, an event at 0.1 is skipped as 0.1 and
// delivered as 1.1.
bool Animator::FireEvents(double from, double to, bool includeFrom) {
    // Hold the controller: a receiver may swap it while its events are being delivered.
    const std::shared_ptr<const RuntimeAnimatorController> controller = m_controller;
    const auto& state = controller->states()[static_cast<std::size_t>(m_state)];
    if (state.events.empty()) return true;
    const std::uint64_t serial = m_serial;
    Ref<Animator> self(this);
    double firstLoop = 0.0;
    double lastLoop = 0.0;
    if (state.loop && state.length > 0.0f) {
        lastLoop = std::floor(to);
        // Begins one loop early because an event at time 1 lies on the start of the next loop:
        // entering at 2.0, it is found as 1 + 1. The cap drops the oldest loops, so a step from 0
        // to 1000 begins at loop 936.
        firstLoop = std::max({0.0, std::floor(from) - 1.0, lastLoop - MAX_LOOPS_PER_UPDATE});
    }
    for (double loop = firstLoop; loop <= lastLoop; loop += 1.0) {
        for (const AnimationEvent& e : state.events) {
            const double at = loop + e.time;
            if (at > to || at < from || (at == from && !includeFrom)) continue;
            // Copied because the state's name has to be filled in, and the controller's events are
            // const.
            AnimationEvent event = e;
            event.stateName = state.name;
            Deliver(event);
            // Stop when a receiver removed the animator, deactivated it or switched its state.
            if (!self) return false;
            if (m_serial != serial || !isActiveAndEnabled()) return true;
        }
    }
    return true;
}

bool Animator::ApplyCurves() {
    // Keeps the state and its curves alive if a receiver swaps the controller during the loop.
    const std::shared_ptr<const RuntimeAnimatorController> controller = m_controller;
    const auto& state = controller->states()[static_cast<std::size_t>(m_state)];
    if (state.curves.empty()) return true;
    // A looping state samples the fraction and others hold their end: time 2.25 is sampled at 0.25
    // or at 1.
    const float at = state.loop && state.length > 0.0f ? static_cast<float>(m_time - std::floor(m_time))
                                                       : static_cast<float>(std::min(m_time, 1.0));
    Ref<Animator> self(this);
    for (const auto& curve : state.curves) {
        // An empty path means the animator's own node. A path that leads nowhere is skipped
        // without a warning.
        Node* target = curve.path.empty() ? &node() : node().FindChildPath(curve.path);
        if (!target) continue;
        const float value = curve.Evaluate(at);
        std::vector<Ref<Component>> receivers;
        for (const auto& component : target->components())
            if (!component->destroyed() && dynamic_cast<AnimatedPropertyReceiver*>(component.get()))
                receivers.emplace_back(component.get());
        for (const Ref<Component>& receiver : receivers)
            if (Component* c = receiver.get())
                dynamic_cast<AnimatedPropertyReceiver*>(c)->SetAnimatedFloat(curve.property, value);
        // Only destruction ends the loop early. After a switch of state the remaining curves are
        // still applied, and Advance notices the switch through m_serial.
        if (!self) return false;
    }
    return true;
}

bool Animator::ConditionsHold(const RuntimeAnimatorController::Transition& transition) const {
    const auto& parameters = m_controller->parameters();
    // Every condition must hold, so a transition with no conditions passes and depends on its exit
    // time alone.
    for (const auto& c : transition.conditions) {
        const Value& v = m_values[static_cast<std::size_t>(c.parameter)];
        const auto type = parameters[static_cast<std::size_t>(c.parameter)].type;
        const bool flag =
            type == AnimatorControllerParameterType::BOOL || type == AnimatorControllerParameterType::TRIGGER;
        // Numeric modes also work on flags, which count as 1 or 0: a raised bool is GREATER than
        // 0.5.
        const float number = type == AnimatorControllerParameterType::INT ? static_cast<float>(v.i)
                             : flag                                       ? (v.b ? 1.0f : 0.0f)
                                                                          : v.f;
        bool holds = false;
        switch (c.mode) {
            case RuntimeAnimatorController::ConditionMode::IF:
                holds = flag ? v.b : number != 0.0f;
                break;
            case RuntimeAnimatorController::ConditionMode::IF_NOT:
                holds = flag ? !v.b : number == 0.0f;
                break;
            case RuntimeAnimatorController::ConditionMode::GREATER:
                holds = number > c.threshold;
                break;
            case RuntimeAnimatorController::ConditionMode::LESS:
                holds = number < c.threshold;
                break;
            case RuntimeAnimatorController::ConditionMode::EQUALS:
                holds = number == c.threshold;
                break;
            case RuntimeAnimatorController::ConditionMode::NOT_EQUAL:
                holds = number != c.threshold;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

void Animator::TakeTransitions() {
    if (!m_controller || m_state < 0) return;
    const auto& transitions = m_controller->transitions();
    // The first pass tries the transitions from any state (from is -1), the second those of the
    // current state, so the former win wherever they stand in the list. Within a pass the first
    // match is taken, and one update takes at most one transition.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& t : transitions) {
            if (pass == 0 ? t.from != -1 : t.from != m_state) continue;
            if (t.from == -1 && !t.canTransitionToSelf && t.to == m_state) continue;
            // Compared with the unwrapped time, so in a looping state an exit time of 0.75 is
            // still met at 1.1.
            if (t.hasExitTime && m_time < t.exitTime) continue;
            if (!ConditionsHold(t)) continue;
            // Triggers are used up by the transition that took them.
            for (const auto& c : t.conditions)
                if (m_controller->parameters()[static_cast<std::size_t>(c.parameter)].type ==
                    AnimatorControllerParameterType::TRIGGER)
                    m_values[static_cast<std::size_t>(c.parameter)].b = false;
            // The triggers are already lowered here, so one raised again from a callback below is
            // kept for a later transition.
            EnterState(t.to, t.offset);
            DeliverStateChanges();
            // Nothing may follow the delivery: its callbacks may have destroyed the animator or
            // replaced the controller that owns `transitions`.
            return;
        }
    }
}

// ---- time

void Animator::Advance(float deltaTime) {
    if (!m_controller || m_state < 0) return;
    Ref<Animator> self(this);
    if (!DeliverStateChanges()) return;
    // Read after the delivery, whose callbacks may have moved on to another state.
    const auto* state = CurrentState();
    // Seconds of clip to move. A frame of 0.1 s with state speed 2 gives 0.2, which on a 0.8
    // second clip adds 0.25 to the normalised time.
    const double rate = static_cast<double>(deltaTime) * m_speed * state->speed;
    if (rate > 0.0) {
        const double from = m_time;
        // A clip of no length is over as soon as time passes.
        const double to = state->length > 0.0f ? from + rate / state->length : std::max(from, 1.0);
        const bool includeFrom = std::exchange(m_startOpen, false);
        const std::uint64_t serial = m_serial;
        // Stored before the curves are applied, because ApplyCurves samples at m_time.
        m_time = to;
        if (!ApplyCurves()) return;
        // After a switch, `from` and `to` describe the state that was left, so they must not be
        // used to fire events of the new one.
        if (m_serial != serial) {
            DeliverStateChanges();
            return;
        }
        if (!FireEvents(from, to, includeFrom)) return;
        if (m_serial != serial) {
            DeliverStateChanges();  // a receiver played another state; it starts on the next update
            return;
        }
    } else {
        // Running backwards stops at 0 and fires no events. At rate 0 the time stands still, yet
        // curves and transitions are still handled, so a paused animator goes on reacting to its
        // parameters.
        if (rate < 0.0 && state->length > 0.0f) m_time = std::max(0.0, m_time + rate / state->length);
        const std::uint64_t serial = m_serial;
        if (!ApplyCurves()) return;
        if (m_serial != serial) {
            DeliverStateChanges();
            return;
        }
    }
    // Reached only if the state did not change during this step, so one update cannot switch
    // through a receiver and then through a transition as well.
    TakeTransitions();
}

void Animator::OnEnable() {
    if (AnimationSystem* system = AnimationSystem::Current()) system->Add(this);
    if (std::exchange(m_resetOnEnable, false)) Rebind();
}

void Animator::OnDisable() {
    if (AnimationSystem* system = AnimationSystem::Current()) system->Remove(this);
    // The reset waits for the next OnEnable, so state and parameters can still be read while the
    // animator is disabled.
    if (!m_keepStateOnDisable) m_resetOnEnable = true;
}

void Animator::LoadFields(const Fields& fields) {
    fields.Read("keepAnimatorStateOnDisable", m_keepStateOnDisable);
    fields.Read("speed", m_speed);
    static const char* const UPDATE_MODES[] = {"NORMAL", "UNSCALED_TIME"};
    if (int mode = 0; fields.ReadEnumIndex("updateMode", mode, UPDATE_MODES, 2))
        m_updateMode = mode == 1 ? AnimatorUpdateMode::UNSCALED_TIME : AnimatorUpdateMode::NORMAL;
    std::string controller;
    fields.Read("controller", controller);
    // An empty path leaves the present controller in place. Otherwise the default state, if there
    // is one, is entered at once, but its enter callbacks wait for the first Advance.
    if (!controller.empty()) SetRuntimeAnimatorController(RuntimeAnimatorController::Load(controller));
}

}  // namespace Engine

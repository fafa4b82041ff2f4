/*
 * Turns the JSON form of an animator controller into the shared object that animators read, and
 * answers lookups by name on it. Loading goes from a path to the animation system's cache, then to
 * the resource text, the JSON parser and the builder, which fills parameters, clips, states,
 * default state and transitions in that order. The order matters because a state borrows from the
 * clips read before it, and a transition stores indices into the parameter and state lists. A bad
 * entry is dropped with a warning and the rest is kept, while a missing or unparsable file gives
 * null. Curve sampling stands apart and uses nothing but the curve's own sorted keys.
 */
#include "engine/animation/RuntimeAnimatorController.h"

#include <algorithm>
#include <cctype>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/Resources.h"
#include "engine/platform/Log.h"

namespace Engine {
namespace {

using Json = nlohmann::ordered_json;

// Folds spellings of a keyword together by dropping underscores, spaces and hyphens as well as
// case: "Not_Equal", "not-equal" and "notEqual" all become "notequal". The keywords compared with
// the result must therefore be written in lower case without separators. The cast to unsigned char
// is needed because tolower is undefined for negative char values.
std::string Lower(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != '_' && c != ' ' && c != '-') out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Lenient member reads: a member of another form keeps the default.
float Float(const Json& j, const char* key, float fallback) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<float>() : fallback;
}
bool Bool(const Json& j, const char* key, bool fallback) {
    auto it = j.find(key);
    return it != j.end() && it->is_boolean() ? it->get<bool>() : fallback;
}
std::string String(const Json& j, const char* key, std::string fallback = {}) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : fallback;
}
// An absent member is normal and gives null silently; one of another type gives null with a
// warning. The pointer leads into `j`, so it is valid only as long as that JSON value lives
// unchanged.
const Json* Array(const Json& j, const char* key, const std::string& where) {
    auto it = j.find(key);
    if (it == j.end()) return nullptr;
    if (!it->is_array()) {
        Log::Warning("animator controller '" + where + "': \"" + key + "\" is not an array");
        return nullptr;
    }
    return &*it;
}

std::vector<AnimationEvent> ReadEvents(const Json& owner, const std::string& where) {
    std::vector<AnimationEvent> events;
    const Json* list = Array(owner, "events", where);
    if (!list) return events;
    for (const Json& e : *list) {
        // The order of the tests matters: indexing a const object with a key it lacks is
        // undefined, so `contains` has to come first.
        if (!e.is_object() || !e.contains("function") || !e["function"].is_string()) {
            Log::Warning("animator controller '" + where + "': an event without a \"function\" is skipped");
            continue;
        }
        AnimationEvent event;
        event.functionName = e["function"].get<std::string>();
        // Times outside the clip are pulled to its ends, so 1.5 becomes 1.
        event.time = std::clamp(Float(e, "time", 0.0f), 0.0f, 1.0f);
        auto i = e.find("int");
        // Only a JSON integer counts here: 2 is taken, 2.5 leaves 0.
        event.intParameter = i != e.end() && i->is_number_integer() ? i->get<int>() : 0;
        event.floatParameter = Float(e, "float", 0.0f);
        event.stringParameter = String(e, "string");
        event.objectReferenceParameter = String(e, "object");
        events.push_back(std::move(event));
    }
    // The sort is stable so that events with equal times keep their file order.
    std::stable_sort(events.begin(), events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    return events;
}

std::vector<RuntimeAnimatorController::Curve> ReadCurves(const Json& owner, const std::string& where) {
    std::vector<RuntimeAnimatorController::Curve> curves;
    const Json* list = Array(owner, "curves", where);
    if (!list) return curves;
    for (const Json& c : *list) {
        RuntimeAnimatorController::Curve curve;
        curve.property = c.is_object() ? String(c, "property") : std::string();
        curve.path = c.is_object() ? String(c, "path") : std::string();
        // A value that is not an object has no members to look up, so `end()` stands in for "not
        // found" and the check below rejects it.
        auto keys = c.is_object() ? c.find("keys") : c.end();
        bool ok = !curve.property.empty() && c.is_object() && keys != c.end() && keys->is_array() && !keys->empty();
        // Stops at the first malformed key. One bad key drops the whole curve, as a curve missing
        // a point would run a different course.
        for (std::size_t i = 0; ok && i < keys->size(); ++i) {
            const Json& k = (*keys)[i];
            ok = k.is_array() && k.size() == 2 && k[0].is_number() && k[1].is_number();
            if (ok) curve.keys.emplace_back(k[0].get<float>(), k[1].get<float>());
        }
        if (!ok) {
            Log::Warning("animator controller '" + where +
                         "': a curve needs a \"property\" and [time, value] keys; skipped");
            continue;
        }
        // Evaluate relies on ascending times. Stability matters for two keys at one time, which
        // form a jump: the one written first ends the stretch before it, the second starts the
        // stretch after.
        std::stable_sort(curve.keys.begin(), curve.keys.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        curves.push_back(std::move(curve));
    }
    return curves;
}

}  // namespace

// Finds the first key at or after the time and interpolates from the key before it. With keys (0,
// 0) and (0.8, 1), time 0.4 gives 0 + 1 * 0.4 / 0.8 = 0.5, and time 0.9 runs out of the loop and
// holds 1. With keys (0, 0), (0.5, 1), (0.5, 2), time 0.5 gives 1 and later times give 2.
float RuntimeAnimatorController::Curve::Evaluate(float normalizedTime) const {
    if (keys.empty()) return 0.0f;
    if (normalizedTime <= keys.front().first) return keys.front().second;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const auto& [t1, v1] = keys[i];
        if (normalizedTime <= t1) {
            const auto& [t0, v0] = keys[i - 1];
            // The test on the times keeps two keys at the same time from dividing by zero.
            return t1 > t0 ? v0 + (v1 - v0) * (normalizedTime - t0) / (t1 - t0) : v1;
        }
    }
    return keys.back().second;
}

std::shared_ptr<const RuntimeAnimatorController> RuntimeAnimatorController::Load(std::string_view path) {
    std::string full(path);
    // Completing the path before the cache lookup makes "Menu" and "Animators/Menu" share one
    // entry.
    if (full.rfind("Animators/", 0) != 0) full = "Animators/" + full;
    // Without a current animation system nothing is cached, and each call reads and builds a
    // controller of its own.
    AnimationSystem* system = AnimationSystem::Current();
    if (system) {
        if (auto cached = system->CachedController(full)) return cached;
    }
    std::optional<std::string> text = Resources::LoadText(full);
    if (!text) {
        Log::Warning("animator controller \"" + full + "\" is missing");
        return nullptr;
    }
    // With exceptions turned off, a syntax error yields a discarded value, which is not an object
    // and so ends in the warning below.
    Json json = Json::parse(*text, nullptr, false);
    if (!json.is_object()) {
        Log::Warning("animator controller \"" + full + "\" is not a JSON object");
        return nullptr;
    }
    std::shared_ptr<const RuntimeAnimatorController> controller = FromJson(json, full);
    // Failures return before this point, so a missing or malformed file is looked up, and warned
    // about, again on the next call.
    if (system) system->CacheController(full, controller);
    return controller;
}

std::shared_ptr<RuntimeAnimatorController> RuntimeAnimatorController::FromJson(const Json& json,
                                                                               std::string_view name) {
    auto c = std::make_shared<RuntimeAnimatorController>();
    c->m_name = std::string(name);
    const std::string& where = c->m_name;
    if (!json.is_object()) {
        Log::Warning("animator controller '" + where + "' is not a JSON object");
        return c;
    }

    if (const Json* list = Array(json, "parameters", where)) {
        for (const Json& p : *list) {
            AnimatorControllerParameter parameter;
            parameter.name = p.is_object() ? String(p, "name") : std::string();
            const std::string type = Lower(p.is_object() ? String(p, "type", "float") : std::string());
            // Names must be unique because conditions find their parameter by name, and the first
            // match wins.
            if (parameter.name.empty() || c->FindParameter(parameter.name) >= 0) {
                Log::Warning("animator controller '" + where +
                             "': a parameter without a name, or named twice, is skipped");
                continue;
            }
            if (type == "trigger")
                parameter.type = AnimatorControllerParameterType::TRIGGER;
            else if (type == "bool")
                parameter.type = AnimatorControllerParameterType::BOOL;
            else if (type == "int")
                parameter.type = AnimatorControllerParameterType::INT;
            else if (type == "float")
                parameter.type = AnimatorControllerParameterType::FLOAT;
            else {
                Log::Warning("animator controller '" + where + "': parameter '" + parameter.name +
                             "' has unknown type '" + type + "'");
                continue;
            }
            auto d = p.find("default");
            if (d != p.end()) {
                // The default is stored by its JSON form, not by the declared type. The number 2.7
                // sets the float to 2.7 and the int to 2 but leaves the bool false; `true` sets
                // the bool alone.
                if (d->is_boolean()) parameter.defaultBool = d->get<bool>();
                if (d->is_number()) {
                    parameter.defaultFloat = d->get<float>();
                    parameter.defaultInt = d->is_number_integer() ? d->get<int>() : static_cast<int>(d->get<float>());
                }
            }
            c->m_parameters.push_back(std::move(parameter));
        }
    }

    // Lives only while the controller is built. States copy the events and curves they take from
    // here; the controller itself keeps just name, length and loop flag of a clip.
    struct ListedClip {
        float length;
        bool loop;
        std::vector<AnimationEvent> events;
        std::vector<Curve> curves;
    };
    std::map<std::string, ListedClip, std::less<>> listed;
    // The first entry of a name wins, so a state that overrides the length of a listed clip does
    // not change what ClipLength reports. A clip listed at 0.5 and used by a state with length 0.3
    // stays 0.5 here, while the state has 0.3.
    auto addClip = [&](const std::string& clip, float length, bool loop) {
        for (const AnimationClipInfo& info : c->m_clips)
            if (info.name == clip) return;
        c->m_clips.push_back({clip, length, loop});
    };
    if (const Json* list = Array(json, "clips", where)) {
        for (const Json& entry : *list) {
            const std::string clip = entry.is_object() ? String(entry, "name") : std::string();
            if (clip.empty()) {
                Log::Warning("animator controller '" + where + "': a clip without a name is skipped");
                continue;
            }
            ListedClip info{std::max(0.0f, Float(entry, "length", 0.0f)), Bool(entry, "loop", false),
                            ReadEvents(entry, where), ReadCurves(entry, where)};
            addClip(clip, info.length, info.loop);
            // `emplace` leaves an existing entry alone, so a clip listed twice keeps its first
            // form here as in `addClip`.
            listed.emplace(clip, std::move(info));
        }
    }

    if (const Json* list = Array(json, "states", where)) {
        for (const Json& s : *list) {
            State state;
            state.name = s.is_object() ? String(s, "name") : std::string();
            if (state.name.empty() || c->FindState(state.name) >= 0) {
                Log::Warning("animator controller '" + where + "': a state without a name, or named twice, is skipped");
                continue;
            }
            state.clip = String(s, "clip", state.name);
            state.tag = String(s, "tag");
            state.speed = Float(s, "speed", 1.0f);
            auto clip = listed.find(state.clip);
            state.length = std::max(0.0f, Float(s, "length", clip != listed.end() ? clip->second.length : 0.0f));
            state.loop = Bool(s, "loop", clip != listed.end() && clip->second.loop);
            // The presence of the member decides, not its content: an empty "events" array
            // silences the clip's events for this state. The test for an unlisted clip also guards
            // the access to `clip->second`. Curves follow the same rule.
            state.events = s.contains("events") || clip == listed.end() ? ReadEvents(s, where) : clip->second.events;
            state.curves = s.contains("curves") || clip == listed.end() ? ReadCurves(s, where) : clip->second.curves;
            if (const Json* behaviours = Array(s, "behaviours", where))
                for (const Json& b : *behaviours)
                    if (b.is_string()) state.behaviours.push_back(b.get<std::string>());
            addClip(state.clip, state.length, state.loop);
            c->m_states.push_back(std::move(state));
        }
    }
    if (!c->m_states.empty()) {
        const std::string wanted = String(json, "defaultState");
        // Stays at -1 when the controller has no states; otherwise it ends up a valid index.
        c->m_defaultState = wanted.empty() ? 0 : c->FindState(wanted);
        if (c->m_defaultState < 0) {
            Log::Warning("animator controller '" + where + "': default state '" + wanted +
                         "' does not exist; using the first");
            c->m_defaultState = 0;
        }
    }

    if (const Json* list = Array(json, "transitions", where)) {
        for (const Json& t : *list) {
            if (!t.is_object()) continue;
            Transition transition;
            const std::string from = String(t, "from");
            const std::string to = String(t, "to");
            transition.from = Lower(from) == "any" ? -1 : c->FindState(from);
            transition.to = c->FindState(to);
            // -1 means both "any" and "not found", so the name is tested again to tell the two
            // apart.
            if ((transition.from < 0 && Lower(from) != "any") || transition.to < 0) {
                Log::Warning("animator controller '" + where + "': a transition from '" + from + "' to '" + to +
                             "' names a state that does not exist; skipped");
                continue;
            }
            transition.exitTime = Float(t, "exitTime", 1.0f);
            // An "exitTime" switches the flag on unless "hasExitTime" says otherwise; an explicit
            // false wins.
            transition.hasExitTime = Bool(t, "hasExitTime", t.contains("exitTime"));
            transition.offset = std::max(0.0f, Float(t, "offset", 0.0f));
            transition.canTransitionToSelf = Bool(t, "canTransitionToSelf", true);
            bool ok = true;
            if (const Json* conditions = Array(t, "conditions", where)) {
                for (const Json& k : *conditions) {
                    Condition condition;
                    const std::string parameter = k.is_object() ? String(k, "parameter") : std::string();
                    condition.parameter = c->FindParameter(parameter);
                    const std::string mode = Lower(k.is_object() ? String(k, "mode", "if") : std::string());
                    condition.threshold = k.is_object() ? Float(k, "threshold", 0.0f) : 0.0f;
                    if (mode == "if")
                        condition.mode = ConditionMode::IF;
                    else if (mode == "ifnot")
                        condition.mode = ConditionMode::IF_NOT;
                    else if (mode == "greater")
                        condition.mode = ConditionMode::GREATER;
                    else if (mode == "less")
                        condition.mode = ConditionMode::LESS;
                    else if (mode == "equals")
                        condition.mode = ConditionMode::EQUALS;
                    else if (mode == "notequal")
                        condition.mode = ConditionMode::NOT_EQUAL;
                    else
                        ok = false;
                    if (condition.parameter < 0) ok = false;
                    // One unusable condition drops the whole transition, since without that
                    // condition it could fire when it was not meant to.
                    if (!ok) {
                        Log::Warning("animator controller '" + where + "': a condition on '" + parameter +
                                     "' names no parameter or an unknown mode; its transition is skipped");
                        break;
                    }
                    transition.conditions.push_back(condition);
                }
            }
            // Also catches an explicit "hasExitTime": false without conditions, even when an
            // "exitTime" is given.
            if (ok && transition.conditions.empty() && !transition.hasExitTime) {
                Log::Warning("animator controller '" + where + "': a transition from '" + from + "' to '" + to +
                             "' has neither a condition nor an exit time; skipped");
                ok = false;
            }
            if (ok) c->m_transitions.push_back(std::move(transition));
        }
    }
    return c;
}

// The match is exact and case-sensitive. The index is what conditions store, so parameters must
// keep their order once transitions are read.
int RuntimeAnimatorController::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < m_parameters.size(); ++i)
        if (m_parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

// "Base Layer.Open" and "Open" find the same state. Transitions and the default state store the
// index, so the order of states must stay fixed too.
int RuntimeAnimatorController::FindState(std::string_view name) const {
    constexpr std::string_view LAYER = "Base Layer.";
    if (name.substr(0, LAYER.size()) == LAYER) name.remove_prefix(LAYER.size());
    for (std::size_t i = 0; i < m_states.size(); ++i)
        if (m_states[i].name == name) return static_cast<int>(i);
    return -1;
}

// A result of 0 can also come from a clip that is there but has no length.
float RuntimeAnimatorController::ClipLength(std::string_view clipName) const {
    for (const AnimationClipInfo& clip : m_clips)
        if (clip.name == clipName) return clip.length;
    return 0.0f;
}

}  // namespace Engine

#pragma once
// An animator controller: parameters, states with their clips, and the transitions between states. Read from
// JSON beside the templates, "Animators/<name>" (resources/Animators/<name>.json), shared by every animator
// that names it.
//
// Format:
//   {
//     "parameters": [{"name": "Appear", "type": "trigger"},
//                    {"name": "Selected", "type": "bool", "default": false},
//                    {"name": "Fill", "type": "float", "default": 0}, {"name": "Step", "type": "int"}],
//     "defaultState": "Hidden",                      // the first state when absent
//     "clips": [{"name": "Pop", "length": 0.5, "loop": false, "events": [...]}],  // optional, shared clips
//     "states": [
//       {"name": "Hidden", "clip": "HiddenClip",    // the clip; the state's own name when absent
//        "length": 0.5, "loop": false,              // the clip's length in seconds and loop flag
//        "speed": 1, "tag": "",
//        "events": [{"time": 0.5, "function": "PlaySound",          // time: normalised, 0..1
//                    "int": 0, "float": 0, "string": "whoosh", "object": "Prefabs/Spark"}],
//        "curves": [{"path": "Fill", "property": "progress", "keys": [[0, 0], [0.8, 1]]}],
//        "behaviours": ["AutoDestructAnimator"]}],
//     "transitions": [
//       {"from": "Hidden", "to": "Appearing", "conditions": [{"parameter": "Appear"}]},
//       {"from": "Appearing", "to": "Idle", "hasExitTime": true, "exitTime": 1},
//       {"from": "any", "to": "Gone", "conditions": [{"parameter": "Disappear"}], "canTransitionToSelf": false},
//       {"from": "Idle", "to": "Full", "offset": 0,
//        "conditions": [{"parameter": "Fill", "mode": "greater", "threshold": 0.99}]}]
//   }
// A state that names a clip listed in "clips" takes its length, loop flag, events and curves from there, unless
// it gives its own. A curve animates a float property of the components on a node below the animator's ("path",
// a "/" path of children; "" or absent for the animator's own node): keys are [normalised time, value], in
// time order, joined by straight lines and held flat before the first and after the last. Condition modes: "if" (the
// default: a trigger set or a bool true), "ifNot", "greater", "less", "equals", "notEqual" (numbers against
// "threshold"). "exitTime" alone implies "hasExitTime". A transition needs a condition or an exit time. Transitions
// switch at once (no blending); "any" transitions are tried before those of the current state, each group in file
// order.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimationEvent.h"

namespace Engine {

enum class AnimatorControllerParameterType { FLOAT = 1, INT = 3, BOOL = 4, TRIGGER = 9 };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::FLOAT;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

// A clip as the game sees it: a name and a length.
struct AnimationClipInfo {
    std::string name;
    float length = 0.0f;
    bool loop = false;
};

class RuntimeAnimatorController {
public:
    enum class ConditionMode { IF, IF_NOT, GREATER, LESS, EQUALS, NOT_EQUAL };
    struct Condition {
        int parameter = -1;  // index into parameters()
        ConditionMode mode = ConditionMode::IF;
        float threshold = 0.0f;
    };
    struct Transition {
        int from = -1;  // -1: from any state
        int to = -1;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 1.0f;
        float offset = 0.0f;
        bool canTransitionToSelf = true;
    };
    struct Curve {
        std::string path;
        std::string property;
        std::vector<std::pair<float, float>> keys;  // (normalised time, value), by time
        float Evaluate(float normalizedTime) const;
    };
    struct State {
        std::string name;
        std::string tag;
        std::string clip;
        float length = 0.0f;
        bool loop = false;
        float speed = 1.0f;
        std::vector<AnimationEvent> events;  // sorted by time
        std::vector<Curve> curves;
        std::vector<std::string> behaviours;
    };

    // The controller at a resource path ("Animators/Menu"; a bare name gets the folder), read once per runtime.
    // Null, with a warning, when it is missing or malformed.
    static std::shared_ptr<const RuntimeAnimatorController> Load(std::string_view path);
    // From the JSON form above; `name` names it in logs. Malformed entries are skipped with warnings.
    static std::shared_ptr<RuntimeAnimatorController> FromJson(const nlohmann::ordered_json& json,
                                                               std::string_view name);

    const std::string& name() const { return m_name; }
    const std::vector<AnimatorControllerParameter>& parameters() const { return m_parameters; }
    int FindParameter(std::string_view name) const;
    const std::vector<State>& states() const { return m_states; }
    int FindState(std::string_view name) const;  // by name or "Base Layer.<name>"; -1 for none
    int defaultState() const { return m_defaultState; }
    const std::vector<Transition>& transitions() const { return m_transitions; }
    // The clips in order of first appearance (listed clips first, then those the states bring).
    const std::vector<AnimationClipInfo>& animationClips() const { return m_clips; }
    // The length of the first clip of that exact name; 0 when there is none.
    float ClipLength(std::string_view clipName) const;

private:
    std::string m_name;
    std::vector<AnimatorControllerParameter> m_parameters;
    std::vector<State> m_states;
    std::vector<Transition> m_transitions;
    std::vector<AnimationClipInfo> m_clips;
    int m_defaultState = -1;
};

}  // namespace Engine

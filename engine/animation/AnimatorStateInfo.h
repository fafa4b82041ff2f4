#pragma once
// What an Animator reports about the state it is in.
#include <string>
#include <string_view>

namespace Engine {

struct AnimatorStateInfo {
    std::string name;      // the state's own name ("Open")
    std::string fullPath;  // with its layer ("Base Layer.Open")
    int shortNameHash = 0;
    int fullPathHash = 0;
    std::string tag;
    // Loops played so far plus the part of the current one: 0 at the start, 1 at the end of a clip that does
    // not loop (and on past 1 while it stays in the state).
    float normalizedTime = 0.0f;
    // The state's duration in seconds: its clip's length over the state's speed.
    float length = 0.0f;
    float speed = 1.0f;
    bool loop = false;

    // True for the state's name or its full path.
    bool IsName(std::string_view stateName) const { return stateName == name || stateName == fullPath; }
    bool IsTag(std::string_view stateTag) const { return stateTag == tag; }
};

}  // namespace Engine

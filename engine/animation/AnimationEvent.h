#pragma once
// One clip event as it is delivered: the method it names and the argument it carries.
#include <string>

namespace Engine {

struct AnimationEvent {
    std::string functionName;
    int intParameter = 0;
    float floatParameter = 0.0f;
    std::string stringParameter;
    // An object argument, named by its resource path or node path (content decides which).
    std::string objectReferenceParameter;
    // Where in the clip it sits (normalised, 0..1) and the state that played it.
    float time = 0.0f;
    std::string stateName;
};

}  // namespace Engine

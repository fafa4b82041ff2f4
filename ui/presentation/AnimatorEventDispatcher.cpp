/*
 * Routes clip events by name to the matching Trigger method, which raises a static event with this
 * object's animator. The events are shared by all dispatchers, so a listener hears every one of
 * them and has to filter by the animator it is given.
 */
#include "ui/presentation/AnimatorEventDispatcher.h"

#include "engine/core/Node.h"

namespace Corvane {

void AnimatorEventDispatcher::Trigger() {
    OnEvent.Raise(GetComponent<Engine::Animator>());
}

void AnimatorEventDispatcher::TriggerInt(int x) {
    OnEventInt.Raise(GetComponent<Engine::Animator>(), x);
}

void AnimatorEventDispatcher::TriggerFloat(float x) {
    OnEventFloat.Raise(GetComponent<Engine::Animator>(), x);
}

void AnimatorEventDispatcher::TriggerString(const std::string& s) {
    OnEventString.Raise(GetComponent<Engine::Animator>(), s);
}

void AnimatorEventDispatcher::TriggerObject(const std::string& obj) {
    OnEventObject.Raise(GetComponent<Engine::Animator>(), obj);
}

// Exactly one argument of the event is read, chosen by the function name; names not listed here
// are ignored, which leaves them to other receivers.
void AnimatorEventDispatcher::OnAnimationEvent(const Engine::AnimationEvent& event) {
    if (event.functionName == "Trigger")
        Trigger();
    else if (event.functionName == "TriggerInt")
        TriggerInt(event.intParameter);
    else if (event.functionName == "TriggerFloat")
        TriggerFloat(event.floatParameter);
    else if (event.functionName == "TriggerString")
        TriggerString(event.stringParameter);
    else if (event.functionName == "TriggerObject")
        TriggerObject(event.objectReferenceParameter);
}

}  // namespace Corvane

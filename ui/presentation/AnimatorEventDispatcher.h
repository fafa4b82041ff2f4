#pragma once
// Turns clip events of the object's animations into static events, so views learn that their own animation
// reached a marked frame: each event passes the animator of the dispatcher's object (looked up at the moment
// of the event; null when the object has none) and the event's argument. Listeners compare the animator with
// their own.
//
// Clip events call it by method name: "Trigger", "TriggerInt", "TriggerFloat", "TriggerString",
// "TriggerObject" (whose object is named by the event's object reference, a resource or node path).
#include <string>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Corvane {

class AnimatorEventDispatcher final : public Engine::Component, public Engine::AnimationEventReceiver {
public:
    static inline Engine::Event<Engine::Animator*> OnEvent;
    static inline Engine::Event<Engine::Animator*, int> OnEventInt;
    static inline Engine::Event<Engine::Animator*, float> OnEventFloat;
    static inline Engine::Event<Engine::Animator*, const std::string&> OnEventString;
    static inline Engine::Event<Engine::Animator*, const std::string&> OnEventObject;

    void Trigger();
    void TriggerInt(int x);
    void TriggerFloat(float x);
    void TriggerString(const std::string& s);
    void TriggerObject(const std::string& obj);

    void OnAnimationEvent(const Engine::AnimationEvent& event) override;
};

}  // namespace Corvane

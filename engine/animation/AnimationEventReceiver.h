#pragma once
// Implemented by components that act on clip events. When a clip of a node's Animator passes an event, every
// receiver component on that node (enabled or not, like a message) is told, in component order; each picks the
// events whose functionName it handles and ignores the rest.
#include "engine/animation/AnimationEvent.h"

namespace Engine {

class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

}  // namespace Engine

#pragma once
// Implemented by components whose float properties clips animate (an animated counter's `progress`, a fill's
// amount). The Animator samples the curves of its current state after each update and hands every value to
// the receivers on the curve's node; each takes the properties it has and ignores the rest.
#include <string_view>

namespace Engine {

class AnimatedPropertyReceiver {
public:
    virtual ~AnimatedPropertyReceiver() = default;
    virtual void SetAnimatedFloat(std::string_view property, float value) = 0;
};

}  // namespace Engine

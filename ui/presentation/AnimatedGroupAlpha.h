#pragma once
// Lets the clips of an animator fade the fade group on the same node: an "alpha" curve sets its alpha.
#include "engine/animation/AnimatedPropertyReceiver.h"
#include "engine/core/Component.h"

namespace Corvane {

class AnimatedGroupAlpha final : public Engine::Component, public Engine::AnimatedPropertyReceiver {
public:
    void SetAnimatedFloat(std::string_view property, float value) override;
};

}  // namespace Corvane

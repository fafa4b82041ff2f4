#pragma once
// Lets a clip event ("PlayHaptic", its integer a Haptics::Type) ask for haptic feedback, exactly as the
// haptics service plays it: only while the switch is on, and only HEAVY_IMPACT vibrates.
#include "engine/animation/AnimationEventReceiver.h"
#include "engine/core/Component.h"

namespace Corvane {

class AnimatorHapticsPlayer final : public Engine::Component, public Engine::AnimationEventReceiver {
public:
    void PlayHaptic(int type);
    void OnAnimationEvent(const Engine::AnimationEvent& event) override;
};

}  // namespace Corvane

#pragma once
// Lets a clip event ("PlaySound", its text a sound id) play a sound effect: flat, once, at volume 1 and
// pitch 1, without a target or callback. An id the catalogue lacks plays nothing.
#include <string_view>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/core/Component.h"

namespace Corvane {

class AnimatorSoundPlayer final : public Engine::Component, public Engine::AnimationEventReceiver {
public:
    void PlaySound(std::string_view id);
    void OnAnimationEvent(const Engine::AnimationEvent& event) override;
};

}  // namespace Corvane

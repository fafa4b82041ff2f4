/*
 * Passes a clip event's text to the sound effect manager as the id to play; without a manager the
 * event is silently dropped.
 */
#include "ui/presentation/AnimatorSoundPlayer.h"

#include "ui/presentation/SoundEffectManager.h"

namespace Corvane {

void AnimatorSoundPlayer::PlaySound(std::string_view id) {
    if (SoundEffectManager* sounds = SoundEffectManager::instance.get()) sounds->Play(id, false);
}

void AnimatorSoundPlayer::OnAnimationEvent(const Engine::AnimationEvent& event) {
    if (event.functionName == "PlaySound") PlaySound(event.stringParameter);
}

}  // namespace Corvane

/*
 * Fills two registries with the presentation types: the component registry for what sits on nodes,
 * and the state behaviour registry for what belongs to animator states. Each entry pairs a C++
 * type with a string name, and the compiler doesn't check that the two agree. A type added to the
 * folder can't be found by name until it has a line here.
 */
#include "ui/PresentationComponents.h"

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "ui/presentation/AnimatedGroupAlpha.h"
#include "ui/presentation/AnimatorEventDispatcher.h"
#include "ui/presentation/AnimatorHapticsPlayer.h"
#include "ui/presentation/AnimatorSoundPlayer.h"
#include "ui/presentation/AutoDestructAnimator.h"
#include "ui/presentation/HapticsManager.h"
#include "ui/presentation/MusicManager.h"
#include "ui/presentation/SoundEffect.h"
#include "ui/presentation/SoundEffectManager.h"
#include "ui/presentation/TweenAlpha.h"
#include "ui/presentation/TweenAnchoredPosition.h"
#include "ui/presentation/TweenPosition.h"
#include "ui/presentation/TweenScale.h"
#include "ui/presentation/VisualEffect.h"
#include "ui/presentation/VisualEffectManager.h"

namespace Corvane {

void RegisterPresentationComponents() {
    Engine::ComponentRegistry::Register<AnimatedGroupAlpha>("AnimatedGroupAlpha");
    Engine::ComponentRegistry::Register<AnimatorEventDispatcher>("AnimatorEventDispatcher");
    Engine::ComponentRegistry::Register<AnimatorHapticsPlayer>("AnimatorHapticsPlayer");
    Engine::ComponentRegistry::Register<AnimatorSoundPlayer>("AnimatorSoundPlayer");
    Engine::ComponentRegistry::Register<HapticsManager>("HapticsManager");
    Engine::ComponentRegistry::Register<MusicManager>("MusicManager");
    Engine::ComponentRegistry::Register<SoundEffect>("SoundEffect");
    // TutorialVisual::Show plays its text box sound through this type's instance and stays silent
    // when there is none.
    Engine::ComponentRegistry::Register<SoundEffectManager>("SoundEffectManager");
    Engine::ComponentRegistry::Register<TweenAlpha>("TweenAlpha");
    Engine::ComponentRegistry::Register<TweenAnchoredPosition>("TweenAnchoredPosition");
    Engine::ComponentRegistry::Register<TweenPosition>("TweenPosition");
    Engine::ComponentRegistry::Register<TweenScale>("TweenScale");
    Engine::ComponentRegistry::Register<VisualEffect>("VisualEffect");
    Engine::ComponentRegistry::Register<VisualEffectManager>("VisualEffectManager");
    // Goes to StateMachineBehaviour's registry, not the component one, so a lookup among
    // components is not where this name is entered.
    Engine::StateMachineBehaviour::Register<AutoDestructAnimator>("AutoDestructAnimator");
}

}  // namespace Corvane

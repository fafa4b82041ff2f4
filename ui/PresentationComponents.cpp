#include "ui/PresentationComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "ui/presentation/MusicManager.h"
#include "ui/presentation/SoundEffect.h"
#include "ui/presentation/SoundEffectManager.h"
#include "ui/presentation/TweenAlpha.h"
#include "ui/presentation/TweenAnchoredPosition.h"
#include "ui/presentation/TweenPosition.h"
#include "ui/presentation/TweenScale.h"

namespace Corvane {

void RegisterPresentationComponents() {
    Engine::ComponentRegistry::Register<MusicManager>("MusicManager");
    Engine::ComponentRegistry::Register<SoundEffect>("SoundEffect");
    Engine::ComponentRegistry::Register<SoundEffectManager>("SoundEffectManager");
    Engine::ComponentRegistry::Register<TweenAlpha>("TweenAlpha");
    Engine::ComponentRegistry::Register<TweenAnchoredPosition>("TweenAnchoredPosition");
    Engine::ComponentRegistry::Register<TweenPosition>("TweenPosition");
    Engine::ComponentRegistry::Register<TweenScale>("TweenScale");
}

}  // namespace Corvane

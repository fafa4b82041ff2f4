/*
 * Ties each tutorial component type to the name under which the registry knows it, then hands over
 * to the screen tutorials' own registration. The names are plain strings, separate from the C++
 * types, so renaming a class leaves its registered name as it was.
 */
#include "tutorials/TutorialsComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "tutorials/BasicGameplayTutorial.h"
#include "tutorials/BoostersTutorial.h"
#include "tutorials/ComboTutorial.h"
#include "tutorials/ScreenTutorialsComponents.h"
#include "tutorials/TutorialBackground.h"
#include "tutorials/TutorialManager.h"
#include "tutorials/TutorialStep.h"
#include "tutorials/TutorialVisual.h"
#include "tutorials/TutorialVisualMotion.h"

namespace Corvane {

void RegisterTutorialsComponents() {
    Engine::ComponentRegistry::Register<TutorialManager>("TutorialManager");
    Engine::ComponentRegistry::Register<BasicGameplayTutorial>("BasicGameplayTutorial");
    Engine::ComponentRegistry::Register<ComboTutorial>("ComboTutorial");
    Engine::ComponentRegistry::Register<BoostersTutorial>("BoostersTutorial");
    Engine::ComponentRegistry::Register<TutorialBackground>("TutorialBackground");
    Engine::ComponentRegistry::Register<TutorialStep>("TutorialStep");
    Engine::ComponentRegistry::Register<TutorialVisual>("TutorialVisual");
    Engine::ComponentRegistry::Register<TutorialVisualMotion>("TutorialVisualMotion");
    // A new screen tutorial belongs in that function; the list above holds the rest.
    RegisterScreenTutorialsComponents();
}

}  // namespace Corvane

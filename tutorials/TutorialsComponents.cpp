#include "tutorials/TutorialsComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "tutorials/TutorialBackground.h"
#include "tutorials/TutorialManager.h"
#include "tutorials/TutorialStep.h"
#include "tutorials/TutorialVisual.h"

namespace Corvane {

void RegisterTutorialsComponents() {
    Engine::ComponentRegistry::Register<TutorialManager>("TutorialManager");
    Engine::ComponentRegistry::Register<TutorialBackground>("TutorialBackground");
    Engine::ComponentRegistry::Register<TutorialStep>("TutorialStep");
    Engine::ComponentRegistry::Register<TutorialVisual>("TutorialVisual");
}

}  // namespace Corvane

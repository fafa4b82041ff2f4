/*
 * Fills the engine's component registry by calling one registration function per game folder,
 * ending with the boot's own two types.
 */
#include "boot/GameComponents.h"

#include "ai/AIComponents.h"
#include "boot/Loader.h"
#include "boot/LoadingUI.h"
#include "debug/DebugComponents.h"
#include "engine/core/ComponentRegistry.h"
#include "foundation/FoundationComponents.h"
#include "hud/HudComponents.h"
#include "match/MatchComponents.h"
#include "profile/ProfileComponents.h"
#include "progression/ProgressionComponents.h"
#include "screens/ScreensComponents.h"
#include "sdk/supportdesk/SupportDeskComponents.h"
#include "services/ServicesComponents.h"
#include "tutorials/TutorialsComponents.h"
#include "ui/UiComponents.h"

namespace Corvane {

void RegisterBootComponents() {
    // The string is the key that scene and template files use, independent of the C++ class name.
    // Renaming the class can leave it alone, but changing the string means changing the files that
    // name it too. Registration has to come before a scene that uses these names is loaded.
    Engine::ComponentRegistry::Register<Loader>("Loader");
    Engine::ComponentRegistry::Register<LoadingUI>("LoadingUI");
}

void RegisterGameComponents() {
    // In layer order, one line per game folder; the SDKs' view components first.
    Sdk::RegisterSupportDeskComponents();
    RegisterFoundationComponents();
    RegisterProfileComponents();
    RegisterUiComponents();
    RegisterMatchComponents();
    RegisterAiComponents();
    RegisterHudComponents();
    RegisterProgressionComponents();
    RegisterServicesComponents();
    RegisterScreensComponents();
    RegisterTutorialsComponents();
    RegisterDebugComponents();
    RegisterBootComponents();
}

}  // namespace Corvane

#include "screens/ScreensComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "screens/GenericPopup.h"
#include "screens/LevelQuitConfirmationPopup.h"
#include "screens/MatchScreen.h"
#include "screens/QuickSettingsPopup.h"
#include "screens/SplashScreen.h"
#include "screens/TargetedAdsPopup.h"

namespace Corvane {

void RegisterScreensComponents() {
    Engine::ComponentRegistry::Register<SplashScreen>("SplashScreen");
    Engine::ComponentRegistry::Register<MatchScreen>("MatchScreen");
    Engine::ComponentRegistry::Register<TargetedAdsPopup>("TargetedAdsPopup");
    Engine::ComponentRegistry::Register<GenericPopup>("GenericPopup");
    Engine::ComponentRegistry::Register<QuickSettingsPopup>("QuickSettingsPopup");
    Engine::ComponentRegistry::Register<LevelQuitConfirmationPopup>("LevelQuitConfirmationPopup");
}

}  // namespace Corvane

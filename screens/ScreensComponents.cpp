#include "screens/ScreensComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "screens/GenericPopup.h"
#include "screens/SplashScreen.h"
#include "screens/TargetedAdsPopup.h"

namespace Corvane {

void RegisterScreensComponents() {
    Engine::ComponentRegistry::Register<SplashScreen>("SplashScreen");
    Engine::ComponentRegistry::Register<TargetedAdsPopup>("TargetedAdsPopup");
    Engine::ComponentRegistry::Register<GenericPopup>("GenericPopup");
}

}  // namespace Corvane

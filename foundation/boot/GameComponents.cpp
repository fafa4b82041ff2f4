#include "foundation/boot/GameComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "foundation/FoundationComponents.h"
#include "foundation/NetComponents.h"
#include "foundation/boot/Loader.h"
#include "foundation/boot/LoadingUI.h"
#include "profile/ProfileComponents.h"
#include "services/ServicesComponents.h"
#include "ui/PresentationComponents.h"
#include "ui/navigation/NavigationComponents.h"
#include "ui/widgets/WidgetComponents.h"

namespace Corvane {

void RegisterGameComponents() {
    RegisterFoundationComponents();
    RegisterNetComponents();
    RegisterProfileComponents();
    RegisterPresentationComponents();
    RegisterNavigationComponents();
    RegisterWidgetComponents();
    RegisterServicesComponents();
    Engine::ComponentRegistry::Register<Loader>("Loader");
    Engine::ComponentRegistry::Register<LoadingUI>("LoadingUI");
}

}  // namespace Corvane

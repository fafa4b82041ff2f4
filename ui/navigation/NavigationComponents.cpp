/*
 * Fills the component registry with one entry for each navigation component, pairing a C++ type
 * with the string that data files use for it.
 */
#include "ui/navigation/NavigationComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "ui/navigation/BannerAdSpacer.h"
#include "ui/navigation/BusyOverlay.h"
#include "ui/navigation/ConnectionErrorOverlay.h"
#include "ui/navigation/Fader.h"
#include "ui/navigation/LoggingScreen.h"
#include "ui/navigation/Panel.h"
#include "ui/navigation/Popup.h"
#include "ui/navigation/PopupManager.h"
#include "ui/navigation/Screen.h"
#include "ui/navigation/ScreenManager.h"
#include "ui/navigation/ScreenTransition.h"

namespace Corvane {

// The strings are written out separately from the types, so renaming a class leaves its string as
// it was, while changing a string breaks the files that use it.
void RegisterNavigationComponents() {
    Engine::ComponentRegistry::Register<ScreenManager>("ScreenManager");
    Engine::ComponentRegistry::Register<Screen>("Screen");
    // A derived screen has an entry of its own, since the template argument decides which class a
    // name stands for.
    Engine::ComponentRegistry::Register<LoggingScreen>("LoggingScreen");
    Engine::ComponentRegistry::Register<ScreenTransition>("ScreenTransition");
    Engine::ComponentRegistry::Register<PopupManager>("PopupManager");
    Engine::ComponentRegistry::Register<Popup>("Popup");
    Engine::ComponentRegistry::Register<Panel>("Panel");
    Engine::ComponentRegistry::Register<Fader>("Fader");
    Engine::ComponentRegistry::Register<BusyOverlay>("BusyOverlay");
    Engine::ComponentRegistry::Register<ConnectionErrorOverlay>("ConnectionErrorOverlay");
    Engine::ComponentRegistry::Register<BannerAdSpacer>("BannerAdSpacer");
}

}  // namespace Corvane

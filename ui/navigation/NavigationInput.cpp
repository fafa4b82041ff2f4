#include "ui/navigation/NavigationInput.h"

#include "ui/navigation/BusyOverlay.h"
#include "ui/navigation/PopupManager.h"

namespace Corvane {

bool NavigationInput::IsEnabled() {
    if (PopupManager::instance && PopupManager::instance->showing()) return false;
    // The main scene always has a busy overlay; without one there is nothing that could be busy.
    if (BusyOverlay::instance && BusyOverlay::instance->showing()) return false;
    return true;
}

}  // namespace Corvane

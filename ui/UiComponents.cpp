/*
 * Gathers the UI registrations in one call, so callers needn't know the separate groups.
 */
#include "ui/UiComponents.h"

#include "ui/PresentationComponents.h"
#include "ui/navigation/NavigationComponents.h"
#include "ui/widgets/WidgetComponents.h"

namespace Corvane {

void RegisterUiComponents() {
    RegisterPresentationComponents();
    RegisterNavigationComponents();
    RegisterWidgetComponents();
}

}  // namespace Corvane

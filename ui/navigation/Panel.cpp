/*
 * Passes a panel's button binding and its input check on to the shared navigation helpers, keeping
 * no state itself.
 */
#include "ui/navigation/Panel.h"

#include "engine/core/Node.h"
#include "ui/navigation/NamedButtons.h"
#include "ui/navigation/NavigationInput.h"

namespace Corvane {

void Panel::RegisterButtons(ButtonHandler buttonHandler) {
    BindNamedButtons(node(), std::move(buttonHandler));
}

bool Panel::IsInputEnabled() const {
    return NavigationInput::IsEnabled();
}

}  // namespace Corvane

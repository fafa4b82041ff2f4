#include "ui/navigation/Panel.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "ui/navigation/NavigationInput.h"

namespace Corvane {

void Panel::RegisterButtons(ButtonHandler buttonHandler) {
    if (!buttonHandler) return;
    for (Engine::Button* button : node().GetComponentsInChildren<Engine::Button>(true)) {
        std::string name = button->node().name();
        button->onClick.AddListener([buttonHandler, name] { buttonHandler(name); });
    }
}

bool Panel::IsInputEnabled() const {
    return NavigationInput::IsEnabled();
}

}  // namespace Corvane

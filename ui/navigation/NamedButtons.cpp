/*
 * Adds a click listener to each button found, holding its own copy of the handler and of the name
 * the button had when bound.
 */
#include "ui/navigation/NamedButtons.h"

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Corvane {

void BindNamedButtons(Engine::Node& root, NamedButtonHandler handler, Engine::Object* owner) {
    if (!handler) return;
    const Engine::Ref<Engine::Object> guard = owner;
    // The guard is null both when no owner was given and when the owner is gone; this flag tells
    // the two apart.
    const bool owned = owner != nullptr;
    for (Engine::Button* button : root.GetComponentsInChildren<Engine::Button>(true)) {
        button->onClick.AddListener([handler, guard, owned, name = button->node().name()] {
            if (owned && !guard) return;
            handler(name);
        });
    }
}

}  // namespace Corvane

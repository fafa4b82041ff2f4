#pragma once
// The one way screens, popups and panels bind their buttons: by object name. Every button under the root,
// inactive ones too, reports its node's name to the handler when clicked. Buttons made later are not bound;
// binding twice makes every click arrive twice.
#include <functional>
#include <string>

namespace Engine {
class Node;
class Object;
}  // namespace Engine

namespace Corvane {

using NamedButtonHandler = std::function<void(const std::string& name)>;

// With an `owner` the handler runs only while the owner lives, so a click that lands after the owner was
// destroyed does nothing (the handler may then capture the owner's `this`).
void BindNamedButtons(Engine::Node& root, NamedButtonHandler handler, Engine::Object* owner = nullptr);

}  // namespace Corvane

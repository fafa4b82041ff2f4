/*
 * Merges touch and mouse into one press test: while a touch exists the mouse is not consulted, and
 * position is written only when the result is true.
 */
#include "screens/PointerInput.h"

#include "engine/input/Input.h"

namespace Corvane {

bool PointerInput::PrimaryPointerDown(Engine::Vector2& position) {
    if (Engine::Input::touchCount() > 0) {
        const Engine::Touch touch = Engine::Input::GetTouch(0);
        if (touch.phase != Engine::TouchPhase::BEGAN) return false;
        position = touch.position;
        return true;
    }
    if (!Engine::Input::GetMouseButtonDown(0)) return false;
    position = Engine::Input::mousePosition();
    return true;
}

}  // namespace Corvane

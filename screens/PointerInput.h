#pragma once
// The primary pointer as the link taps of the splash and the consent popup read it: the first touch, or
// the left mouse button where there is no touch.
#include "engine/math/Vector2.h"

namespace Corvane {

class PointerInput {
public:
    // True on the frame the primary pointer went down, with its screen position.
    static bool PrimaryPointerDown(Engine::Vector2& position);
};

}  // namespace Corvane

#pragma once
// Clips its subtree to its own rectangle: pointer hits outside it do not reach the nodes below (a
// scroll view's viewport hides and shields the rows scrolled out of it).
//
// File type names: "RectMask2D", and "Mask" (the model clips both to the rectangle). No fields.
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace Engine {

class RectMask2D final : public Component {
public:
    bool Contains(Vector2 screenPoint) const;
};

}  // namespace Engine

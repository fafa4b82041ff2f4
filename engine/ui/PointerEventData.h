#pragma once
// What the event system tells the handlers of one pointer (a finger, or the mouse as pointer -1): where
// it is and how it moved, where it went down, and which nodes it is over, pressing or dragging. Node
// references are Refs, so a handler that destroys a node leaves the others safe.
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace Engine {

class Graphic;

// One hit of a raycast: the graphic's node, valid during the call that produced it.
struct RaycastResult {
    Ref<Node> node;
    Ref<Graphic> graphic;
    Vector2 screenPosition{0, 0};
    int sortingOrder = 0;
    int depth = 0;  // draw order within its canvas
    bool isValid() const { return static_cast<bool>(node); }
};

// The base of every event's data; a handler may mark it used.
class BaseEventData {
public:
    virtual ~BaseEventData() = default;
    bool used() const { return m_used; }
    void Use() { m_used = true; }
    void Reset() { m_used = false; }

private:
    bool m_used = false;
};

class PointerEventData : public BaseEventData {
public:
    enum class InputButton { LEFT, RIGHT, MIDDLE };

    int pointerId = 0;
    InputButton button = InputButton::LEFT;
    Vector2 position{0, 0};
    Vector2 delta{0, 0};
    Vector2 pressPosition{0, 0};
    Vector2 scrollDelta{0, 0};
    int clickCount = 0;
    float clickTime = 0.0f;  // unscaled time of the last press
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;

    Ref<Node> pointerEnter;     // the node under the pointer that took the last enter
    Ref<Node> pointerPress;     // the node that took the press (down handler, or click handler)
    Ref<Node> rawPointerPress;  // the node hit at the press
    Ref<Node> lastPress;
    Ref<Node> pointerDrag;  // the node that takes the drag
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<Ref<Node>> hovered;

    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
};

}  // namespace Engine

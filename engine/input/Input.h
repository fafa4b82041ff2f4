#pragma once
// The input model: touches, keys and the mouse, as seen during one frame. Tests and the window host
// inject events; the runtime applies them at the start of the next frame, so a press injected between
// frames is "down" for exactly that frame.
#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"

namespace Engine {

enum class KeyCode {
    NONE,
    ESCAPE,
    RETURN,
    SPACE,
    BACKSPACE,
    TAB,
    UP_ARROW,
    DOWN_ARROW,
    LEFT_ARROW,
    RIGHT_ARROW,
    LEFT_SHIFT,
    LEFT_CONTROL,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    ALPHA0,
    ALPHA1,
    ALPHA2,
    ALPHA3,
    ALPHA4,
    ALPHA5,
    ALPHA6,
    ALPHA7,
    ALPHA8,
    ALPHA9,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    COUNT
};

enum class TouchPhase { BEGAN, MOVED, STATIONARY, ENDED, CANCELED };

struct Touch {
    int fingerId = 0;
    Vector2 position{0, 0};
    Vector2 deltaPosition{0, 0};
    TouchPhase phase = TouchPhase::BEGAN;
    int tapCount = 1;
};

class Input {
public:
    // ---- reading (game code)
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static int touchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    static Vector2 mousePosition();
    static Vector2 mouseScrollDelta();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool cursorVisible();
    static void SetCursorVisible(bool visible);
    static bool anyKeyDown();

    // ---- injecting (tests, window host); applied at the next BeginFrame
    static void PressKey(KeyCode key);    // down this coming frame
    static void ReleaseKey(KeyCode key);  // up this coming frame
    static void TapKey(KeyCode key);      // down next frame, up the one after
    static void TouchBegin(int fingerId, Vector2 position);
    static void TouchMove(int fingerId, Vector2 position);
    static void TouchEnd(int fingerId, Vector2 position);
    static void SetMousePosition(Vector2 position);
    static void SetMouseButton(int button, bool down);
    static void AddMouseScroll(Vector2 delta);

    // ---- driven by the runtime
    static void BeginFrame();
    static void Reset();
};

}  // namespace Engine

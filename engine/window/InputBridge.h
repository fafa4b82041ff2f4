#pragma once
// SDL's events as the engine's input: the mouse as the pointer and as a touch (the game is played by touch,
// so the left button taps, drags and releases like a finger), touch-screen fingers as touches, the keys
// the game reads (Escape is the back key), typed text, and the window's focus and minimising.
//
// Window coordinates (top-left origin, in window points) become display pixels from the bottom-left, the
// engine's screen space.
#include <SDL.h>

#include <cstdint>
#include <map>

#include "engine/math/Vector2.h"

namespace Engine {

class Runtime;

class InputBridge {
public:
    // Call before the events of a frame: releases held back from the last frame go in now.
    void BeginPump();
    // Returns false for a quit request (the window's close button).
    bool Handle(const SDL_Event& event, SDL_Window* window, Runtime* runtime);

    // Window points to display pixels.
    static Vector2 ToScreen(SDL_Window* window, float x, float y);

private:
    int FreeFinger() const;
    void MouseDown(int button, Vector2 position);
    void MouseUp(int button, Vector2 position);

    std::map<std::int64_t, int> m_fingers;  // SDL finger id -> engine finger id
    int m_mouseFinger = -1;                 // the touch the left button holds, or -1
    bool m_pressedThisPump[3] = {false, false, false};
    bool m_releaseNext[3] = {false, false, false};
    Vector2 m_releasePosition{0, 0};
};

}  // namespace Engine

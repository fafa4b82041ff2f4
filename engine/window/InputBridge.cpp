/*
 * Turns SDL events into calls on the engine's Input, TextInput and Application classes and on the
 * runtime passed in. BeginPump must run before a frame's events go through Handle: it clears the
 * marks of buttons pressed in the last pump and delivers the releases that Handle held back. Mouse
 * and finger positions pass through ToScreen first, so Input receives drawable pixels with y
 * counted upwards. The touch held by the mouse and the real fingers take their ids from one pool,
 * so they never share one.
 */
#include "engine/window/InputBridge.h"

#include "engine/host/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/TextInput.h"
#include "engine/platform/Application.h"

namespace Engine {

namespace {

// Letters, digits and function keys map by offset, which needs the KeyCode values to run in the
// same unbroken order as SDL's: SDLK_c is SDLK_a + 2 and becomes KeyCode::A + 2. Right-hand
// modifiers fold into the left ones. A key without a counterpart gives NONE, which Handle drops.
KeyCode KeyOf(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::ALPHA0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::ESCAPE;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::RETURN;
        case SDLK_SPACE:
            return KeyCode::SPACE;
        case SDLK_BACKSPACE:
            return KeyCode::BACKSPACE;
        case SDLK_TAB:
            return KeyCode::TAB;
        case SDLK_UP:
            return KeyCode::UP_ARROW;
        case SDLK_DOWN:
            return KeyCode::DOWN_ARROW;
        case SDLK_LEFT:
            return KeyCode::LEFT_ARROW;
        case SDLK_RIGHT:
            return KeyCode::RIGHT_ARROW;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return KeyCode::LEFT_SHIFT;
        case SDLK_LCTRL:
        case SDLK_RCTRL:
            return KeyCode::LEFT_CONTROL;
        default:
            return KeyCode::NONE;
    }
}

// The result indexes the three-element button arrays. Right is 1 and middle is 2, the reverse of
// SDL's order, and other buttons give -1, which must be dropped before any indexing.
int ButtonIndex(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

}  // namespace

// With a window of 800 x 600 points and a drawable of 1600 x 1200 pixels, both scales are 2, so
// the point (100, 50) becomes (200, 1200 - 100) = (200, 1100).
Vector2 InputBridge::ToScreen(SDL_Window* window, float x, float y) {
    int w = 1, h = 1, pw = 1, ph = 1;
    SDL_GetWindowSize(window, &w, &h);
    SDL_GL_GetDrawableSize(window, &pw, &ph);
    // A window without area would make the scales divide by zero, so the point goes back as it
    // came.
    if (w <= 0 || h <= 0) return {x, y};
    const float sx = static_cast<float>(pw) / static_cast<float>(w),
                sy = static_cast<float>(ph) / static_cast<float>(h);
    return {x * sx, static_cast<float>(ph) - y * sy};
}

void InputBridge::BeginPump() {
    for (int b = 0; b < 3; ++b) {
        // Cleared for every button, so that a release in this pump goes straight to MouseUp unless
        // its press also arrives in this pump.
        m_pressedThisPump[b] = false;
        if (!m_releaseNext[b]) continue;
        m_releaseNext[b] = false;
        MouseUp(b, m_releasePosition);
    }
}

// Gives the smallest id that neither the mouse nor a finger holds. With the mouse on 0 and a
// finger on 1 the result is 2; once the mouse lets go, 0 is handed out again.
int InputBridge::FreeFinger() const {
    for (int id = 0;; ++id) {
        bool used = id == m_mouseFinger;
        for (const auto& [sdl, engine] : m_fingers) used = used || engine == id;
        if (!used) return id;
    }
}

void InputBridge::MouseDown(int button, Vector2 position) {
    Input::SetMousePosition(position);
    Input::SetMouseButton(button, true);
    m_pressedThisPump[button] = true;
    // Only the left button acts as a finger, and a touch already held by the mouse is not begun a
    // second time.
    if (button == 0 && m_mouseFinger < 0) {
        m_mouseFinger = FreeFinger();
        Input::TouchBegin(m_mouseFinger, position);
    }
}

void InputBridge::MouseUp(int button, Vector2 position) {
    Input::SetMousePosition(position);
    Input::SetMouseButton(button, false);
    if (button == 0 && m_mouseFinger >= 0) {
        Input::TouchEnd(m_mouseFinger, position);
        // Going back to -1 frees the id for FreeFinger and stops later mouse motion from moving a
        // touch that has ended.
        m_mouseFinger = -1;
    }
}

bool InputBridge::Handle(const SDL_Event& event, SDL_Window* window, Runtime* runtime) {
    switch (event.type) {
        case SDL_QUIT:
            return false;
        case SDL_MOUSEMOTION: {
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;  // the finger events say it already
            const Vector2 p = ToScreen(window, static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            Input::SetMousePosition(p);
            // Without the left button held there is no touch, so hovering moves the pointer alone.
            if (m_mouseFinger >= 0) Input::TouchMove(m_mouseFinger, p);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) break;
            const int button = ButtonIndex(event.button.button);
            if (button < 0) break;
            const Vector2 p = ToScreen(window, static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                MouseDown(button, p);
            } else if (m_pressedThisPump[button]) {
                // A click shorter than a frame: the press shows this frame, the release the next one.
                m_releaseNext[button] = true;
                m_releasePosition = p;
            } else {
                MouseUp(button, p);
            }
            break;
        }
        case SDL_MOUSEWHEEL:
            Input::AddMouseScroll({static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int w = 1, h = 1;
            SDL_GetWindowSize(window, &w, &h);
            // SDL gives finger positions as fractions of the window, so they are turned into
            // window points before ToScreen: 0.5 across an 800 point window is 400.
            const Vector2 p =
                ToScreen(window, event.tfinger.x * static_cast<float>(w), event.tfinger.y * static_cast<float>(h));
            const std::int64_t id = event.tfinger.fingerId;
            auto it = m_fingers.find(id);
            if (event.type == SDL_FINGERDOWN) {
                // A second down for a known finger is ignored; a new id would replace the old one
                // in the map and leave its touch without an end.
                if (it != m_fingers.end()) break;
                const int finger = FreeFinger();
                m_fingers[id] = finger;
                Input::TouchBegin(finger, p);
            } else if (it != m_fingers.end()) {
                if (event.type == SDL_FINGERMOTION) {
                    Input::TouchMove(it->second, p);
                } else {
                    Input::TouchEnd(it->second, p);
                    m_fingers.erase(it);
                }
            }
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat events of a held key are dropped, so one long press reaches Input as a
            // single press.
            if (event.key.repeat) break;
            const KeyCode key = KeyOf(event.key.keysym.sym);
            if (key == KeyCode::NONE) break;
            if (event.type == SDL_KEYDOWN)
                Input::PressKey(key);
            else
                Input::ReleaseKey(key);
            break;
        }
        case SDL_TEXTINPUT:
            TextInput::Type(event.text.text);
            break;
        case SDL_WINDOWEVENT:
            if (!runtime) break;
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_FOCUS_LOST: {
                    const bool focused = event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
                    // Only a real change goes on, so the runtime is not told the same focus state
                    // twice.
                    if (Application::isFocused() == focused) break;
                    Application::SetFocused(focused);
                    runtime->SetFocused(focused);
                    break;
                }
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_RESTORED: {
                    const bool paused = event.window.event == SDL_WINDOWEVENT_MINIMIZED;
                    if (Application::isPaused() == paused) break;
                    Application::SetPaused(paused);
                    runtime->SetPaused(paused);
                    break;
                }
                default:
                    break;
            }
            break;
        default:
            break;
    }
    return true;
}

}  // namespace Engine

#pragma once
// The one rule by which screens and panels decide whether to act on a button or a key: no popup is open
// (or there is no popup manager) and the busy overlay is not up.
//
// Keys are read through KeyDown and KeyUp here rather than straight from Engine::Input: a popup that acts
// on a key consumes it for the rest of the frame, so one Escape that closes a popup never also reaches
// the popup or screen that comes up under it in the same frame.
#include "engine/input/Input.h"

namespace Corvane {

class NavigationInput {
public:
    static bool IsEnabled();

    // The key went down (or came up) this frame and nothing has consumed it yet.
    static bool KeyDown(Engine::KeyCode key);
    static bool KeyUp(Engine::KeyCode key);
    // Marks the key as used for this frame: its down and up read false until the next frame.
    static void ConsumeKey(Engine::KeyCode key);
    static bool KeyConsumed(Engine::KeyCode key);
};

}  // namespace Corvane

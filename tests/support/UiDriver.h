#pragma once
// Drives the UI as a player would: finds a node by name or "/" path in the loaded scenes, works out
// where it is on the screen and taps, holds, drags or types there through Engine::Input, stepping the
// running runtime's frames. The event system decides what the touch hits, so a dimmer, a busy overlay
// or any other raycast target on top takes the touch, exactly as on a phone.
//
// A gesture the player could not make is refused with the reason (the node is missing, inactive, not
// interactable, covered by another raycast target, has no link of that number...). The Try... forms
// return the refusal; the plain forms fail the test with it (ADD_FAILURE) and return false.
//
// Paths: the first segment may name a node at any depth, each further one a direct child (as
// Node::FindInSubtree); of several matches the first active one counts.
#include <functional>
#include <string>
#include <string_view>

#include "engine/math/Vector2.h"

namespace Engine {
class Node;
}

namespace TestSupport {

class UiDriver {
public:
    struct Result {
        bool ok = true;
        std::string reason;
        explicit operator bool() const { return ok; }
        static Result Refused(std::string why) { return {false, std::move(why)}; }
    };

    // The finger id the driver's touches use (far from the ids a test injects itself).
    static constexpr int FINGER = 7;

    // ---- finding and reading
    static Engine::Node* Find(std::string_view path);
    // The node's text: an input field's text, a label's text (markup as set), or the first label below.
    static std::string TextOf(std::string_view path);
    // Active in the hierarchy and not fully faded out by the fade groups above it.
    static bool IsShown(std::string_view path);
    // The screen point at the centre of the node's rectangle.
    static Result ScreenCentre(std::string_view path, Engine::Vector2& point);

    // ---- gestures (each steps frames)
    static Result TryTap(std::string_view path);
    static bool Tap(std::string_view path);
    // Touches down, stays `seconds` of frames, lets go.
    static Result TryHold(std::string_view path, double seconds);
    static bool Hold(std::string_view path, double seconds);
    // Two taps, one frame apart.
    static Result TryDoubleTap(std::string_view path);
    static bool DoubleTap(std::string_view path);
    // Taps the first character of the label's link number `index`.
    static Result TryTapLink(std::string_view path, int index);
    static bool TapLink(std::string_view path, int index);
    // Touches down at the node's centre and moves by `delta` over `steps` frames before letting go.
    static Result TryDrag(std::string_view path, Engine::Vector2 delta, int steps = 5);
    static bool Drag(std::string_view path, Engine::Vector2 delta, int steps = 5);
    // A tap at a screen point, whatever is there.
    static void TapAt(Engine::Vector2 screenPoint);

    // ---- typing and keys
    // Focuses the input field (tapping it when it is not focused) and types the text.
    static Result TryType(std::string_view path, std::string_view text);
    static bool Type(std::string_view path, std::string_view text);
    static bool TypeText(std::string_view path, std::string_view text) { return Type(path, text); }
    // Submits the focused field: the keyboard's done key when it is up, else Return.
    static Result TrySubmit(std::string_view path);
    static bool Submit(std::string_view path);
    // A key pressed and released ("Escape", "Back", "Return", "Enter", "Space", "Backspace", "Tab",
    // "A".."Z", "0".."9", "F1".."F12"): down on the next frame, up on the one after.
    static bool Key(std::string_view name);
    static bool KeyDown(std::string_view name);
    static bool KeyUp(std::string_view name);

    // ---- screens
    // The game names its current screen through a provider it sets at start-up.
    using ScreenProvider = std::function<std::string()>;
    static void SetScreenProvider(ScreenProvider provider);
    // The provider's answer, or "" without one.
    static std::string CurrentScreen();

private:
    static Result CheckTappable(Engine::Node& node, Engine::Vector2 point, std::string_view path);
    static void Step(int frames = 1);
};

}  // namespace TestSupport

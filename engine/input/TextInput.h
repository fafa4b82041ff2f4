#pragma once
// Text typed on a keyboard, as the characters each frame brings (UTF-8), next to the key states of
// Input. A backspace arrives as "\b" and the Return key of a text keyboard as "\n". Tests and the window
// host type through Type; what is typed between frames shows at the next one. The UI system starts
// each text frame before it hands the text to the focused input field.
#include <string>
#include <string_view>

namespace Engine {

class TextInput {
public:
    // The characters typed this frame.
    static const std::string& inputString();
    // Injects typed text; it is this coming frame's input.
    static void Type(std::string_view text);

    // ---- driven by the runtime's UI system
    static void BeginFrame();
    static void Reset();
};

}  // namespace Engine

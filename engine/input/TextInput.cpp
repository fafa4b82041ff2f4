/*
 * Gathers typed text in one buffer and hands it over to a second, readable one when BeginFrame
 * runs.
 */
#include "engine/input/TextInput.h"

#include "engine/platform/RuntimeScope.h"

namespace Engine {
namespace {

struct State {
    std::string frame;
    std::string queued;
    State() {
        RuntimeScope::Register("TextInput", [this] {
            frame.clear();
            queued.clear();
        });
    }
};

State& state() {
    static State* s = new State();
    return *s;
}

}  // namespace

const std::string& TextInput::inputString() {
    return state().frame;
}

void TextInput::Type(std::string_view text) {
    state().queued.append(text);
}

void TextInput::BeginFrame() {
    State& s = state();
    // Clearing before the swap leaves queued empty for the next frame. Typing "a" and then "b"
    // between frames reads as "ab".
    s.frame.clear();
    s.frame.swap(s.queued);
}

void TextInput::Reset() {
    state().frame.clear();
    state().queued.clear();
}

}  // namespace Engine

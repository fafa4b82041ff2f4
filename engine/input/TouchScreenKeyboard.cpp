/*
 * Models the on-screen keyboard as a small state machine: Open shows it, and the first of Close,
 * PressDone or Cancel hides it and records why. Later closing calls find it hidden and leave the
 * status alone, so a Close after PressDone still reads DONE.
 */
#include "engine/input/TouchScreenKeyboard.h"

#include "engine/platform/Application.h"
#include "engine/platform/RuntimeScope.h"

namespace Engine {
namespace {

struct State {
    std::optional<bool> supported;
    bool visible = false;
    TouchScreenKeyboard::Type type = TouchScreenKeyboard::Type::DEFAULT;
    TouchScreenKeyboard::Status status = TouchScreenKeyboard::Status::LOST_FOCUS;
    int opened = 0;
    State() {
        RuntimeScope::Register("TouchScreenKeyboard", [this] { *this = State(false); });
    }
    // Builds the defaults without registering another reset callback.
    explicit State(bool) {}
};

State& state() {
    static State* s = new State();
    return *s;
}

}  // namespace

bool TouchScreenKeyboard::isSupported() {
    // Tests whether an override exists, not its value, so an override of false wins over the
    // platform too.
    if (state().supported) return *state().supported;
    const std::string& platform = Application::platform();
    return platform == "Android" || platform == "iOS" || platform == "IPhonePlayer";
}

void TouchScreenKeyboard::SetSupported(std::optional<bool> supported) {
    state().supported = supported;
}

bool TouchScreenKeyboard::visible() {
    return state().visible;
}

TouchScreenKeyboard::Type TouchScreenKeyboard::type() {
    return state().type;
}

TouchScreenKeyboard::Status TouchScreenKeyboard::status() {
    return state().status;
}

int TouchScreenKeyboard::openCount() {
    return state().opened;
}

void TouchScreenKeyboard::Open(Type type) {
    if (!isSupported()) return;
    State& s = state();
    s.visible = true;
    s.type = type;
    s.status = Status::VISIBLE;
    // Opening while already visible counts again and replaces the type; an unsupported device
    // never gets here.
    ++s.opened;
}

void TouchScreenKeyboard::Close() {
    State& s = state();
    if (!s.visible) return;
    s.visible = false;
    s.status = Status::LOST_FOCUS;
}

void TouchScreenKeyboard::PressDone() {
    State& s = state();
    if (!s.visible) return;
    s.visible = false;
    s.status = Status::DONE;
}

void TouchScreenKeyboard::Cancel() {
    State& s = state();
    if (!s.visible) return;
    s.visible = false;
    s.status = Status::CANCELED;
}

// Forgets the support override as well, so the platform decides again.
void TouchScreenKeyboard::Reset() {
    state() = State(false);
}

}  // namespace Engine

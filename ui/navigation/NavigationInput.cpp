#include "ui/navigation/NavigationInput.h"

#include <array>

#include "engine/platform/RuntimeScope.h"
#include "engine/time/Time.h"
#include "ui/navigation/BusyOverlay.h"
#include "ui/navigation/PopupManager.h"

namespace Corvane {

bool NavigationInput::IsEnabled() {
    if (PopupManager::instance && PopupManager::instance->showing()) return false;
    // The main scene always has a busy overlay; without one there is nothing that could be busy.
    if (BusyOverlay::instance && BusyOverlay::instance->showing()) return false;
    return true;
}

namespace {

// The frame in which each key was last consumed (0: never); frames count from 1 in every runtime.
// Cleared with the runtime, whose frame count starts again.
using FrameTable = std::array<long long, static_cast<std::size_t>(Engine::KeyCode::COUNT)>;
FrameTable& ConsumedFrames() {
    static FrameTable frames{};
    static const Engine::RuntimeScope::Token token =
        Engine::RuntimeScope::Register("NavigationInput consumed keys", [] { frames.fill(0); });
    (void)token;
    return frames;
}

std::size_t Index(Engine::KeyCode key) {
    return static_cast<std::size_t>(key);
}

bool ValidKey(Engine::KeyCode key) {
    return key > Engine::KeyCode::NONE && key < Engine::KeyCode::COUNT;
}

}  // namespace

bool NavigationInput::KeyConsumed(Engine::KeyCode key) {
    return ValidKey(key) && ConsumedFrames()[Index(key)] == static_cast<long long>(Engine::Time::frameCount()) + 1;
}

void NavigationInput::ConsumeKey(Engine::KeyCode key) {
    if (ValidKey(key)) ConsumedFrames()[Index(key)] = static_cast<long long>(Engine::Time::frameCount()) + 1;
}

bool NavigationInput::KeyDown(Engine::KeyCode key) {
    return Engine::Input::GetKeyDown(key) && !KeyConsumed(key);
}

bool NavigationInput::KeyUp(Engine::KeyCode key) {
    return Engine::Input::GetKeyUp(key) && !KeyConsumed(key);
}

}  // namespace Corvane

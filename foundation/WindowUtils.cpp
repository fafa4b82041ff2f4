#include "foundation/WindowUtils.h"

namespace Corvane {

WindowUtils::WindowHandle WindowUtils::GetCurrentProcessWindow() {
    return nullptr;
}

WindowUtils::WindowHandle WindowUtils::GetWindowForProcess(std::uint32_t) {
    return nullptr;
}

void WindowUtils::SetPositionAndSize(int, int, int, int) {}

void WindowUtils::SetPositionAndSize(WindowHandle, int, int, int, int) {}

void WindowUtils::SetTitle(std::string_view) {}

void WindowUtils::MoveToForeground(WindowHandle) {}

void WindowUtils::SetResizable(bool) {}

bool WindowUtils::GetResizable() {
    return false;
}

WindowUtils::Padding WindowUtils::GetWindowPadding() {
    return {};
}

}  // namespace Corvane

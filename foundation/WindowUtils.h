#pragma once
// Desktop window control. The game's hosts (headless and the SDL window) manage their own window, so every
// call here does nothing: handles are null, padding is 0, nothing is resizable.
#include <cstdint>
#include <string_view>

namespace Corvane {

class WindowUtils {
public:
    using WindowHandle = void*;

    struct Padding {
        int left = 0;
        int right = 0;
        int top = 0;
        int bottom = 0;
    };

    static WindowHandle GetCurrentProcessWindow();
    static WindowHandle GetWindowForProcess(std::uint32_t processID);
    static void SetPositionAndSize(int x, int y, int width, int height);
    static void SetPositionAndSize(WindowHandle hwnd, int x, int y, int width, int height);
    static void SetTitle(std::string_view text);
    static void MoveToForeground(WindowHandle hwnd);
    static void SetResizable(bool resizable);
    static bool GetResizable();
    static Padding GetWindowPadding();
};

}  // namespace Corvane

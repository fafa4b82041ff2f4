#pragma once
// A hidden window on the test display (Xvfb, Mesa's software renderer) hosting a headless-style runtime
// with a fixed frame time: tests build scenes or boot the game, step frames through the window host and
// read back the pictures it draws.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/window/PngFile.h"
#include "engine/window/WindowHost.h"
#include "tests/support/TestRuntime.h"
#include "tests/support/VirtualDisplay.h"

namespace WindowTests {

constexpr double FRAME = 1.0 / 60.0;
constexpr int WIDTH = 360;
constexpr int HEIGHT = 640;

struct Rgb {
    int r = 0, g = 0, b = 0;
};

// The pixel at (x, y) counted from the bottom-left, as the engine's screen points are.
inline Rgb PixelAt(const Engine::RgbaImage& image, float x, float y) {
    const int px = static_cast<int>(x), py = image.height - 1 - static_cast<int>(y);
    const std::uint8_t* p = image.At(px, py);
    return {p[0], p[1], p[2]};
}

inline bool Near(const Rgb& a, const Rgb& b, int tolerance = 6) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

inline ::testing::AssertionResult PixelIs(const Engine::RgbaImage& image, float x, float y, Rgb expected,
                                          int tolerance = 6) {
    const Rgb got = PixelAt(image, x, y);
    if (Near(got, expected, tolerance)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << got.r << "," << got.g << ","
                                         << got.b << ", expected " << expected.r << "," << expected.g << ","
                                         << expected.b;
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string reason;
        ASSERT_TRUE(TestSupport::VirtualDisplay::Ensure(&reason)) << reason;
        Engine::WindowOptions window;
        window.width = WIDTH;
        window.height = HEIGHT;
        window.hidden = true;
        window.vsync = false;
        window.audio = false;
        std::string error;
        m_host = Engine::WindowHost::Open(window, error);
        ASSERT_TRUE(m_host) << error;
        Engine::RuntimeOptions options = Options();
        options.frameTime = FRAME;
        options.application = m_host->DisplaySettings(options.application);
        m_runtime = std::make_unique<TestSupport::TestRuntime>(options);
        m_host->Attach(m_runtime->runtime());
    }
    void TearDown() override {
        m_runtime.reset();
        m_host.reset();
    }
    virtual Engine::RuntimeOptions Options() { return {}; }

    // Frames through the window: its input, the runtime's frame, drawing and presenting.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) m_host->StepFrame(FRAME);
    }
    // A real left click pushed to the window at a screen point (bottom-left origin; window points count
    // from the top-left), delivered by the next frame.
    void Click(float x, float y) {
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.type = type;
            event.button.windowID = SDL_GetWindowID(m_host->window());
            event.button.which = 0;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.clicks = 1;
            event.button.x = static_cast<int>(x);
            event.button.y = HEIGHT - static_cast<int>(y);
            SDL_PushEvent(&event);
        }
    }
    Engine::RgbaImage Capture() { return m_host->Capture(); }
    // Keeps a picture of what a test saw when asked to ($TESSAVALE_WINDOW_SHOTS names a folder).
    void Keep(const Engine::RgbaImage& image, const std::string& name) {
        if (const char* folder = std::getenv("TESSAVALE_WINDOW_SHOTS"); folder && *folder)
            Engine::PngFile::Write(std::string(folder) + "/" + name + ".png", image);
    }

    Engine::WindowHost& host() { return *m_host; }
    TestSupport::TestRuntime& harness() { return *m_runtime; }

private:
    std::unique_ptr<Engine::WindowHost> m_host;
    std::unique_ptr<TestSupport::TestRuntime> m_runtime;
};

}  // namespace WindowTests

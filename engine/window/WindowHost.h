#pragma once
// The desktop host: a window with an OpenGL 3.3 core context, stepping a Runtime with the display's real
// frame time at the game's target frame rate, drawing the scene and the UI model after each frame, and
// bringing in SDL's input and sound. The game runs in it exactly as headless: nothing in the game knows
// which host it has.
//
// It is the runtime's host: the runtime calls PumpInput before each frame's input and Present after the
// frame is done, so the window's part of a frame is the same whoever steps it.
//
// Use: Open the window, make the Runtime with DisplaySettings() (so the game lays out for this window)
// and the system device clock, Attach the runtime, then RunFrame until it returns false. Tests and
// screenshots use StepFrame with a fixed frame time instead, and Capture to read what was drawn.
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/host/RuntimeHost.h"
#include "engine/platform/ApplicationSettings.h"
#include "engine/window/PngFile.h"

namespace Engine {

class AudioOutput;
class GlyphAtlas;
class InputBridge;
class Runtime;
class SceneDrawer;
class TextureCache;
class UiDrawer;

struct WindowOptions {
    int width = 540;  // window points
    int height = 960;
    std::string title = "Tessavale";
    bool hidden = false;  // screenshots and tests need no window on screen
    bool vsync = true;
    bool audio = true;
    // The phone the layout is made for: the window counts as that phone scaled to the window's size, so a
    // layout in physical units fills the window as it fills the phone.
    int referenceWidth = 1080;
    int referenceHeight = 1920;
    float referenceDpi = 420.0f;
};

class WindowHost final : public RuntimeHost {
public:
    // Opens the window; null with the reason in `error` when there is no display or no OpenGL 3.3.
    static std::unique_ptr<WindowHost> Open(const WindowOptions& options, std::string& error);
    ~WindowHost() override;
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    // The application settings `base` with this window's display size, dpi and refresh rate.
    ApplicationSettings DisplaySettings(ApplicationSettings base = {}) const;
    // Hosts the runtime from its next frame on, and starts the sound device.
    void Attach(Runtime& runtime);

    // The host's part of a frame (the runtime calls these).
    void PumpInput(Runtime& runtime) override;
    void Present(Runtime& runtime) override;

    // One frame on the real clock: input, the runtime's frame, drawing, presenting, then a wait for the
    // target frame rate. False once the player closed the window or the game quit.
    bool RunFrame();
    // One frame of `dt` seconds, drawn and presented, with no waiting (tests, screenshots).
    bool StepFrame(double dt);

    // Draws the current state again and reads it back, top row first: opaque, or with `keepAlpha` the
    // coverage of what was drawn over a clear background (pictures cut out of their background).
    RgbaImage Capture(bool keepAlpha = false);
    bool SaveScreenshot(const std::string& path);

    SDL_Window* window() const { return m_window; }
    int drawableWidth() const { return m_drawableWidth; }
    int drawableHeight() const { return m_drawableHeight; }
    // Draw calls and the time of the last frame's drawing, in milliseconds.
    int lastDrawCalls() const { return m_lastDrawCalls; }
    double lastDrawMilliseconds() const { return m_lastDrawMs; }

private:
    WindowHost() = default;
    void Pump();
    void Draw();
    void Show();
    void RefreshDisplay();
    void MakeTarget();
    void DropTarget();

    struct Target {
        unsigned framebuffer = 0, color = 0, depth = 0;
        int width = 0, height = 0;
    };

    WindowOptions m_options;
    SDL_Window* m_window = nullptr;
    SDL_GLContext m_context = nullptr;
    Runtime* m_runtime = nullptr;
    std::unique_ptr<InputBridge> m_input;
    std::unique_ptr<TextureCache> m_textures;
    std::unique_ptr<GlyphAtlas> m_atlas;
    std::unique_ptr<SceneDrawer> m_scene;
    std::unique_ptr<UiDrawer> m_ui;
    std::unique_ptr<AudioOutput> m_audio;
    int m_drawableWidth = 0, m_drawableHeight = 0;
    Target m_target;
    Uint64 m_lastCounter = 0;
    int m_lastDrawCalls = 0;
    double m_lastDrawMs = 0.0;
    bool m_quit = false;
    float m_clearAlpha = 1.0f;
};

}  // namespace Engine

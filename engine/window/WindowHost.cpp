#include "engine/window/WindowHost.h"

// Sections: opening · display · frames · drawing · screenshots

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "engine/host/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/time/FrameClock.h"
#include "engine/window/AudioOutput.h"
#include "engine/window/GlyphAtlas.h"
#include "engine/window/InputBridge.h"
#include "engine/window/QuietStandardError.h"
#include "engine/window/SceneDrawer.h"
#include "engine/window/TextureCache.h"
#include "engine/window/UiDrawer.h"

namespace Engine {

// ---- opening ------------------------------------------------------------------------------------------------

std::unique_ptr<WindowHost> WindowHost::Open(const WindowOptions& options, std::string& error) {
    // The game handles its own quit; SDL must not take over Ctrl+C in a terminal.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Touch screens send their own finger events; no fake mouse from them, no fake touches from the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    bool started = false;
    {
        QuietStandardError quiet;
        started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }
    if (!started) {
        error = std::string("no display to open a window on (") + SDL_GetError() + ")";
        return nullptr;
    }
    // With no display SDL falls back to drawing nowhere; that counts as no display unless the player
    // asked for such a driver by name.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") && !(asked && *asked)) {
        error = "no display to open a window on (neither an X11 nor a Wayland display is reachable)";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    std::unique_ptr<WindowHost> host(new WindowHost());
    host->m_options = options;
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
    host->m_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      std::max(1, options.width), std::max(1, options.height), flags);
    if (!host->m_window) {
        error = std::string("cannot open a window (") + SDL_GetError() + ")";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    host->m_context = SDL_GL_CreateContext(host->m_window);
    if (!host->m_context || epoxy_gl_version() < 33) {
        error = std::string("no OpenGL 3.3 core context (") + SDL_GetError() + ")";
        if (host->m_context) SDL_GL_DeleteContext(host->m_context);
        host->m_context = nullptr;
        SDL_DestroyWindow(host->m_window);
        host->m_window = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    if (!options.vsync || SDL_GL_SetSwapInterval(1) != 0) SDL_GL_SetSwapInterval(0);
    Log::Info(std::string("window: OpenGL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    host->m_input = std::make_unique<InputBridge>();
    host->m_textures = std::make_unique<TextureCache>();
    host->m_atlas = std::make_unique<GlyphAtlas>();
    host->m_scene = std::make_unique<SceneDrawer>();
    host->m_ui = std::make_unique<UiDrawer>(*host->m_textures, *host->m_atlas);
    host->RefreshDisplay();
    return host;
}

WindowHost::~WindowHost() {
    m_audio.reset();
    if (m_runtime && Runtime::Current() == m_runtime && m_runtime->host() == this) m_runtime->SetHost(nullptr);
    if (m_context) {
        SDL_GL_MakeCurrent(m_window, m_context);
        m_ui.reset();
        m_scene.reset();
        m_atlas.reset();
        m_textures.reset();
        DropTarget();
        SDL_GL_DeleteContext(m_context);
    }
    if (m_window) SDL_DestroyWindow(m_window);
    // SDL's video stays up for the rest of the process: a next window opens without loading the GL driver
    // again, and the driver's own allocations stay attributable until the process ends.
}

// ---- the frame buffer ----------------------------------------------------------------------------------------

// Every frame is drawn into this frame buffer, then copied to the window: a hidden window draws as well
// as a shown one, and a screenshot reads exactly the frame.
void WindowHost::MakeTarget() {
    const int width = m_drawableWidth, height = m_drawableHeight;
    if (m_target.framebuffer && m_target.width == width && m_target.height == height) return;
    SDL_GL_MakeCurrent(m_window, m_context);
    DropTarget();
    m_target.width = width;
    m_target.height = height;
    glGenFramebuffers(1, &m_target.framebuffer);
    glGenRenderbuffers(1, &m_target.color);
    glGenRenderbuffers(1, &m_target.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, m_target.color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, m_target.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, m_target.framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_target.color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_target.depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("window: the frame buffer is incomplete");
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void WindowHost::DropTarget() {
    if (!m_target.framebuffer) return;
    glDeleteFramebuffers(1, &m_target.framebuffer);
    glDeleteRenderbuffers(1, &m_target.color);
    glDeleteRenderbuffers(1, &m_target.depth);
    m_target = Target{};
}

// ---- display ------------------------------------------------------------------------------------------------

ApplicationSettings WindowHost::DisplaySettings(ApplicationSettings base) const {
    base.displayWidth = m_drawableWidth;
    base.displayHeight = m_drawableHeight;
    const float scale = std::min(static_cast<float>(m_drawableWidth) / static_cast<float>(m_options.referenceWidth),
                                 static_cast<float>(m_drawableHeight) / static_cast<float>(m_options.referenceHeight));
    base.dpi = std::max(1.0f, m_options.referenceDpi * scale);
    SDL_DisplayMode mode;
    const int display = m_window ? SDL_GetWindowDisplayIndex(m_window) : 0;
    if (SDL_GetCurrentDisplayMode(std::max(0, display), &mode) == 0 && mode.refresh_rate > 0)
        base.refreshRate = mode.refresh_rate;
    return base;
}

void WindowHost::RefreshDisplay() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(m_window, &w, &h);
    w = std::max(1, w);
    h = std::max(1, h);
    if (w == m_drawableWidth && h == m_drawableHeight) return;
    m_drawableWidth = w;
    m_drawableHeight = h;
    MakeTarget();
    // The game lays out again for the new size at its next frame.
    if (m_runtime) Application::Configure(DisplaySettings(Application::settings()));
}

void WindowHost::Attach(Runtime& runtime) {
    m_runtime = &runtime;
    runtime.SetHost(this);
    Application::Configure(DisplaySettings(Application::settings()));
    if (m_options.audio) {
        m_audio = std::make_unique<AudioOutput>();
        if (!m_audio->Open()) m_audio.reset();
    } else {
        Log::Info("window: sound is off");
    }
    m_lastCounter = SDL_GetPerformanceCounter();
}

// ---- frames ---------------------------------------------------------------------------------------------------

void WindowHost::PumpInput(Runtime& runtime) {
    (void)runtime;
    Pump();
}

void WindowHost::Present(Runtime& runtime) {
    (void)runtime;
    if (m_audio) m_audio->Sync();
    const Uint64 start = SDL_GetPerformanceCounter();
    Draw();
    Show();
    m_lastDrawMs = 1000.0 * static_cast<double>(SDL_GetPerformanceCounter() - start) /
                   static_cast<double>(SDL_GetPerformanceFrequency());
}

void WindowHost::Pump() {
    m_input->BeginPump();
    // Sizes can change without an event reaching us first (a window manager's own resize).
    RefreshDisplay();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_WINDOWEVENT &&
            (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_RESIZED))
            RefreshDisplay();
        if (!m_input->Handle(event, m_window, m_runtime)) m_quit = true;
    }
}

bool WindowHost::StepFrame(double dt) {
    if (!m_runtime) return false;
    m_runtime->Step(dt);
    // The close button ends the game as a quit from the game would, after the frame that saw it.
    if (m_quit && !m_runtime->quitRequested()) m_runtime->Quit();
    return !m_quit && !m_runtime->quitRequested();
}

bool WindowHost::RunFrame() {
    if (!m_runtime) return false;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const Uint64 now = SDL_GetPerformanceCounter();
    // The display's real frame time; the frame clock clamps a long stall to its maximum step.
    const double dt = std::max(0.0, static_cast<double>(now - m_lastCounter) / frequency);
    m_lastCounter = now;
    const bool running = StepFrame(dt);

    // Wait out the rest of the frame at the game's target frame rate (the display's refresh rate when the
    // game sets none). A swap that waits for the display has used the time already; a display that does
    // not pace its swaps (a virtual one) leaves it to us.
    const int refresh = std::max(1, Application::refreshRate());
    const int target = FrameClock::Active() && FrameClock::Active()->targetFrameRate() > 0
                           ? FrameClock::Active()->targetFrameRate()
                           : refresh;
    const double frame = 1.0 / std::clamp(target, 1, 1000);
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
    if (spent + 0.001 < frame) SDL_Delay(static_cast<Uint32>((frame - spent) * 1000.0));
    return running;
}

// ---- drawing ----------------------------------------------------------------------------------------------------

void WindowHost::Draw() {
    SDL_GL_MakeCurrent(m_window, m_context);
    MakeTarget();
    glBindFramebuffer(GL_FRAMEBUFFER, m_target.framebuffer);
    glViewport(0, 0, m_drawableWidth, m_drawableHeight);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glClearColor(0.0f, 0.0f, 0.0f, m_clearAlpha);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    m_scene->Draw(m_drawableWidth, m_drawableHeight);
    m_ui->Draw(m_drawableWidth, m_drawableHeight);
    m_lastDrawCalls = m_scene->drawCalls() + m_ui->drawCalls();
}

void WindowHost::Show() {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_target.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, m_drawableWidth, m_drawableHeight, 0, 0, m_drawableWidth, m_drawableHeight,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    SDL_GL_SwapWindow(m_window);
}

// ---- screenshots ------------------------------------------------------------------------------------------------

RgbaImage WindowHost::Capture(bool keepAlpha) {
    m_clearAlpha = keepAlpha ? 0.0f : 1.0f;
    Draw();
    m_clearAlpha = 1.0f;
    RgbaImage image;
    image.width = m_drawableWidth;
    image.height = m_drawableHeight;
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(image.width) * image.height * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_target.framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // GL reads bottom row first; pictures store the top row first. The frame is opaque.
    image.pixels.resize(rows.size());
    const std::size_t stride = static_cast<std::size_t>(image.width) * 4;
    for (int y = 0; y < image.height; ++y)
        std::copy_n(&rows[static_cast<std::size_t>(image.height - 1 - y) * stride], stride,
                    &image.pixels[static_cast<std::size_t>(y) * stride]);
    if (!keepAlpha)
        for (std::size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
    return image;
}

bool WindowHost::SaveScreenshot(const std::string& path) {
    return PngFile::Write(path, Capture());
}

}  // namespace Engine

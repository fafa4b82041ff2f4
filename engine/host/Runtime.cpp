#include "engine/host/Runtime.h"

#include <cmath>

#include "engine/core/LayerMask.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/ResourceFiles.h"
#include "engine/platform/RuntimeScope.h"

namespace Engine {

Runtime::Runtime(RuntimeOptions options) : m_options(std::move(options)) {
    if (s_current) Log::Error("a runtime was made while another one runs; runtimes never overlap");
    s_current = this;
    FrameClock::SetActive(&m_clock);
    m_deviceClock.SetUtcNow(m_options.deviceUtcOrigin);
    m_deviceClock.SetTimeZoneOffset(m_options.timeZoneOffset);
    DeviceClock::SetCurrent(&m_deviceClock);
    Random::InitState(m_options.randomSeed);
    ApplicationSettings app = m_options.application;
    app.dataFolder = m_options.dataFolder;
    Application::Configure(app);
    if (!m_options.resourcesFolder.empty()) ResourceFiles::SetFolder(m_options.resourcesFolder);
    Preferences::Open(m_options.dataFolder);
    m_world = std::make_unique<World>();
}

Runtime::~Runtime() {
    Shutdown();
}

void Runtime::Step(double dt) {
    if (m_shutDown) return;
    if (dt < 0) dt = m_options.frameTime;
    m_clock.BeginFrame(dt);
    m_deviceClock.Advance(dt);
    Input::BeginFrame();

    World& world = *m_world;
    world.scenes().Advance();
    world.RunStarts();
    while (m_clock.NextFixedStep()) {
        world.RunFixedUpdate();
        for (EngineSystem* system : world.systems()) system->FixedStep();
    }
    for (EngineSystem* system : world.systems()) system->BeforeUpdate();
    world.RunUpdate();
    world.RunRoutines();
    world.RunLateUpdate();
    for (EngineSystem* system : world.systems()) system->LateUpdate();
    world.ProcessDestroys();
    for (EngineSystem* system : world.systems()) system->EndFrame();
    m_clock.EndFrame();
}

void Runtime::Run(int frames) {
    for (int i = 0; i < frames; ++i) Step();
}

void Runtime::RunFor(double seconds) {
    int frames = static_cast<int>(std::ceil(seconds / m_options.frameTime - 1e-9));
    Run(frames);
}

void Runtime::SetPaused(bool paused) {
    m_world->BroadcastApplicationPause(paused);
}
void Runtime::SetFocused(bool focused) {
    m_world->BroadcastApplicationFocus(focused);
}

void Runtime::Quit() {
    m_quitRequested = true;
    m_world->BroadcastApplicationQuit();
    Preferences::Save();
}

bool Runtime::quitRequested() const {
    return m_quitRequested || Application::quitRequested();
}

std::vector<std::string> Runtime::Shutdown() {
    if (m_shutDown) return {};
    m_shutDown = true;
    m_world.reset();  // every scene and object goes, with its OnDisable and OnDestroy
    Preferences::Save();
    Preferences::Close();
    Application::Reset();
    ResourceFiles::Reset();
    std::vector<std::string> leaks = RuntimeScope::Leaks();
    for (const auto& leak : leaks) Log::Warning("left behind after the runtime ended: " + leak);
    RuntimeScope::ResetAll();
    Random::ResetForNewRuntime();
    LayerMask::Reset();
    Input::Reset();
    DeviceClock::SetCurrent(nullptr);
    FrameClock::SetActive(nullptr);
    if (s_current == this) s_current = nullptr;
    return leaks;
}

}  // namespace Engine

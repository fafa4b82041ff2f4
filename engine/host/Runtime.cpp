/*
 * Sets up the process-wide services, the world and the engine systems, moves them through frames
 * and takes them down again. Step moves the clocks first, then lets the world and the systems take
 * turns. The runtime owns the systems, while the world holds plain pointers to them in calling
 * order. Shutdown does its work once, whether called directly or by the destructor.
 */
#include "engine/host/Runtime.h"

#include <cmath>

#include "engine/animation/AnimationComponents.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/audio/AudioComponents.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Http.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/ResourceFiles.h"
#include "engine/platform/RuntimeScope.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiSystem.h"

namespace Engine {

Runtime::Runtime(RuntimeOptions options) : m_options(std::move(options)) {
    // Nothing in the data folder is read or written before its lock is held.
    if (!m_options.dataFolder.empty()) {
        DataFolderLock::Outcome outcome = DataFolderLock::Outcome::UNAVAILABLE;
        std::string problem;
        m_folderLock = DataFolderLock::Acquire(m_options.dataFolder, outcome, &problem);
        // A folder in use stops construction before any global slot is set, so there is nothing to
        // undo. Any other failure to lock is logged and the runtime goes on without the lock.
        if (outcome == DataFolderLock::Outcome::IN_USE) throw DataFolderInUse(m_options.dataFolder);
        if (m_folderLock) {
            // Whoever wrote a temporary file here no longer holds the folder: it never became a file.
            FileSystem::RemoveStaleTemporaryFiles(m_options.dataFolder);
        } else {
            Log::Warning("Runtime: the data folder " + m_options.dataFolder + " is not locked (" + problem + ")");
        }
    }
    if (s_current) Log::Error("a runtime was made while another one runs; runtimes never overlap");
    s_current = this;
    FrameClock::SetActive(&m_clock);
    // The headless clock is set up in both cases, as deviceClock() hands it out and Step advances
    // it even when the system clock is current.
    m_deviceClock.SetUtcNow(m_options.deviceUtcOrigin);
    m_deviceClock.SetTimeZoneOffset(m_options.timeZoneOffset);
    if (m_options.deviceClock == DeviceClockChoice::SYSTEM)
        DeviceClock::SetCurrent(&m_systemClock);
    else
        DeviceClock::SetCurrent(&m_deviceClock);
    Random::InitState(m_options.randomSeed);
    ApplicationSettings app = m_options.application;
    app.dataFolder = m_options.dataFolder;
    Application::Configure(app);
    if (!m_options.resourcesFolder.empty()) ResourceFiles::SetFolder(m_options.resourcesFolder);
    Preferences::Open(m_options.dataFolder);
    // The world must exist before MakeSystems, since AddSystem passes each system on to it.
    m_world = std::make_unique<World>();
    MakeSystems();
}

void Runtime::MakeSystems() {
    // The engine's component types, by the names scene and template files use (registering is idempotent).
    RegisterPhysicsComponents();
    RegisterRenderComponents();
    RegisterAnimationComponents();
    RegisterAudioComponents();
    RegisterUiComponents();
    // Order is the order of their callbacks within a frame.
    AddSystem<UiSystem>();
    AddSystem<PhysicsSystem>();
    AddSystem<AnimationSystem>();
    AddSystem<RenderSystem>();
    AddSystem<AudioSystem>();
}

EngineSystem* Runtime::AddSystem(std::unique_ptr<EngineSystem> system) {
    if (!system) return nullptr;
    if (m_shutDown) {
        Log::Warning("a system was registered after the runtime ended; it never runs");
        return nullptr;
    }
    // Taken before the move empties `system`; the world and the caller get this plain pointer,
    // while m_systems keeps ownership.
    EngineSystem* added = system.get();
    m_systems.push_back(std::move(system));
    m_world->AddSystem(added);
    return added;
}

Runtime::~Runtime() {
    Shutdown();
}

void Runtime::Step(double dt) {
    if (m_shutDown) return;
    // Zero is kept as a frame time; only a negative value is replaced.
    if (dt < 0) dt = m_options.frameTime;
    m_clock.BeginFrame(dt);
    m_deviceClock.Advance(dt);
    if (m_host) m_host->PumpInput(*this);
    Input::BeginFrame();
    Http::Poll(m_clock.unscaledTimeAsDouble());

    World& world = *m_world;
    world.scenes().Advance();
    // Starts come before the update phases because a component joins those lists after its Start,
    // and so can get its first update in the same frame.
    world.RunStarts();
    while (m_clock.NextFixedStep()) {
        world.RunFixedUpdate();
        EachSystem(&EngineSystem::FixedStep);
    }
    EachSystem(&EngineSystem::BeforeUpdate);
    world.RunUpdate();
    world.RunRoutines();
    world.RunLateUpdate();
    EachSystem(&EngineSystem::LateUpdate);
    world.ProcessDestroys();
    EachSystem(&EngineSystem::EndFrame);
    if (m_host) m_host->Present(*this);
    m_clock.EndFrame();
}

void Runtime::EachSystem(void (EngineSystem::*phase)()) {
    // By index: a system registered during the pass (a stand-in's first late answer) joins it at the end.
    const std::vector<EngineSystem*>& systems = m_world->systems();
    for (std::size_t i = 0; i < systems.size(); ++i) (systems[i]->*phase)();
}

void Runtime::Run(int frames) {
    for (int i = 0; i < frames; ++i) Step();
}

void Runtime::RunFor(double seconds) {
    // Rounds up, less a tiny margin so that a rounding error adds no frame: 0.25 s at 0.1 s a
    // frame gives 2.5 and so 3 frames, while a quotient of 60.0000000001 gives 60.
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
    // Set before the broadcast, so quitRequested() is already true inside the callbacks. Saving
    // comes last to include preferences they change.
    m_quitRequested = true;
    m_world->BroadcastApplicationQuit();
    Preferences::Save();
}

bool Runtime::quitRequested() const {
    return m_quitRequested || Application::quitRequested();
}

std::vector<std::string> Runtime::Shutdown() {
    if (m_shutDown) return {};
    // Set before the teardown: a callback that calls Shutdown again gets an empty list, and
    // AddSystem refuses new systems.
    m_shutDown = true;
    m_world->DestroyEverything();  // every scene and object goes, with its OnDisable and OnDestroy
    Http::Shutdown();
    // All systems leave the world's list before the first one is freed, so the world holds no
    // pointer to a freed system.
    for (auto it = m_systems.rbegin(); it != m_systems.rend(); ++it) m_world->RemoveSystem(it->get());
    while (!m_systems.empty()) m_systems.pop_back();  // last made, first ended
    m_world.reset();
    // Saved once objects and systems are gone, so preferences they set while ending are included,
    // and closed before the folder lock is released.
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
    DeviceClock::ResetForNewRuntime();
    Object::ResetCreationSerials();
    m_host = nullptr;
    FrameClock::SetActive(nullptr);
    if (s_current == this) s_current = nullptr;
    m_folderLock.reset();  // the last thing: the folder is another process's to take from here on
    return leaks;
}

}  // namespace Engine

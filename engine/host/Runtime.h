#pragma once
// One running game: the frame clock, the device clock, the world of scenes and components, and the
// platform services, stepped frame by frame. Headless by default: nothing waits for a display and every
// clock advances by the frame times given to Step, so tests never sleep.
//
// Process-wide state (static events, `instance` slots, caches, the global generator) belongs to the
// current runtime: Shutdown clears it, so the next runtime in the process starts from the same state.
// Runtimes never overlap.
//
// The runtime holds its data folder's lock from construction to Shutdown: a runtime whose folder another
// process holds is never made (the constructor throws DataFolderInUse before touching the folder).
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/World.h"
#include "engine/host/RuntimeHost.h"
#include "engine/platform/ApplicationSettings.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/time/DateTime.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/FrameClock.h"
#include "engine/time/HeadlessDeviceClock.h"
#include "engine/time/SystemDeviceClock.h"
#include "engine/time/TimeSpan.h"

namespace Engine {

// Which calendar clock the device has: the headless one follows the frames (tests, the simulator); the
// system one reads the operating system's clock and zone (a real host).
enum class DeviceClockChoice { HEADLESS, SYSTEM };

struct RuntimeOptions {
    std::string dataFolder;       // required: where preferences and the device id live
    std::string resourcesFolder;  // empty: the shipped resources
    double frameTime = 1.0 / 60.0;
    int randomSeed = 0;
    DeviceClockChoice deviceClock = DeviceClockChoice::HEADLESS;
    // The headless clock's start and zone (unused by the system clock).
    DateTime deviceUtcOrigin = DateTime(2026, 1, 1, 12, 0, 0, 0, DateTimeKind::UTC);
    TimeSpan timeZoneOffset = TimeSpan::Zero;
    ApplicationSettings application;  // its dataFolder is taken from the field above
};

class Runtime {
public:
    // Throws DataFolderInUse when another process holds `options.dataFolder`.
    explicit Runtime(RuntimeOptions options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime* Current() { return s_current; }

    // One frame of `dt` seconds (the default frame time when negative): the host's input, the frame's
    // input, fixed steps, updates, routines, late updates, destroys, the systems' end of frame, then the
    // host's drawing.
    void Step(double dt = -1.0);
    void Run(int frames);
    void RunFor(double seconds);  // whole frames of the default frame time, at least that long

    // Application callbacks as the operating system would send them.
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    // Raises OnApplicationQuit and saves the preferences; the runtime stays usable for inspection.
    void Quit();
    // Ends the runtime: destroys every scene, saves preferences, then clears process-wide state.
    // Returns what was left behind (listeners, instances) after the scenes were gone.
    std::vector<std::string> Shutdown();

    // ---- systems
    // Registers a system of the runtime's owner (or of a part that needs one, on first need). It runs at the
    // frame's fixed points after those registered before it (the engine's own come first) and ends, last
    // made first, once every object of the runtime is gone. Refused (null) after the runtime has ended.
    EngineSystem* AddSystem(std::unique_ptr<EngineSystem> system);
    template <class T, class... Args>
    T* AddSystem(Args&&... args) {
        return static_cast<T*>(AddSystem(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    // The registered system of type T, or null.
    template <class T>
    T* FindSystem() const {
        for (const auto& system : m_systems)
            if (auto* found = dynamic_cast<T*>(system.get())) return found;
        return nullptr;
    }

    // ---- the host (not owned; null: headless). Set before the frames it should see.
    void SetHost(RuntimeHost* host) { m_host = host; }
    RuntimeHost* host() const { return m_host; }

    FrameClock& clock() { return m_clock; }
    // The headless device clock that tests move and jump; current unless the options chose the system clock.
    HeadlessDeviceClock& deviceClock() { return m_deviceClock; }
    World& world() { return *m_world; }
    const RuntimeOptions& options() const { return m_options; }
    bool quitRequested() const;

private:
    void MakeSystems();
    void EachSystem(void (EngineSystem::*phase)());

    static inline Runtime* s_current = nullptr;

    RuntimeOptions m_options;
    std::unique_ptr<DataFolderLock> m_folderLock;
    FrameClock m_clock;
    HeadlessDeviceClock m_deviceClock;
    SystemDeviceClock m_systemClock;
    RuntimeHost* m_host = nullptr;
    std::unique_ptr<World> m_world;
    // Engine services stepped with the frame (physics, animation, audio, UI...), made after the world and
    // ended after its objects so components can leave them as they are destroyed.
    std::vector<std::unique_ptr<EngineSystem>> m_systems;
    bool m_shutDown = false;
    bool m_quitRequested = false;
};

}  // namespace Engine

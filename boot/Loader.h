#pragma once
// The boot: the one component of the boot scene that takes the game from an empty process to its first
// screen, once per process. A state machine advanced once per frame: it starts the cloud platform, loads
// the configuration, asks for remote configuration, loads the player's profile, starts the loading music,
// loads the scene "Main" next to the boot scene, starts every manager, and then hands over to the screen
// "splash" and the music "map" (from where the loading music stood) and removes itself.
//
// Its timing is real time (the monotonic clock), so a slow frame counts in full and the game's time scale
// plays no part. While it runs the frame rate is half the normal one and the back key quits the game.
//
// Progress: each state owns a share of the bar equal to its nominal duration over the sum of all of them;
// within a state the share fills with the time spent over its duration, with the scene load's progress
// while "Main" loads, and with the managers started while they start.
//
// Neither a platform start nor a load of "Main" that never ends may hold the boot: after STALL_TIMEOUT
// the loader goes on as if it had failed.
//
// Sections: states · reads · lifecycle · entry actions
#include <array>
#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Engine {
class AsyncOperation;
}
namespace Sdk {
class CloudTask;
}

namespace Corvane {

class Loader final : public Engine::Component {
public:
    // ---- states
    enum class State : int {
        INITIAL = 0,
        INITIALIZING_GAME_SERVICES = 1,
        LOADING_CONFIG = 2,
        LOADING_CONFIG_DELAY = 3,
        LOADING_REMOTE_CONFIG = 4,
        LOADING_REMOTE_CONFIG_DELAY = 5,
        LOADING_PROFILE = 6,
        LOADING_PROFILE_DELAY = 7,
        LOADING_MAIN = 8,
        LOADING_MAIN_DELAY = 9,
        INITIALIZING_MANAGERS = 10,
        INITIALIZING_MANAGERS_DELAY = 11,
        DONE = 12,
        ERROR = 13,  // never entered
    };
    static constexpr int STATE_COUNT = 14;
    // Seconds: the share of each state in the progress, the wait of the delay states and the time limit
    // of the remote configuration. The other states leave on an event.
    static constexpr std::array<float, STATE_COUNT> STATE_DURATION = {0.0f,  0.1f, 0.1f,  0.05f, 0.3f,  0.05f, 0.1f,
                                                                      0.05f, 0.5f, 0.05f, 2.0f,  0.05f, 0.0f,  0.0f};
    // Real seconds after which a platform start or a load of "Main" that has not ended counts as failed.
    static constexpr float STALL_TIMEOUT = 30.0f;

    static constexpr const char* MAIN_SCENE = "Main";
    static constexpr const char* FIRST_SCREEN = "splash";
    static constexpr const char* MENU_MUSIC = "map";
    static constexpr const char* LOADING_MUSIC = "LoadingMusic";

    // Raised as a state is entered (timer at 0), before its entry action runs.
    static inline Engine::Event<const Loader&, State> OnStateEntered;

    static const char* StateName(State state);

    // ---- reads
    State state() const { return m_state; }
    bool done() const { return m_state == State::DONE; }
    // 0..1, never falling while the boot runs forward.
    float progress() const;
    // Real seconds spent in the current state.
    double timer() const { return m_timer; }
    // The share of the whole progress reached when `state` begins, and the share it covers.
    float stateProgressStart(State state) const { return m_stateProgressStart[Index(state)]; }
    float stateProgressTotal(State state) const { return m_stateProgressTotal[Index(state)]; }
    Engine::AudioSource* loadingMusic() const { return m_loadingMusic.get(); }

protected:
    // ---- lifecycle
    void Awake() override;   // halves the frame rate, builds the progress tables, binds the loading music
    void Start() override;   // enters INITIAL
    void Update() override;  // the real-time timer, the back key and the exit test of the current state

private:
    static int Index(State state) { return static_cast<int>(state); }
    static State Next(State state) { return static_cast<State>(Index(state) + 1); }
    bool DelayOver() const;

    // ---- entry actions
    void SetState(State state);
    void RunEntryAction(State state);
    void StartGameServices();
    void OnGameServicesStarted(const Sdk::CloudTask& task);
    void LoadProfile();
    void StartLoadingMusic();
    void StartManagers();
    void Finish();
    // A full collection between the heavy steps; our runtime has no collector, so a host would hook one
    // in here.
    static void CollectGarbage() {}

    State m_state = State::INITIAL;
    double m_timer = 0.0;
    double m_lastUpdateTime = 0.0;
    std::array<float, STATE_COUNT> m_stateProgressStart{};
    std::array<float, STATE_COUNT> m_stateProgressTotal{};
    std::shared_ptr<Engine::AsyncOperation> m_mainLoadingStatus;
    std::weak_ptr<Sdk::CloudTask> m_gameServicesTask;
    Engine::Ref<Engine::AudioSource> m_loadingMusic;
};

}  // namespace Corvane

/*
 * Runs the boot as a state machine in two halves: SetState does a state's work once on entry, and
 * Update tests on each frame whether the state may be left. The start of the cloud platform can
 * also move the boot on from outside Update, through its continuation, or from within the entry
 * action when there is no task to wait for. An exception from an entry action is logged and the
 * boot continues. The timer restarts on each entry and feeds the delays, the time limits and most
 * of the progress.
 */
#include "boot/Loader.h"

#include <exception>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "foundation/Config.h"
#include "foundation/InitializationManager.h"
#include "foundation/Utils.h"
#include "match/PlayerAnalyticsParams.h"
#include "profile/Profile.h"
#include "sdk/cloudservices/CloudServices.h"
#include "services/cloudservices/RemoteConfigClient.h"
#include "ui/navigation/ScreenManager.h"
#include "ui/presentation/MusicManager.h"

namespace Corvane {

namespace {

// `e` is null when something not derived from std::exception was thrown; the message then carries
// no reason.
void LogFailure(const char* what, const std::exception* e) {
    Engine::Log::Error(std::string("[Loader] ") + what + " failed" + (e ? std::string(": ") + e->what() : ""));
}

}  // namespace

const char* Loader::StateName(State state) {
    // The names are indexed by the enumerator's value, so their order must follow State. A surplus
    // name does not compile, but a forgotten one does and leaves a null pointer at the end.
    static constexpr const char* NAMES[STATE_COUNT] = {"INITIAL",
                                                       "INITIALIZING_GAME_SERVICES",
                                                       "LOADING_CONFIG",
                                                       "LOADING_CONFIG_DELAY",
                                                       "LOADING_REMOTE_CONFIG",
                                                       "LOADING_REMOTE_CONFIG_DELAY",
                                                       "LOADING_PROFILE",
                                                       "LOADING_PROFILE_DELAY",
                                                       "LOADING_MAIN",
                                                       "LOADING_MAIN_DELAY",
                                                       "INITIALIZING_MANAGERS",
                                                       "INITIALIZING_MANAGERS_DELAY",
                                                       "DONE",
                                                       "ERROR"};
    const int index = Index(state);
    return index >= 0 && index < STATE_COUNT ? NAMES[index] : "?";
}

// ---- reads ------------------------------------------------------------------------------------------------

float Loader::progress() const {
    // The managers' state ends at 3.3 / 3.35, about 0.985. Returning 1 here shows a full bar
    // during the last short delay instead of letting it creep up.
    if (m_state == State::INITIALIZING_MANAGERS_DELAY || m_state == State::DONE) return 1.0f;
    const int index = Index(m_state);
    const float start = m_stateProgressStart[index];
    const float share = m_stateProgressTotal[index];
    const float duration = STATE_DURATION[index];
    float fraction = 0.0f;
    switch (m_state) {
        case State::LOADING_MAIN:
            // The durations add up to 3.35 and those before this state to 0.75. With the scene
            // half loaded the result is 0.224 + 0.149 * 0.5, about 0.30.
            fraction = m_mainLoadingStatus ? m_mainLoadingStatus->progress() : 0.0f;
            break;
        case State::INITIALIZING_MANAGERS:
            fraction = InitializationManager::instance ? InitializationManager::instance->progress() : 0.0f;
            break;
        default:
            // States without a duration stay at their start; the test also avoids a division by
            // zero.
            fraction = duration > 0.0f ? static_cast<float>(m_timer) / duration : 0.0f;
            break;
    }
    return Engine::Mathf::Clamp01(start + share * Engine::Mathf::Clamp01(fraction));
}

// ---- lifecycle ---------------------------------------------------------------------------------------------

void Loader::Awake() {
    // Every analytics event from here on carries the player's state, read from the profile and the
    // catalogues as they load.
    PlayerAnalyticsParams::Install();
    // Loading work gets the time of every other frame.
    Engine::Time::SetTargetFrameRate(Utils::GetOptimizedTargetFrameRate() / 2);

    float sum = 0.0f;
    for (float duration : STATE_DURATION) sum += duration;
    for (int i = 0; i < STATE_COUNT; ++i) {
        m_stateProgressTotal[i] = sum > 0.0f ? STATE_DURATION[i] / sum : 0.0f;
        // Each start is the previous start plus the previous share, so the loop has to run
        // upwards. INITIALIZING_MANAGERS, for example, starts at 1.3 / 3.35 = 0.39 and covers 2.0
        // / 3.35 = 0.60.
        m_stateProgressStart[i] = i == 0 ? 0.0f : m_stateProgressStart[i - 1] + m_stateProgressTotal[i - 1];
    }

    Utils::BindComponent(m_loadingMusic, LOADING_MUSIC, &node());
    if (!m_loadingMusic) Engine::Log::Warning("[Loader] no audio source 'LoadingMusic' under the loader");
}

void Loader::Start() {
    // Without this baseline the first Update would add all the time since start-up to the timer.
    m_lastUpdateTime = Engine::Time::realtimeSinceStartup();
    SetState(State::INITIAL);
}

// Also serves as the time limit of LOADING_REMOTE_CONFIG, which has a duration of 0.3 s.
bool Loader::DelayOver() const {
    return static_cast<float>(m_timer) >= STATE_DURATION[Index(m_state)];
}

void Loader::Update() {
    const double now = Engine::Time::realtimeSinceStartup();
    // This adds the whole time since the previous Update, including work done by an entry action
    // in between. A delay of 0.05 s entered in a frame that takes 0.2 s is therefore over at the
    // next Update.
    m_timer += now - m_lastUpdateTime;
    m_lastUpdateTime = now;

    if (Engine::Input::GetKeyDown(Engine::KeyCode::ESCAPE)) Engine::Application::Quit();

    switch (m_state) {
        case State::INITIAL:
        case State::LOADING_CONFIG:
        case State::LOADING_PROFILE:
            // The work of these states was finished, or had failed, inside SetState, so nothing is
            // left to wait for. Next adds one to the value, which relies on the enumerators being
            // consecutive: LOADING_CONFIG (2) goes to LOADING_CONFIG_DELAY (3).
            SetState(Next(m_state));
            break;
        case State::INITIALIZING_GAME_SERVICES:
            // The start's own answer moves on; this only gives up on one that never comes.
            if (m_timer >= STALL_TIMEOUT) {
                Engine::Log::Warning(
                    "[Loader] the cloud-services platform has not started after 30 s; going on without it");
                m_gameServicesTask.reset();
                SetState(State::LOADING_CONFIG);
            }
            break;
        case State::LOADING_CONFIG_DELAY:
        case State::LOADING_REMOTE_CONFIG_DELAY:
        case State::LOADING_PROFILE_DELAY:
        case State::LOADING_MAIN_DELAY:
        case State::INITIALIZING_MANAGERS_DELAY:
            if (DelayOver()) SetState(Next(m_state));
            break;
        case State::LOADING_REMOTE_CONFIG: {
            const RemoteConfigClient* client = RemoteConfigClient::instance.get();
            // A missing client, or one that never reports loaded, costs the full 0.3 s and no
            // more; the boot then goes on either way.
            if ((client && client->loaded()) || DelayOver()) SetState(State::LOADING_REMOTE_CONFIG_DELAY);
            break;
        }
        case State::LOADING_MAIN:
            // A finished operation without a scene is a failed load: it is logged and the boot
            // still moves on. If there is no operation at all, for instance because starting the
            // load threw, the branch below leaves at the first Update.
            if (m_mainLoadingStatus && m_mainLoadingStatus->isDone()) {
                if (!m_mainLoadingStatus->scene()) Engine::Log::Error("[Loader] the scene 'Main' did not load");
                SetState(State::LOADING_MAIN_DELAY);
            } else if (!m_mainLoadingStatus || m_timer >= STALL_TIMEOUT) {
                Engine::Log::Error("[Loader] the scene 'Main' has not loaded after 30 s; going on without it");
                SetState(State::LOADING_MAIN_DELAY);
            }
            break;
        case State::INITIALIZING_MANAGERS:
            // Without a manager starter (the main scene did not load) there is nothing to wait for.
            if (!InitializationManager::instance || InitializationManager::instance->done())
                SetState(State::INITIALIZING_MANAGERS_DELAY);
            break;
        case State::DONE:
        case State::ERROR:
            break;
    }
}

// ---- entry actions -------------------------------------------------------------------------------------

void Loader::SetState(State state) {
    m_state = state;
    m_timer = 0.0;
    OnStateEntered.Raise(*this, state);
    // A failing action is logged; the state stands, and its exit test runs on the next frames as usual.
    try {
        RunEntryAction(state);
    } catch (const std::exception& e) {
        LogFailure(StateName(state), &e);
    } catch (...) {
        LogFailure(StateName(state), nullptr);
    }
}

void Loader::RunEntryAction(State state) {
    switch (state) {
        case State::INITIALIZING_GAME_SERVICES:
            StartGameServices();
            break;
        case State::LOADING_CONFIG:
            Config::instance().Load(true);
            break;
        case State::LOADING_REMOTE_CONFIG:
            if (RemoteConfigClient* client = RemoteConfigClient::instance.get()) client->Load();
            break;
        case State::LOADING_PROFILE:
            LoadProfile();
            break;
        // The music waits for this state because its volume setting is read from the profile
        // loaded just before.
        case State::LOADING_PROFILE_DELAY:
            StartLoadingMusic();
            break;
        case State::LOADING_MAIN:
            // Additive loading keeps the boot scene, and with it this loader and its bar, while
            // the main scene comes in.
            m_mainLoadingStatus = Engine::SceneManager::LoadSceneAsync(MAIN_SCENE, Engine::LoadSceneMode::ADDITIVE);
            break;
        case State::LOADING_MAIN_DELAY:
        case State::INITIALIZING_MANAGERS_DELAY:
            CollectGarbage();
            break;
        case State::INITIALIZING_MANAGERS:
            StartManagers();
            break;
        case State::DONE:
            Finish();
            break;
        default:
            break;
    }
}

// Handles three outcomes: an exception and a null task both move on at once, while a real task
// leaves the state to its continuation or to the time-out in Update.
void Loader::StartGameServices() {
    Sdk::CloudTaskPtr task;
    try {
        // The cloud-services starter asked first, with the game's options; this start only waits for it.
        task = Sdk::CloudServices::Current().InitializeAsync();
    } catch (const std::exception& e) {
        Engine::Log::Warning(std::string("[Loader] the cloud-services platform did not start: ") + e.what());
    }
    if (!task) {
        SetState(State::LOADING_CONFIG);
        return;
    }
    // Stored before the continuation is attached, because the continuation compares against it.
    m_gameServicesTask = task;
    // The continuation gets a weak pointer, since a shared one could keep the task alive through
    // its own callback.
    std::weak_ptr<Sdk::CloudTask> weakTask = task;
    task->ContinueWith([self = Engine::Ref<Loader>(this), weakTask](const Sdk::CloudTask& done) {
        Loader* loader = self.get();
        // Only the start this state waits for moves it on; one given up on after its time-out does not.
        if (!loader || loader->m_state != State::INITIALIZING_GAME_SERVICES) return;
        if (loader->m_gameServicesTask.lock() != weakTask.lock()) return;
        loader->OnGameServicesStarted(done);
    });
}

void Loader::OnGameServicesStarted(const Sdk::CloudTask& task) {
    // Either way the boot goes on; a platform that failed leaves the game on its local configuration.
    (void)task;
    m_gameServicesTask.reset();
    SetState(State::LOADING_CONFIG);
}

// The order matters: the new session is added to the loaded data and then stored. If loading
// throws, the two later steps are skipped and SetState logs the failure, so nothing is saved over
// the stored profile.
void Loader::LoadProfile() {
    Profile& profile = Profile::instance();
    profile.Load(true);
    profile.meta().NewSession();
    profile.Save(true);
}

void Loader::StartLoadingMusic() {
    // Only a full stored volume plays it: music switched off (0) or anything else stays silent.
    if (Profile::instance().settings().audio().musicVolume() != 1.0f) return;
    if (Engine::AudioSource* music = m_loadingMusic.get()) music->Play();
}

// The starter is looked up only now because it comes with the main scene. Its progress and its
// done() then drive the bar and the exit from this state.
void Loader::StartManagers() {
    if (InitializationManager* starter = InitializationManager::instance.get())
        starter->Init();
    else
        Engine::Log::Error("[Loader] no InitializationManager in the loaded scenes; no manager is started");
}

void Loader::Finish() {
    // Each hand-over step stands on its own, so a failing one cannot keep the first screen away.
    try {
        // Undoes the halving from Awake; a normal target of 60 would otherwise stay at 30 after
        // the boot.
        Engine::Time::SetTargetFrameRate(Utils::GetOptimizedTargetFrameRate());
    } catch (const std::exception& e) {
        LogFailure("restoring the frame rate", &e);
    }
    try {
        const Engine::AudioSource* music = m_loadingMusic.get();
        // The position is read while the loading music still exists, as it sits under the node
        // destroyed below. Without a source the menu track starts at 0.
        const float trackOffset = music ? music->time() : 0.0f;
        if (MusicManager* manager = MusicManager::instance.get()) manager->Play(MENU_MUSIC, trackOffset);
    } catch (const std::exception& e) {
        LogFailure("starting the menu music", &e);
    }
    try {
        if (ScreenManager* screens = ScreenManager::instance.get())
            screens->SetScreen(FIRST_SCREEN);
        else
            Engine::Log::Error("[Loader] no ScreenManager; the first screen cannot be shown");
    } catch (const std::exception& e) {
        LogFailure("showing the first screen", &e);
    }
    // Comes last because it removes this component together with its node; the loading bar then
    // finds no loader and shows full.
    Engine::Destroy(&node());
}

}  // namespace Corvane

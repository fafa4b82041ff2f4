#pragma once
// Boots the real game from the shipped boot scene on a headless runtime with a frame of 1/32 s (so every
// duration of the boot is a whole number of frames or just over one), recording each frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "boot/BootTrace.h"
#include "boot/GameComponents.h"
#include "boot/Loader.h"
#include "boot/LoadingUI.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "foundation/CensorshipManager.h"
#include "foundation/ManagerBase.h"
#include "foundation/StringManager.h"
#include "match/content/BoosterManager.h"
#include "match/content/EmoteManager.h"
#include "progression/StoreManager.h"
#include "services/ads/AdvertisingManager.h"
#include "tests/support/TestRuntime.h"

namespace BootTests {

constexpr double FRAME = 1.0 / 32.0;

inline Engine::RuntimeOptions BootOptions(const std::string& folder = "") {
    Engine::RuntimeOptions options;
    options.frameTime = FRAME;
    options.dataFolder = folder;
    return options;
}

// Whether a manager's own start has run, as far as it shows: its initialised flag, or for the two
// managers that never set it, what their start loads.
inline bool HasStarted(const Corvane::ManagerBase* manager) {
    if (manager->initialized()) return true;
    if (auto* strings = dynamic_cast<const Corvane::StringManager*>(manager))
        return !strings->currentLanguageID().empty();
    if (auto* censorship = dynamic_cast<const Corvane::CensorshipManager*>(manager))
        return !censorship->badWords().empty();
    // The store counts as initialised only once the purchase service answered with its products.
    if (auto* store = dynamic_cast<const Corvane::StoreManager*>(manager)) return store->serviceStarted();
    // The ad manager's start ends at once in a wait for the player's consent; the SDK starts later.
    if (auto* ads = dynamic_cast<const Corvane::AdvertisingManager*>(manager))
        return ads->state() == Corvane::AdvertisingManager::State::WAITING_FOR_CONSENT;
    // The booster catalogue leaves its flag down; its records show the start.
    if (auto* boosters = dynamic_cast<const Corvane::BoosterManager*>(manager)) return !boosters->properties().empty();
    if (auto* emotes = dynamic_cast<const Corvane::EmoteManager*>(manager)) return !emotes->properties().empty();
    return false;
}

// One frame of the boot as seen after it ran.
struct Sample {
    std::int64_t frame = 0;
    bool loaderAlive = false;
    Corvane::Loader::State state = Corvane::Loader::State::INITIAL;
    float progress = 0.0f;  // the loader's, while it lives
    float fill = 0.0f;      // the bar's
    int targetFrameRate = 0;
    int managersStarted = 0;
};

// The boot of one runtime: the boot scene loaded, frames stepped and recorded.
class Boot {
public:
    explicit Boot(TestSupport::TestRuntime& runtime) : m_runtime(runtime) {
        Corvane::RegisterGameComponents();
        m_trace = std::make_unique<Corvane::BootTrace>();
        Engine::SceneManager::LoadScene("Boot");
        m_loader = FirstOf<Corvane::Loader>();
        m_bar = FirstOf<Corvane::LoadingUI>();
    }
    ~Boot() { m_trace.reset(); }

    template <class T>
    static T* FirstOf() {
        return Engine::SceneManager::FindComponentOfType<T>(true);
    }

    void Step() {
        m_runtime.Step();
        Sample sample;
        sample.frame = Engine::Time::frameCount();
        sample.loaderAlive = static_cast<bool>(m_loader);
        if (Corvane::Loader* loader = m_loader.get()) {
            sample.state = loader->state();
            sample.progress = loader->progress();
        } else {
            sample.state = Corvane::Loader::State::DONE;
        }
        const Corvane::LoadingUI* bar = m_bar.get();
        sample.fill = bar && bar->progressFill() ? bar->progressFill()->fillAmount() : -1.0f;
        sample.targetFrameRate = Engine::Time::targetFrameRate();
        if (m_managers.empty()) m_managers = SortedManagers();
        for (const auto& manager : m_managers)
            if (manager && HasStarted(manager.get())) ++sample.managersStarted;
        m_samples.push_back(sample);
    }
    // Steps until the loader has removed itself, at most `maxFrames`; false when it has not.
    bool RunToEnd(int maxFrames = 4000) {
        for (int i = 0; i < maxFrames && m_loader; ++i) Step();
        return !m_loader;
    }
    void RunUntil(const std::function<bool()>& condition, int maxFrames = 4000) {
        for (int i = 0; i < maxFrames && !condition(); ++i) Step();
    }
    bool Entered(Corvane::Loader::State state) const {
        for (const auto& entry : m_trace->entries())
            if (entry.state == state) return true;
        return false;
    }

    // The managers of the loaded scenes in the order their priorities give, worked out here from the
    // scenes themselves (ties keep scene order).
    static std::vector<Engine::Ref<Corvane::ManagerBase>> SortedManagers() {
        std::vector<Corvane::ManagerBase*> found =
            Engine::SceneManager::FindComponentsOfType<Corvane::ManagerBase>(true);
        std::stable_sort(found.begin(), found.end(),
                         [](auto* a, auto* b) { return a->initializationPriority() < b->initializationPriority(); });
        return {found.begin(), found.end()};
    }

    Corvane::Loader* loader() const { return m_loader.get(); }
    Corvane::LoadingUI* bar() const { return m_bar.get(); }
    const Corvane::BootTrace& trace() const { return *m_trace; }
    const std::vector<Sample>& samples() const { return m_samples; }
    const std::vector<Engine::Ref<Corvane::ManagerBase>>& managers() const { return m_managers; }

private:
    TestSupport::TestRuntime& m_runtime;
    std::unique_ptr<Corvane::BootTrace> m_trace;
    Engine::Ref<Corvane::Loader> m_loader;
    Engine::Ref<Corvane::LoadingUI> m_bar;
    std::vector<Engine::Ref<Corvane::ManagerBase>> m_managers;
    std::vector<Sample> m_samples;
};

}  // namespace BootTests

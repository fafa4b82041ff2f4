// Every headless frame of a whole seeded match on a 120-item pile (the count set through
// "game.board.minItems" / "maxItems"; the shipped most is 75), on the shipped match scene, catalogues,
// configuration and computer opponent. The local player is driven by scripted taps (two trios a turn); the
// taps are placed between frames and are not timed. Each frame is timed whole, and within it the physics
// steps apart, by two probes around the physics system; the components' Update and LateUpdate are timed
// the same way. The program reports, over all frames of the match:
//   - the game's own work on top of the physics step (frame - physics): median (target < 0.15 ms);
//   - the whole frame's 99th percentile (target < 4 ms);
//   - where the time goes: physics, the components' updates, the rest of the frame (starts, fixed updates,
//     destroys, the other engine systems).
//
// Sections: probes · the match world · benchmark · report
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "ai/AIParametersManager.h"
#include "ai/TunedAIPlayer.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "foundation/Config.h"
#include "match/Board.h"
#include "match/Collector.h"
#include "match/CollectorSlot.h"
#include "match/Item.h"
#include "match/Level.h"
#include "match/MatchComponents.h"
#include "match/content/ItemManager.h"
#include "match/content/StageManager.h"
#include "profile/Profile.h"
#include "tests/support/TestRuntime.h"
#include "ui/presentation/SoundEffectManager.h"
#include "ui/presentation/VisualEffectManager.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int ITEMS = 120;
constexpr int SEED = 7;
constexpr int MAX_FRAMES = 60 * 600;
const Engine::Rect GAME_AREA{0, 0, 1080, 1920};

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// ---- probes

// Adds the time between its partner's call and its own to a running sum, in the phase it watches.
struct Probe final : Engine::EngineSystem {
    enum class Phase { FIXED_STEP, UPDATE };
    Probe(Phase phase, bool start, Clock::time_point* mark, Clock::duration* sum)
        : phase(phase), start(start), mark(mark), sum(sum) {}
    void Hit() {
        if (start) {
            *mark = Clock::now();
        } else {
            *sum += Clock::now() - *mark;
        }
    }
    void FixedStep() override {
        if (phase == Phase::FIXED_STEP) Hit();
    }
    // The components' Update, routines and LateUpdate run between the systems' BeforeUpdate and LateUpdate.
    void BeforeUpdate() override {
        if (phase == Phase::UPDATE && start) Hit();
    }
    void LateUpdate() override {
        if (phase == Phase::UPDATE && !start) Hit();
    }
    Phase phase;
    bool start;
    Clock::time_point* mark;
    Clock::duration* sum;
};

struct FrameSample {
    double frame = 0;    // ms
    double physics = 0;  // ms
    double updates = 0;  // ms
    int state = 0;       // the level's state after the frame
    int seat = -1;       // whose turn
};

// ---- the match world

struct MatchWorld {
    TestSupport::TestRuntime runtime;
    Corvane::Level* level = nullptr;
    Clock::time_point physicsMark, updateMark;
    Clock::duration physics{}, updates{};

    MatchWorld() {
        Corvane::RegisterMatchComponents();
        Corvane::Config& config = Corvane::Config::instance();
        config.Load();
        config.Set("game.board.minItems", ITEMS);
        config.Set("game.board.maxItems", ITEMS);
        config.Set("game.board.dynamicComplexity.enabled", false);
        Engine::Node* managers = Engine::Node::Create("Managers");
        managers->AddComponent<Corvane::SoundEffectManager>()->Init();
        managers->AddComponent<Corvane::VisualEffectManager>()->Init();
        managers->AddComponent<Corvane::ItemManager>()->Init();
        managers->AddComponent<Corvane::StageManager>()->Init();
        managers->AddComponent<Corvane::AIParametersManager>()->Init();
        Corvane::TunedAIPlayer::Install();
        Engine::SceneManager::LoadScene("Match", Engine::LoadSceneMode::ADDITIVE);
        level = Engine::SceneManager::FindComponentOfType<Corvane::Level>(true);
        level->Init();
        InstallProbes();
    }

    // UI, probe, physics, probe, animation, render, audio, update probes: the physics system alone
    // between its two probes.
    void InstallProbes() {
        Engine::World& world = runtime.runtime().world();
        std::vector<Engine::EngineSystem*> after = {Engine::PhysicsSystem::Current(),
                                                    Engine::AnimationSystem::Current(), Engine::RenderSystem::Current(),
                                                    Engine::AudioSystem::Current()};
        for (Engine::EngineSystem* system : after) world.RemoveSystem(system);
        using Phase = Probe::Phase;
        auto& rt = runtime.runtime();
        // The update probes: the start last in BeforeUpdate order, the end first in LateUpdate order.
        rt.AddSystem<Probe>(Phase::UPDATE, false, &updateMark, &updates);
        rt.AddSystem<Probe>(Phase::FIXED_STEP, true, &physicsMark, &physics);
        world.AddSystem(after[0]);
        rt.AddSystem<Probe>(Phase::FIXED_STEP, false, &physicsMark, &physics);
        for (std::size_t i = 1; i < after.size(); ++i) world.AddSystem(after[i]);
        rt.AddSystem<Probe>(Phase::UPDATE, true, &updateMark, &updates);
    }

    // A seeded match on the first stage at player level 10 (the shipped rounds and turn length).
    void Load() {
        Engine::Random::InitState(SEED);
        Corvane::ProfilePlayer& player = Corvane::Profile::instance().player();
        player.SetStage("studio");
        player.SetLevel(10);
        player.stats().stageLevelsPlayed = 10;
        level->Load(GAME_AREA, Corvane::StageManager::instance->GetLevelProperties());
        level->Play();
    }

    FrameSample Step() {
        physics = updates = Clock::duration{};
        const Clock::time_point start = Clock::now();
        runtime.Step();
        const Clock::duration frame = Clock::now() - start;
        return {Ms(frame), Ms(physics), Ms(updates), static_cast<int>(level->state()), level->currentPlayerIndex};
    }

    static Engine::Vector2 ScreenPoint(const Corvane::Item& item) {
        const Engine::Vector3 p = Engine::Camera::main()->WorldToScreenPoint(item.transform().position());
        return {p.x, p.y};
    }
    // The point of an item a finger on it would pick (of a kind in the bar when one is in sight, else of
    // the kind most in sight), or false.
    bool PickPoint(Engine::Vector2& point) {
        auto& human = static_cast<Corvane::HumanPlayer&>(*level->player(0));
        std::map<std::string, std::vector<Corvane::Item*>> inSight;
        for (const auto& item : level->board()->items()) {
            if (item && item->idle() && human.selection().GetItemAt(ScreenPoint(*item)) == item.get())
                inSight[item->id()].push_back(item.get());
        }
        std::string kind;
        for (const auto& slot : level->collector()->slots()) {
            if (slot && slot->item() && inSight.contains(slot->item()->id())) kind = slot->item()->id();
        }
        for (const auto& [id, items] : inSight) {
            if (kind.empty() || (!inSight.contains(kind)) || items.size() > inSight[kind].size()) kind = id;
        }
        if (kind.empty() || !inSight.contains(kind)) return false;
        point = ScreenPoint(*inSight[kind].front());
        return true;
    }

    // Every frame of the match, from Play to DONE.
    std::vector<FrameSample> Play() {
        std::vector<FrameSample> samples;
        samples.reserve(8000);
        int taps = 0;
        int turnStarts = 0;
        Engine::Subscription turn = Corvane::Level::OnTurnStarted.Subscribe(nullptr, [&](Corvane::Level&) {
            taps = 0;
            ++turnStarts;
        });
        Engine::Vector2 point;
        for (int frame = 0; level->state() != Corvane::Level::State::DONE && frame < MAX_FRAMES; ++frame) {
            const bool tap = level->state() == Corvane::Level::State::TURN && level->currentPlayerIndex == 0 &&
                             level->player(0)->inputEnabled() && frame % 20 == 0 && taps < 6 && PickPoint(point);
            if (tap) {
                Engine::Input::TouchBegin(0, point);
                samples.push_back(Step());
                Engine::Input::TouchEnd(0, point);
                ++taps;
            }
            samples.push_back(Step());
        }
        return samples;
    }
};

// ---- benchmark

std::vector<FrameSample> g_samples;
int g_localScore = 0;
int g_opponentScore = 0;

void BM_MatchFrames(benchmark::State& state) {
    MatchWorld world;
    for (auto _ : state) {
        state.PauseTiming();
        world.Load();
        state.ResumeTiming();
        g_samples = world.Play();
    }
    g_localScore = world.level->player(0)->score;
    g_opponentScore = world.level->player(1)->score;
    state.counters["frames"] = static_cast<double>(g_samples.size());
    state.counters["items"] = world.level->stats().boardSize;
}

BENCHMARK(BM_MatchFrames)->Unit(benchmark::kMillisecond)->Iterations(1);

// ---- report

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t at =
        std::min(values.size() - 1, static_cast<std::size_t>(p * static_cast<double>(values.size())));
    return values[at];
}

class FrameReporter final : public benchmark::ConsoleReporter {
public:
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::vector<double> frame, physics, game, updates, rest;
        double sumFrame = 0, sumPhysics = 0, sumUpdates = 0;
        for (const FrameSample& s : g_samples) {
            frame.push_back(s.frame);
            physics.push_back(s.physics);
            game.push_back(s.frame - s.physics);
            updates.push_back(s.updates);
            rest.push_back(s.frame - s.physics - s.updates);
            sumFrame += s.frame;
            sumPhysics += s.physics;
            sumUpdates += s.updates;
        }
        std::printf("match of %zu frames on %d items, final score %d - %d\n", g_samples.size(), ITEMS, g_localScore,
                    g_opponentScore);
        std::printf(
            "game's own work on top of physics (frame - physics): median %.4f ms (target < 0.15), p99 %.4f ms\n",
            Percentile(game, 0.5), Percentile(game, 0.99));
        std::printf("whole frame: median %.4f ms, p99 %.4f ms (target < 4), max %.4f ms\n", Percentile(frame, 0.5),
                    Percentile(frame, 0.99), Percentile(frame, 1.0));
        std::printf("physics step: median %.4f ms, p99 %.4f ms\n", Percentile(physics, 0.5), Percentile(physics, 0.99));
        std::printf("components' updates: median %.4f ms; rest of the frame: median %.4f ms\n",
                    Percentile(updates, 0.5), Percentile(rest, 0.5));
        std::vector<std::size_t> order(g_samples.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::sort(order.begin(), order.end(),
                  [](std::size_t a, std::size_t b) { return g_samples[a].frame > g_samples[b].frame; });
        for (std::size_t i = 0; i < std::min<std::size_t>(5, order.size()); ++i) {
            const FrameSample& s = g_samples[order[i]];
            std::printf("slow frame %zu: %.3f ms (physics %.3f, updates %.3f), level state %d, seat %d\n", order[i],
                        s.frame, s.physics, s.updates, s.state, s.seat);
        }
        if (sumFrame > 0) {
            std::printf("share of all frame time: physics %.1f%%, components' updates %.1f%%, rest %.1f%%\n",
                        100 * sumPhysics / sumFrame, 100 * sumUpdates / sumFrame,
                        100 * (sumFrame - sumPhysics - sumUpdates) / sumFrame);
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    FrameReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

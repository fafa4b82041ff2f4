#pragma once
// A whole match on a headless runtime with the shipped resources: the configuration, the sound, effect,
// item and stage catalogues, the progress gates, and the match scene "Scenes/Match" loaded on top, as the
// boot loads its scenes. Load(stage, level) seeds the random numbers, sets the profile to that stage and
// player level and loads the stage's template for it; the helpers tap an item through the camera, run until
// an event or a state, and read the profile back from its file.
//
//     class MatchFlowTest : public TestSupport::MatchFixture {};
//     TEST_F(MatchFlowTest, ...) {
//         ASSERT_TRUE(Load("stage1", 2));
//         level().Play();
//         ASSERT_TRUE(RunUntilState(Corvane::Level::State::TURN, 10));
//         ASSERT_TRUE(Tap(*level().board()->items().front()));
//     }
//
// Whatever includes this links corvane_match.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/Camera.h"
#include "foundation/Config.h"
#include "foundation/Json.h"
#include "match/Board.h"
#include "match/Collector.h"
#include "match/Item.h"
#include "match/Level.h"
#include "match/MatchComponents.h"
#include "match/content/ItemManager.h"
#include "match/content/StageManager.h"
#include "profile/Profile.h"
#include "tests/support/SavedProfile.h"
#include "tests/support/TestRuntime.h"
#include "ui/presentation/SoundEffectManager.h"
#include "ui/presentation/VisualEffectManager.h"

namespace TestSupport {

class MatchFixture : public RuntimeTest {
public:
    static constexpr const char* SCENE = "Match";
    // A tall phone screen's game area in pixels.
    static inline const Engine::Rect GAME_AREA{0, 0, 1080, 1920};

protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        Corvane::RegisterMatchComponents();
        ASSERT_TRUE(Corvane::Config::instance().Load());
        Engine::Node* managers = Engine::Node::Create("Managers");
        auto add = [&](auto* manager) {
            manager->Init();
            return manager;
        };
        add(managers->AddComponent<Corvane::SoundEffectManager>());
        add(managers->AddComponent<Corvane::VisualEffectManager>());
        add(managers->AddComponent<Corvane::ItemManager>());
        add(managers->AddComponent<Corvane::StageManager>());
        ASSERT_TRUE(Engine::SceneManager::LoadScene(SCENE, Engine::LoadSceneMode::ADDITIVE));
        m_level = Engine::SceneManager::FindComponentOfType<Corvane::Level>(true);
        ASSERT_NE(m_level, nullptr);
        m_level->Init();
    }
    void TearDown() override {
        m_level = nullptr;
        RuntimeTest::TearDown();
    }

    Corvane::Level& level() { return *m_level; }
    Corvane::Profile& profile() { return Corvane::Profile::instance(); }

    // Seeds the random numbers, puts the profile on the stage at the player level, and loads the stage's
    // template for it. False when the stage has no template.
    bool Load(const std::string& stage, int playerLevel, int seed = 7) {
        Engine::Random::InitState(seed);
        profile().player().SetStage(stage);
        profile().player().SetLevel(playerLevel);
        const Corvane::StageManager* stages = Corvane::StageManager::instance.get();
        const Corvane::LevelProperties* properties = stages ? stages->GetLevelProperties() : nullptr;
        if (!properties) return false;
        m_level->Load(GAME_AREA, properties);
        return m_level->loaded();
    }

    // Where an item shows on the screen, in pixels.
    static Engine::Vector2 ScreenPoint(const Corvane::Item& item) {
        const Engine::Vector3 p = Engine::Camera::main()->WorldToScreenPoint(item.transform().position());
        return {p.x, p.y};
    }
    // A finger comes down on the item this coming frame and is lifted the frame after; steps both frames.
    bool Tap(const Corvane::Item& item) { return TapAt(ScreenPoint(item)); }
    bool TapAt(const Engine::Vector2& point) {
        if (!Engine::Camera::main()) return false;
        Engine::Input::TouchBegin(0, point);
        Step();
        Engine::Input::TouchEnd(0, point);
        Step();
        return true;
    }

    // Taps an item that a finger on it would really pick: of the kind already in the bar when one lies in
    // sight, else of the kind with the most items in sight (the first such kind by id). False when nothing
    // can be picked.
    bool TapSomething() {
        auto& human = static_cast<Corvane::HumanPlayer&>(*m_level->player(0));
        std::map<std::string, std::vector<Corvane::Item*>> inSight;
        for (const auto& item : m_level->board()->items()) {
            if (!item || !item->idle()) continue;
            if (human.selection().GetItemAt(ScreenPoint(*item)) == item.get())
                inSight[item->id()].push_back(item.get());
        }
        std::string kind;
        for (const auto& slot : m_level->collector()->slots()) {
            if (slot && slot->item() && inSight.contains(slot->item()->id())) kind = slot->item()->id();
        }
        if (kind.empty()) {
            for (const auto& [id, items] : inSight) {
                if (kind.empty() || items.size() > inSight[kind].size()) kind = id;
            }
        }
        if (kind.empty()) return false;
        return Tap(*inSight[kind].front());
    }

    // Steps frames until the condition holds, at most `seconds` of frames; whether it held.
    template <class Condition>
    bool RunUntil(Condition condition, double seconds) {
        const int frames = static_cast<int>(seconds / runtime().options().frameTime) + 1;
        for (int i = 0; i < frames; ++i) {
            if (condition()) return true;
            Step();
        }
        return condition();
    }
    bool RunUntilState(Corvane::Level::State state, double seconds) {
        return RunUntil([&] { return m_level->state() == state; }, seconds);
    }
    // Steps until the event has been raised (at least once more), at most `seconds` of frames.
    template <class... Args>
    bool RunUntilEvent(Engine::Event<Args...>& event, double seconds) {
        bool raised = false;
        Engine::Subscription subscription = event.Subscribe(nullptr, [&](Args...) { raised = true; });
        return RunUntil([&] { return raised; }, seconds);
    }

    // The profile as its file holds it now (the unencrypted form is not written by the game, so this
    // decodes the saved file).
    std::optional<Corvane::Json> SavedProfile() const { return TestSupport::ReadSavedProfile(); }

private:
    Corvane::Level* m_level = nullptr;
};

}  // namespace TestSupport

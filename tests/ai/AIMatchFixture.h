#pragma once
// A whole match on the shipped resources with the tuned computer player in the AI seats and the shipped
// AI tuning loaded. LayOut replaces the generated pile by items set side by side on the pile's floor (every
// one of them in plain view of the camera), so a test can say exactly what the AI sees; TapLog records
// every pick with its frame.
#include <string>
#include <utility>
#include <vector>

#include "ai/AIParametersManager.h"
#include "ai/TunedAIPlayer.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"
#include "match/Board.h"
#include "match/Item.h"
#include "match/Level.h"
#include "match/Walls.h"
#include "match/content/BoosterManager.h"
#include "tests/support/MatchFixture.h"

namespace AiTesting {

class AIMatchTest : public TestSupport::MatchFixture {
protected:
    void SetUp() override {
        Corvane::TunedAIPlayer::Install();
        MatchFixture::SetUp();
        if (HasFatalFailure()) return;
        Engine::Node::Create("BoosterManager")->AddComponent<Corvane::BoosterManager>()->Init();
        m_tuning = Engine::Node::Create("AIParametersManager")->AddComponent<Corvane::AIParametersManager>();
        m_tuning->Init();
        ASSERT_TRUE(m_tuning->initialized());
    }

    Corvane::AIParametersManager& tuning() { return *m_tuning; }
    Corvane::TunedAIPlayer& ai(int seat = Corvane::Level::OPPONENT_INDEX) {
        return dynamic_cast<Corvane::TunedAIPlayer&>(*level().player(seat));
    }

    // A row with fixed delays and no chance of anything but the plain choice.
    static Corvane::AIParameters PlainRow(float initial = 1.0f, float searching = 0.5f, float selecting = 0.25f) {
        Corvane::AIParameters row;
        row.initialDelay = initial;
        row.minSearchingTime = row.maxSearchingTime = searching;
        row.minSelectingTime = row.maxSelectingTime = selecting;
        row.sphereCastRadius = 1.0f;
        row.sphereCastCount = 4;
        row.correctMistakeChance = {0.0f};
        row.streakChance = {0.0f, 0.0f, 0.0f};
        return row;
    }

    // A point of the pile's floor: u and v from 0 to 1 across its width (x) and depth (z).
    Engine::Vector3 Floor(float u, float v, float height = 0.35f) const {
        const Engine::Bounds& box = m_levelWalls()->bounds();
        const Engine::Vector3 low = box.min();
        const Engine::Vector3 high = box.max();
        return {low.x + (high.x - low.x) * u, height, low.z + (high.z - low.z) * v};
    }

    // The generated pile gives way to these items, in this board order, at rest where they are put.
    std::vector<Corvane::Item*> LayOut(const std::vector<std::pair<std::string, Engine::Vector3>>& items) {
        Corvane::Board& board = *level().board();
        for (const auto& ref : std::vector<Engine::Ref<Corvane::Item>>(board.items())) {
            if (Corvane::Item* item = ref.get()) {
                board.RemoveItem(item);
                Engine::Destroy(&item->node());
            }
        }
        Step();  // the old items' colliders go at the end of the frame
        std::vector<Corvane::Item*> made;
        for (const auto& [id, position] : items) {
            made.push_back(board.AddItem(id, position, Engine::Quaternion::identity, Engine::Vector3::zero));
        }
        board.SetOriginalCount(static_cast<int>(made.size()));
        Engine::Physics::SyncTransforms();
        return made;
    }

    // Every pick of the match as (frame, item id), in order.
    struct TapLog {
        std::vector<std::pair<long long, std::string>> taps;
        Engine::Subscription subscription = Corvane::Item::OnSelected.Subscribe(nullptr, [this](Corvane::Item& item) {
            taps.push_back({Engine::Time::frameCount(), item.id()});
        });
    };

private:
    Corvane::Walls* m_levelWalls() const { return const_cast<AIMatchTest*>(this)->level().board()->walls(); }

    Corvane::AIParametersManager* m_tuning = nullptr;
};

}  // namespace AiTesting

// What a real match adds to the daily win tasks, read back from the saved profile: a victory and a tie
// count; the victory that unlocks the tasks, a loss, a quit and a victory once tier 3 is claimed do not.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Node.h"
#include "engine/platform/BuildSettings.h"
#include "foundation/OnlineTimeManager.h"
#include "foundation/types/ProgressGate.h"
#include "match/Level.h"
#include "profile/ProgressGateManager.h"
#include "progression/DailyTasksManager.h"
#include "progression/RewardManager.h"
#include "tests/progression/ProgressionFixture.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/MatchFixture.h"

namespace {

using Corvane::DailyTasksManager;
using Corvane::Level;
using Corvane::OnlineTimeManager;
using Corvane::ProgressGate;
using Corvane::ProgressGateManager;
using State = Corvane::Level::State;

enum class Ending { VICTORY, TIE, LOSS, QUIT };

class DailyTasksMatchTest : public TestSupport::MatchFixture {
protected:
    void SetUp() override {
        MatchFixture::SetUp();
        if (HasFatalFailure()) return;
        Engine::BuildSettings::Set(OnlineTimeManager::HOST_SETTING, server.Url(""));
        runtime().deviceClock().SetTimeZoneOffset(Engine::TimeSpan(2, 0, 0));
        Engine::Node* managers = Engine::Node::Create("Progression");
        managers->AddComponent<Corvane::RewardManager>()->Init();
        clock = managers->AddComponent<OnlineTimeManager>();
        server.Script(
            "/", TestSupport::LoopbackServer::Reply::With(ProgressionTesting::TimeReply("2026-01-01 10:00:00.000000")));
        clock->Init();
        for (int i = 0; i < 20 && !clock->ready(); ++i) Step();
        ASSERT_TRUE(clock->ready());
        tasks = managers->AddComponent<DailyTasksManager>();
    }
    void TearDown() override {
        MatchFixture::TearDown();
        Engine::BuildSettings::Unset(OnlineTimeManager::HOST_SETTING);
    }

    // Plays one match in the second stage to its end, the way `ending` says.
    void Play(Ending ending) {
        level().Unload();
        ASSERT_TRUE(Load("garden", 3));
        level().Play();
        ASSERT_TRUE(RunUntilState(State::TURN, 10));
        switch (ending) {
            case Ending::VICTORY:
                level().CheatWin();
                break;
            case Ending::LOSS:
                level().CheatLose();
                break;
            case Ending::QUIT:
                level().Abort();
                break;
            case Ending::TIE:
                // Every turn runs out with the scores level.
                while (level().state() != State::LEVEL_OUTRO) {
                    ASSERT_TRUE(RunUntil(
                        [&] { return level().state() == State::TURN || level().state() == State::LEVEL_OUTRO; }, 10));
                    if (level().state() != State::TURN) break;
                    level().player(0)->score = level().player(1)->score;
                    level().CheatTimeUp();
                    Step();
                }
                break;
        }
        ASSERT_TRUE(RunUntilState(State::DONE, 5));
    }
    // "pending" of the daily tasks in the profile file.
    std::optional<int> SavedPending() const {
        const std::optional<Corvane::Json> saved = SavedProfile();
        if (!saved || !saved->contains("dailyTasks")) return std::nullopt;
        const Corvane::Json& day = (*saved)["dailyTasks"];
        if (!day.contains("pending") || !day["pending"].is_number_integer()) return std::nullopt;
        return day["pending"].get<int>();
    }

    TestSupport::LoopbackServer server;
    OnlineTimeManager* clock = nullptr;
    DailyTasksManager* tasks = nullptr;
};

}  // namespace

TEST_F(DailyTasksMatchTest, OnlyVictoriesAndTiesOfAnOpenDayCount) {
    struct Case {
        const char* name;
        Ending ending;
        bool unlocked;    // the gate is open before the match
        int claimedTier;  // the highest tier claimed today
        Corvane::LevelResult result;
        int pending;  // afterwards, in the saved profile
    };
    const Case cases[] = {
        {"a victory", Ending::VICTORY, true, 0, Corvane::LevelResult::PLAYER_WON, 1},
        {"a tie", Ending::TIE, true, 0, Corvane::LevelResult::TIE, 1},
        {"the unlocking victory", Ending::VICTORY, false, 0, Corvane::LevelResult::PLAYER_WON, 0},
        {"a loss", Ending::LOSS, true, 0, Corvane::LevelResult::OPPONENT_WON, 0},
        {"a quit", Ending::QUIT, true, 0, Corvane::LevelResult::PLAYER_QUIT, 0},
        {"a victory after tier 3", Ending::VICTORY, true, 3, Corvane::LevelResult::PLAYER_WON, 0},
        {"a victory after tier 2", Ending::VICTORY, true, 2, Corvane::LevelResult::PLAYER_WON, 1},
    };
    ASSERT_TRUE(Corvane::Config::instance().GetValue<bool>("dailyTasks.enabled", false));  // shipped on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgressGateManager::SetOpen(ProgressGate::DAILY_TASKS, c.unlocked);
        // Started in the first stage, the tasks stay locked; the match is played in the second.
        profile().player().SetStage("studio");
        tasks->Init();
        ASSERT_EQ(ProgressGateManager::IsOpen(ProgressGate::DAILY_TASKS), c.unlocked);
        Corvane::ProfileDailyTasks& day = profile().dailyTasks();
        ASSERT_EQ(day.activeDate(), Engine::DateTime(2026, 1, 1));
        day.SetPending(0);
        day.SetProgress(0);
        day.SetLastClaimedReward(c.claimedTier);
        ASSERT_TRUE(profile().Save());

        Play(c.ending);
        EXPECT_EQ(level().stats().result, c.result);
        EXPECT_EQ(SavedPending(), c.pending);
        EXPECT_EQ(day.progress(), 0);
        EXPECT_TRUE(ProgressGateManager::IsOpen(ProgressGate::DAILY_TASKS));
    }
}

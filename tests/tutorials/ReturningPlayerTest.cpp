// A returning player: each once-only sequence, completed and saved just before the game ended, is not
// made again at the next start, so its trigger holding once more shows nothing and refuses no button.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "match/Level.h"
#include "profile/Profile.h"
#include "profile/ProgressGateManager.h"
#include "tests/support/GameFixture.h"
#include "tests/support/TempFolder.h"
#include "tutorials/TutorialManager.h"
#include "ui/navigation/ScreenManager.h"

namespace TutorialsTest {
namespace {

using Corvane::ProgressGate;
using Corvane::ProgressGateManager;

// One sequence with the screen, level and extra profile state that make its trigger hold. An empty
// `more` adds nothing, and the default result is the lost match that the matchLost row relies on.
struct ReturnCase {
    const char* id;
    const char* screen;
    int level;
    std::function<void(Corvane::Profile&)> more;
    Corvane::LevelResult result = Corvane::LevelResult::OPPONENT_WON;
};

class ReturningPlayerTest : public ::testing::TestWithParam<ReturnCase> {
protected:
    // Boots on the data folder, settles the splash's questions and puts the player where the trigger holds.
    static bool BootPrepared(TestSupport::Game& game, const ReturnCase& c) {
        // The profile and level edited below belong to the booted game, so nothing can be prepared
        // before this succeeds.
        if (!game.Boot()) return false;
        Corvane::Profile& profile = Corvane::Profile::instance();
        profile.settings().general().SetConsent(Corvane::Consent::GRANTED);
        profile.player().SetTermsAccepted(true);
        ProgressGateManager::SetOpen(ProgressGate::MAIN_SCREEN, true);
        profile.player().SetLevel(c.level);
        // Rows that pass {} leave this empty, and calling an empty std::function throws.
        if (c.more) c.more(profile);
        if (Corvane::Level* level = TestSupport::Game::Find<Corvane::Level>()) level->stats().result = c.result;
        // A failed save fails the preparation, so the test does not go on to a restart with
        // nothing on disk.
        return profile.Save();
    }
};

TEST_P(ReturningPlayerTest, ACompletedSequenceIsGoneAfterARestartWhileItsTriggerHolds) {
    const ReturnCase& c = GetParam();
    // Declared before either game, so it outlives both; the two games share nothing but this
    // folder.
    TestSupport::TempFolder folder;
    Engine::RuntimeOptions options = TestSupport::GameOptions();
    options.dataFolder = folder.path();
    {
        // The inner block closes the first game completely before the second one boots on the same
        // data.
        TestSupport::Game game(options);
        ASSERT_TRUE(BootPrepared(game, c));
        // Guards the null check after the restart: a misspelt id would be null there as well, and
        // the test would pass without proving anything.
        ASSERT_NE(Corvane::TutorialManager::instance->GetSequence(c.id), nullptr);
        // Comes after the save in BootPrepared, so the completion has to reach the folder through
        // the game itself.
        Corvane::TutorialManager::instance->ForceSequenceComplete(c.id);
        ASSERT_TRUE(Corvane::Profile::instance().tutorials().IsCompleted(c.id));
    }
    TestSupport::Game game(options);
    // Prepared again in full, because the match result is set on the new game's own Level. The
    // trigger then holds once more, and only the saved completion can keep the sequence away.
    ASSERT_TRUE(BootPrepared(game, c));
    const Corvane::TutorialManager& manager = *Corvane::TutorialManager::instance;
    EXPECT_EQ(manager.GetSequence(c.id), nullptr);
    Corvane::ScreenManager::instance->SetScreen(c.screen, Corvane::Params(), true);
    // Gives a sequence that was wrongly made time to start before the checks.
    game.RunFor(2.0);
    ASSERT_EQ(TestSupport::Game::CurrentScreen(), c.screen);
    EXPECT_FALSE(manager.AnySequenceActive());
    // The manager is asked by name, so the list can mix buttons of several screens; the streamed
    // name tells which one was refused.
    for (const char* button : {"PlayButton", "SettingsButton", "PlayerAvatar", "FreeBoosterBoxButton", "BackButton",
                               "ContinueButton", "AvatarContainer"})
        EXPECT_TRUE(manager.IsButtonAllowed(button)) << button;
}

// Shared by the rows from level 2 up. It runs once in each game, so no check should depend on the
// exact booster stock after the restart.
void BoostersOpen(Corvane::Profile& p) {
    ProgressGateManager::SetOpen(ProgressGate::BOOSTERS, true);
    ProgressGateManager::SetOpen(ProgressGate::PRE_MATCH, true);
    p.boosters().Add(Corvane::BoosterType::LIGHTNING_STORM, 3);
}

INSTANTIATE_TEST_SUITE_P(Sequences, ReturningPlayerTest,
                         ::testing::Values(ReturnCase{"friendIntro", "main", 1, {}},
                                           ReturnCase{"boosterUnlocked", "main", 2, BoostersOpen},
                                           ReturnCase{"boosterSelection", "preMatch", 2, BoostersOpen},
                                           ReturnCase{"nicknameSelection", "main", 4, BoostersOpen},
                                           ReturnCase{"avatarSelection", "main", 5, BoostersOpen},
                                           ReturnCase{"freeBoosterBox", "main", 6, BoostersOpen},
                                           ReturnCase{"finalMatch", "main", 7, BoostersOpen},
                                           ReturnCase{"partingWords", "main", 8, BoostersOpen},
                                           ReturnCase{"matchLost", "postMatch", 5, BoostersOpen},
                                           ReturnCase{"risingStar", "postMatch", 5,
                                                      [](Corvane::Profile& p) {
                                                          // Builds on the common preparation and adds a streak
                                                          // of 3, with a won match given as the row's result
                                                          // in place of the default loss.
                                                          BoostersOpen(p);
                                                          p.player().stats().currentWinStreak = 3;
                                                      },
                                                      Corvane::LevelResult::PLAYER_WON}),
                         [](const auto& info) { return std::string(info.param.id); });

}  // namespace
}  // namespace TutorialsTest

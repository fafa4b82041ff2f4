// The shipped sound catalogue: it loads without a warning, every sound the game asks for by id is there with
// a clip of some length, and each of them plays on the shipped tags.
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "foundation/Config.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestRuntime.h"
#include "ui/presentation/SoundEffectManager.h"

namespace {

using Corvane::SoundEffect;
using Corvane::SoundEffectManager;

// Every id some part of the game plays.
constexpr const char* REQUESTED[] = {
    // interface
    "buttonClick", "popupAppear", "popupDisappear", "selectButton", "tutorialAppear", "rewardOverlayIn",
    "rewardOverlayClaim", "boosterBoxIn", "boosterBoxOpen", "risingStarGained", "trophyProgressLoop",
    "trophyProgressReward", "rewardFeedbackBoostShows",
    // match screen
    "lookingForOpponentLoop", "opponentFound", "turnStarted", "turnStartPlayer", "turnStartOpponent", "roundStart",
    "finalRound", "timerLowBackground", "timerLowTick", "boardClearedPlayer", "boardClearedOpponent",
    "boosterReadyPlayer", "boosterReadyOpponent", "comboRise", "comboLost", "emoteSent", "inputRestored",
    // match
    "itemSelect", "itemCollect", "bonusItemSelect", "impact", "matchOverStar", "eject", "match", "matchBonus",
    "extraTime", "nextTurn", "timerEmpty", "win", "lose",
    // boosters
    "lightningBoosterIn", "lightningBoltFire", "laserBeamsShoot", "magicWandIn", "magicWandFlight",
    "magicWandFlightOut", "magicTimeStart", "magicTimeLoop", "magicTimeEnd"};

class SoundEffectCatalogueTest : public TestSupport::RuntimeTest {};

TEST_F(SoundEffectCatalogueTest, EveryRequestedSoundIsThereAndPlays) {
    ASSERT_TRUE(Corvane::Config::instance().Load());
    TestSupport::LogCapture log;
    auto* sounds = Engine::Node::Create("SoundEffectManager")->AddComponent<SoundEffectManager>();
    sounds->Init();
    ASSERT_TRUE(sounds->initialized());
    EXPECT_EQ(log.Count(Engine::LogLevel::WARNING), 0);
    for (const char* id : REQUESTED) {
        const auto* props = sounds->GetProperties(id);
        ASSERT_NE(props, nullptr) << id;
        EXPECT_FALSE(props->clips().empty()) << id;
        for (const auto& clip : props->clips()) EXPECT_NE(clip, nullptr) << id << ": every file loads";
        EXPECT_GT(sounds->GetLength(id), 0.0f) << id;
        // Alone, each sound is admitted by its tags.
        SoundEffect::Handle handle = sounds->Play(id);
        EXPECT_TRUE(handle) << id;
        sounds->Stop();
    }
}

}  // namespace

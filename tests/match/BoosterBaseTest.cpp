/*
 * Plays real matches through the BoosterMatch fixture to check the rules the boosters share:
 * catalogue, prices, creation, stock, charging and automatic use, and then the effect of one kind,
 * Magic Time. A typical test sets its config values, seats a booster with LoadWith, plays on with
 * RunToTurnOf and then acts through level() and boosterOf(). boosterOf() dereferences the seat's
 * booster, so it may be called only after a load that put one there. A use takes the booster from
 * INACTIVE to OVERLAY, the cue to ANIMATING, the end of the effect to POST_DELAY, and a last wait
 * back to INACTIVE.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "match/Combo.h"
#include "match/boosters/BoosterCue.h"
#include "match/boosters/MagicTime.h"
#include "tests/match/BoosterFixture.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace BoosterTesting;
using Corvane::BoosterManager;
using Corvane::BoosterRarity;
using Corvane::Json;

// ---- catalogue and prices

TEST_F(BoosterMatch, TheCatalogueHoldsTheFiveBoostersInFileOrderWithTheirRaritiesAndOverlays) {
    // The fixture's SetUp has already filled the catalogue through Init, so no match has to be
    // loaded here.
    const BoosterManager& catalogue = *BoosterManager::instance.get();
    // A wrong size must stop the test, because the loop below indexes properties() up to 4.
    ASSERT_EQ(catalogue.properties().size(), 5u);
    const std::vector<std::pair<BoosterType, BoosterRarity>> expected = {
        {BoosterType::LIGHTNING_STORM, BoosterRarity::BRONZE},
        {BoosterType::MAGIC_WAND, BoosterRarity::BRONZE},
        {BoosterType::LASER_BEAMS, BoosterRarity::SILVER},
        {BoosterType::MAGIC_TIME, BoosterRarity::SILVER},
        {BoosterType::FAN, BoosterRarity::GOLD}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& record = catalogue.properties()[i];
        EXPECT_EQ(record.type, expected[i].first) << i;
        EXPECT_EQ(record.rarity, expected[i].second) << i;
        // The addresses are compared: a lookup hands out the very record held in the list, not an
        // equal copy.
        EXPECT_EQ(catalogue.GetProperties(record.type), &record);
        // Every kind has a board overlay whose "In" gives the cue and marks its "Source".
        const auto cue = Corvane::BoosterCue::For(record.type);
        // The same 0.8 s is what a use waits for when no overlay view gives the cue.
        EXPECT_FLOAT_EQ(cue.delay, 0.8f) << record.boardOverlay;
        EXPECT_NEAR(cue.point.y, 0.0f, 1e-3f);
        EXPECT_FALSE(record.portrait.empty());
    }
    // NONE has no record, so a caller that may hold NONE has to expect null.
    EXPECT_EQ(catalogue.GetProperties(BoosterType::NONE), nullptr);
    EXPECT_EQ(catalogue.properties()[0].Serialize(),
              Json::parse(R"({"type": "lightningStorm", "rarity": "bronze", "name": "boosterNameLightningStorm",
                  "portrait": "Textures/Boosters/LightningStorm",
                  "topOverlay": "Prefabs/UI/BoosterOverlays/LightningStormTop",
                  "boardOverlay": "Prefabs/UI/BoosterOverlays/LightningStormBoard", "collectorOverlay": ""})"));
    // initialized() is still false although Init has run and the records can be read, so it does
    // not tell whether the catalogue is filled.
    EXPECT_FALSE(catalogue.initialized());
}

// The load replaces the five records from SetUp. The entries fan and magicWand are kept, the
// second fan ends the reading, and laserBeams is not stored although its own entry is valid.
TEST_F(BoosterMatch, ACatalogueStopsAtARepeatedTypeAndKeepsWhatItRead) {
    // The capture has to exist before the load, whose error message is checked below.
    TestSupport::LogCapture log;
    BoosterManager& catalogue = *BoosterManager::instance.get();
    catalogue.LoadCatalogue(Json::parse(R"({"boosters": [{"type": "fan", "rarity": "gold"}, {"type": "magicWand"},
        {"type": "fan"}, {"type": "laserBeams"}]})"),
                            "test");
    ASSERT_EQ(catalogue.properties().size(), 2u);
    EXPECT_EQ(catalogue.GetProperties(BoosterType::MAGIC_WAND)->rarity, BoosterRarity::BRONZE);  // the default
    EXPECT_EQ(catalogue.GetProperties(BoosterType::LASER_BEAMS), nullptr);
    EXPECT_TRUE(log.Contains("repeats the type 'fan'", Engine::LogLevel::ERROR));
    EXPECT_EQ(BoosterManager::RarityOf(BoosterType::FAN), BoosterRarity::GOLD);
    // Without a record the second argument comes back. SILVER differs from the BRONZE that an
    // entry without a rarity gets, so the two defaults cannot be confused.
    EXPECT_EQ(BoosterManager::RarityOf(BoosterType::LASER_BEAMS, BoosterRarity::SILVER), BoosterRarity::SILVER);
}

TEST_F(BoosterMatch, PricesFollowTheRarity) {
    EXPECT_EQ(Booster::GetPrice(BoosterRarity::BRONZE), 50);
    EXPECT_EQ(Booster::GetPrice(BoosterRarity::SILVER), 100);
    EXPECT_EQ(Booster::GetPrice(BoosterRarity::GOLD), 200);
    // A value outside the three rarities costs 0, whether it lies above or below them.
    EXPECT_EQ(Booster::GetPrice(static_cast<BoosterRarity>(3)), 0);
    EXPECT_EQ(Booster::GetPrice(static_cast<BoosterRarity>(-1)), 0);
}

TEST_F(BoosterMatch, TheFactoryMakesEveryKindAndNothingForNone) {
    // Create takes the level and the owner by reference, so a match is loaded first, with both
    // seats empty.
    ASSERT_TRUE(LoadWith(BoosterType::NONE));
    Corvane::Player& owner = *level().player(0);
    EXPECT_EQ(Booster::Create(BoosterType::NONE, level(), owner), nullptr);
    EXPECT_EQ(Booster::Create(static_cast<BoosterType>(9), level(), owner), nullptr);
    // An empty view and an object without a "type" both give null, so a charge alone does not
    // bring a booster back.
    EXPECT_EQ(Booster::Create(Corvane::JsonView(), level(), owner), nullptr);
    const Json noType = Json::parse(R"({"current": 3})");
    EXPECT_EQ(Booster::Create(Corvane::JsonView(noType), level(), owner), nullptr);
    const Json form = Json::parse(R"({"type": "magicTime", "current": 3})");
    auto saved = Booster::Create(Corvane::JsonView(form), level(), owner);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->type(), BoosterType::MAGIC_TIME);
    // The charge comes back from the saved form, with no trio scored.
    EXPECT_EQ(saved->current, 3);
    EXPECT_EQ(saved->Serialize(), Json::parse(R"({"type": "magicTime", "current": 3})"));
    // The saved form holds only the type and the charge, so a restored booster starts out
    // INACTIVE.
    EXPECT_EQ(saved->state(), Booster::State::INACTIVE);
}

// ---- the seat's booster and the stock

TEST_F(BoosterMatch, TheChosenBoosterEntersOnlyWithStockAndOpenGate) {
    ASSERT_TRUE(LoadWith(BoosterType::MAGIC_TIME, BoosterType::NONE, 0));
    EXPECT_EQ(level().player(0)->booster, nullptr);  // granted and spent: none left
    // The selection made by LoadWith still stands, so only the stock changes between the two
    // loads.
    profile().boosters().Add(BoosterType::MAGIC_TIME, 1);
    ASSERT_TRUE(Load("studio", 2));
    ASSERT_NE(level().player(0)->booster, nullptr);
    EXPECT_EQ(level().player(0)->boosterType(), BoosterType::MAGIC_TIME);
    // The booster was not used up by the load above, as the stock is spent at Play and this match
    // was never played. The closed gate alone keeps the seat empty.
    Corvane::ProgressGateManager::SetOpen(Corvane::ProgressGate::BOOSTERS, false);
    ASSERT_TRUE(Load("studio", 2));
    EXPECT_EQ(level().player(0)->booster, nullptr);
    // A seat without a booster answers with neutral factors, so timer and score need no special
    // case.
    EXPECT_EQ(level().player(0)->turnTimerFactor(), 1.0f);
    EXPECT_EQ(level().player(0)->scoreMultiplier(), 1);
}

// The count read back from the saved profile goes 2, 1 at the start, 2 after the victory, then 1
// at the next start and still 1 after the defeat.
TEST_F(BoosterMatch, TheStockIsSpentAtTheStartAndRefundedOnAVictoryAsTheFileShows) {
    // Gives -1 when there is no saved profile, which matches none of the expected counts.
    auto savedCount = [&]() -> int {
        auto saved = SavedProfile();
        return saved ? (*saved)["boosters"]["boosters"]["magicTime"]["count"].get<int>() : -1;
    };
    // A victory gives the booster back.
    ASSERT_TRUE(LoadWith(BoosterType::MAGIC_TIME, BoosterType::NONE, 2));
    level().Play();
    EXPECT_EQ(savedCount(), 1);
    ASSERT_TRUE(RunToTurnOf(0));
    level().CheatWin();
    ASSERT_TRUE(RunUntilState(State::DONE, 5));
    EXPECT_EQ(savedCount(), 2);
    // A defeat keeps it spent.
    level().Unload();
    // Plain Load adds no stock, unlike LoadWith, so this match starts from the 2 that the victory
    // left.
    ASSERT_TRUE(Load("studio", 2));
    level().Play();
    EXPECT_EQ(savedCount(), 1);
    ASSERT_TRUE(RunToTurnOf(0));
    level().CheatLose();
    ASSERT_TRUE(RunUntilState(State::DONE, 5));
    EXPECT_EQ(savedCount(), 1);
}

// ---- charging

TEST_F(BoosterMatch, ChargingCountsTheOwnersTriosInItsTurnCappedAtTheTotal) {
    config().SetValue<int>("game.boosters.magicTime.chargesRequired", 5);
    // A trio adds this amount once, not once per item: seat 1 goes from 0 to 4 below, where three
    // times 4 would have hit the cap of 5.
    config().SetValue<int>("game.boosters.chargePerItem", 4);
    config().SetValue<int>("game.boosters.chargePerBonus", 1);
    ASSERT_TRUE(LoadWith(BoosterType::MAGIC_TIME, BoosterType::MAGIC_TIME));
    ASSERT_TRUE(RunToTurnOf(0));
    TestSupport::EventRecorder events;
    events.Record("OnChanged", Booster::OnChanged, [](Booster& b) { return std::to_string(b.current); });
    // Two short of full, so the next trio overshoots: 3 + 4 = 7 is cut to 5.
    boosterOf(0).current = 3;
    ScoreTrio();
    EXPECT_EQ(boosterOf(0).current, 5);
    ScoreTrio();
    // Two trios were scored but one event came: a trio that leaves the full charge as it is raises
    // no OnChanged.
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"OnChanged(5)"}));
    // The other seat charges only in its own turn.
    EXPECT_EQ(boosterOf(1).current, 0);
    // RunToTurnOf ends seat 0's turn early to get here, so the next check also covers a turn cut
    // short.
    ASSERT_TRUE(RunToTurnOf(1));
    EXPECT_EQ(boosterOf(0).current, 5);  // kept across the turn change
    EXPECT_EQ(boosterOf(0).state(), Booster::State::INACTIVE);
    ScoreTrio();
    EXPECT_EQ(boosterOf(1).current, 4);
    EXPECT_EQ(boosterOf(0).current, 5);
    // A bonus trio charges the bonus amount.
    if (!Trio(true).empty()) {
        // ScoreTrio asserts that it finds three items, and the seeded pile need not hold a trio of
        // an open bonus goal, hence the condition around it.
        ScoreTrio(true);
        EXPECT_EQ(boosterOf(1).current, 5);
    }
}

// Follows one use on the clock: 0.8 s until the cue, 1.0 s of effect as configured, then 0.5 s of
// POST_DELAY, 2.3 s in all.
TEST_F(BoosterMatch, AFullBoosterRunsFromUseThroughTheCueToItsEffectAndBack) {
    config().SetValue<int>("game.boosters.magicTime.chargesRequired", 2);
    config().SetValue<float>("game.boosters.magicTime.duration", 1.0f);
    ASSERT_TRUE(LoadWith(BoosterType::MAGIC_TIME));
    ASSERT_TRUE(RunToTurnOf(0));
    // The turn is open but the charge is 0 of 2, so the level refuses, and the refused use leaves
    // the booster as it was.
    EXPECT_FALSE(level().CanUseBooster());
    EXPECT_FALSE(level().UseBooster());
    boosterOf(0).CheatCharge();
    EXPECT_EQ(boosterOf(0).current, 2);
    ASSERT_TRUE(boosterOf(0).ready());
    ASSERT_TRUE(level().CanUseBooster());

    TestSupport::EventRecorder events;
    // The handlers note the state at the moment of the event, which pins down where in the walk
    // each one is raised. OnUsed comes before the OnChanged that reports the emptied charge.
    events.Record("OnUsed", Booster::OnUsed, [](Booster& b) { return std::to_string(static_cast<int>(b.state())); })
        .Record("OnChanged", Booster::OnChanged, [](Booster& b) { return std::to_string(b.current); })
        .Record("OnDone", Booster::OnDone, [](Booster& b) { return std::to_string(static_cast<int>(b.state())); });
    ASSERT_TRUE(level().UseBooster());
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"OnUsed(1)", "OnChanged(0)"}));
    EXPECT_EQ(boosterOf(0).state(), Booster::State::OVERLAY);
    EXPECT_TRUE(boosterOf(0).cueScheduled());
    EXPECT_FALSE(level().CanUseBooster());
    // The use is counted at once, before the cue and the effect. With no entry for the kind, at()
    // would throw.
    EXPECT_EQ(level().stats().players[0].boosters.at(BoosterType::MAGIC_TIME), 1);

    // No overlay view: the cue comes after the board overlay's "In" (0.8 s).
    const double used = runtime().clock().timeAsDouble();
    ASSERT_TRUE(RunUntil([&] { return boosterOf(0).state() == Booster::State::ANIMATING; }, 2));
    // All three times are measured from the use, so the rounding to whole frames adds up and the
    // tolerance grows from 0.02 to 0.05.
    EXPECT_NEAR(runtime().clock().timeAsDouble() - used, 0.8, 0.02);
    ASSERT_TRUE(RunUntil([&] { return boosterOf(0).state() == Booster::State::POST_DELAY; }, 2));
    EXPECT_NEAR(runtime().clock().timeAsDouble() - used, 1.8, 0.04);
    ASSERT_TRUE(RunUntil([&] { return boosterOf(0).state() == Booster::State::INACTIVE; }, 2));
    EXPECT_NEAR(runtime().clock().timeAsDouble() - used, 2.3, 0.05);
    // The first Take emptied the recorder, so this list covers only what came after the use: no
    // further OnChanged, one OnDone.
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"OnDone(3)"}));
}

TEST_F(BoosterMatch, AnimateOnlyActsInTheOverlayState) {
    // With 0 charges required the booster is ready from the start, so the use below needs no
    // CheatCharge.
    config().SetValue<int>("game.boosters.magicTime.chargesRequired", 0);
    ASSERT_TRUE(LoadWith(BoosterType::MAGIC_TIME));
    ASSERT_TRUE(RunToTurnOf(0));
    boosterOf(0).Animate({});
    EXPECT_EQ(boosterOf(0).state(), Booster::State::INACTIVE);
    boosterOf(0).SetOverlayView(true);  // the HUD gives the cue
    ASSERT_TRUE(level().UseBooster());
    // Whether a cue is scheduled is settled at the use, so the view has to be announced before it.
    EXPECT_FALSE(boosterOf(0).cueScheduled());
    Step(120);
    EXPECT_EQ(boosterOf(0).state(), Booster::State::OVERLAY);  // waits for the view
    boosterOf(0).Animate({1, 0, 2});
    EXPECT_EQ(boosterOf(0).state(), Booster::State::ANIMATING);
    // One frame moves the timer on, so a second cue that restarted the effect would show as a
    // changed timer.
    Step();
    const float timer = boosterOf(0).timer();
    boosterOf(0).Animate({});
    EXPECT_EQ(boosterOf(0).timer(), timer);  // a second cue changes nothing
}

TEST_F(BoosterMatch, ATurnEndDuringTheEffectResetsTheBoosterWithItsChargeSpent) {
    config().SetValue<int>("game.boosters.magicTime.chargesRequired", 1);
    // Far longer than the test runs, so only the end of the turn can stop the effect.
    config().SetValue<float>("game.boosters.magicTime.duration", 30.0f);
    ASSERT_TRUE(LoadWith(BoosterType::MAGIC_TIME));
    ASSERT_TRUE(RunToTurnOf(0));
    boosterOf(0).CheatCharge();
    ASSERT_TRUE(level().UseBooster());
    ASSERT_TRUE(RunUntil([&] { return boosterOf(0).animating(); }, 2));
    level().CheatTimeUp();
    ASSERT_TRUE(RunUntilState(State::TURN_OUTRO, 2));
    EXPECT_EQ(boosterOf(0).state(), Booster::State::INACTIVE);
    // The reset gives nothing back: the use took the charge from 1 to 0 and it stays there.
    EXPECT_EQ(boosterOf(0).current, 0);
    EXPECT_EQ(boosterOf(0).timeRemaining(), 0.0f);
}

TEST_F(BoosterMatch, AutoTriggerUsesTheBoosterInTheFrameItBecomesUsable) {
    config().SetValue<bool>("game.boosters.autoTrigger", true);
    config().SetValue<int>("game.boosters.magicTime.chargesRequired", 1);
    // One trio is worth the single charge required, so the first trio both fills and uses the
    // booster.
    config().SetValue<int>("game.boosters.chargePerItem", 1);
    ASSERT_TRUE(LoadWith(BoosterType::MAGIC_TIME));
    ASSERT_TRUE(RunToTurnOf(0));
    // From charging: the trio that fills it uses it.
    ScoreTrio();
    EXPECT_EQ(boosterOf(0).state(), Booster::State::OVERLAY);
    EXPECT_TRUE(boosterOf(0).cueScheduled());
    // From the frame step: full at the start of the owner's next turn.
    ASSERT_TRUE(RunToTurnOf(1, 30));
    // Writing the field directly triggers nothing, and it is seat 1's turn, so the full booster
    // waits for its owner.
    boosterOf(0).current = 1;
    // RunToTurnOf is not used here, so seat 1's turn runs out by itself. The run stops in the very
    // frame in which seat 0's turn begins.
    ASSERT_TRUE(RunUntil([&] { return level().currentPlayerIndex == 0 && level().state() == State::TURN; }, 30));
    EXPECT_EQ(boosterOf(0).state(), Booster::State::INACTIVE);  // the turn started this frame
    Step();
    EXPECT_EQ(boosterOf(0).state(), Booster::State::OVERLAY);
}

TEST_F(BoosterMatch, TheOpponentStandInUsesItsBoosterInItsOwnTurn) {
    config().SetValue<int>("game.boosters.magicTime.chargesRequired", 0);
    ASSERT_TRUE(LoadWith(BoosterType::NONE, BoosterType::MAGIC_TIME));
    // Guards boosterOf(1) below, which dereferences this pointer.
    ASSERT_NE(level().player(1)->booster, nullptr);
    TestSupport::EventRecorder events;
    events.Record("OnUsed", Booster::OnUsed, [](Booster& b) { return std::to_string(b.player().index()); });
    ASSERT_TRUE(RunToTurnOf(1, 30));
    ASSERT_TRUE(RunUntil([&] { return boosterOf(1).animating(); }, 3));
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"OnUsed(1)"}));
    EXPECT_EQ(level().stats().players[1].boosters.at(BoosterType::MAGIC_TIME), 1);
}

// ---- Magic Time

TEST_F(BoosterMatch, MagicTimeLiftsTheComboAndMultipliesPointsForItsDuration) {
    config().SetValue<int>("game.boosters.magicTime.chargesRequired", 1);
    config().SetValue<float>("game.boosters.magicTime.duration", 3.0f);
    config().SetValue<int>("game.boosters.magicTime.scoreMultiplier", 2);
    config().SetValue<int>("game.combo.maximumMultiplier", 5);
    config().SetValue<int>("game.level.pointsPerNormalMatch", 10);
    ASSERT_TRUE(LoadWith(BoosterType::MAGIC_TIME));
    ASSERT_TRUE(RunToTurnOf(0));
    Corvane::Combo& combo = *level().combo();
    combo.SetActive(true);
    // Below the maximum of 5, so that both the lift and the later return to 2 can be seen.
    combo.SetMultiplier(2);
    boosterOf(0).CheatCharge();
    ASSERT_TRUE(level().UseBooster());
    EXPECT_EQ(combo.multiplier(), 5);              // from the use on
    EXPECT_EQ(boosterOf(0).scoreMultiplier(), 1);  // the factor waits for the cue
    // Magic Time leaves the player free to pick items, where the Magic Wand locks the input during
    // its effect.
    EXPECT_TRUE(level().player(0)->inputEnabled());
    ASSERT_TRUE(RunUntil([&] { return boosterOf(0).animating(); }, 2));
    EXPECT_EQ(boosterOf(0).scoreMultiplier(), 2);
    int scored = 0;
    // The handler writes to scored by reference. The subscription is declared after it and so goes
    // out of scope first.
    Engine::Subscription s =
        Level::OnMatch.Subscribe(nullptr, [&](Level&, const std::vector<Item*>&, int score, bool) { scored = score; });
    ScoreTrio();
    // 10 points per match, times the lifted combo of 5, times the booster's factor of 2, gives
    // 100.
    EXPECT_EQ(scored, 10 * 5 * 2);
    EXPECT_EQ(level().player(0)->turnTimerFactor(), 1.0f);
    // The meter shows 5 until the time is up, whatever happens meanwhile, and 2 from the first frame after.
    ASSERT_TRUE(RunUntil([&] { return boosterOf(0).timeRemaining() < 0.0f || !boosterOf(0).animating(); }, 4));
    EXPECT_EQ(boosterOf(0).state(), Booster::State::POST_DELAY);
    // The meter returns to its value from before the use; the trio scored meanwhile did not raise
    // it.
    EXPECT_EQ(combo.multiplier(), 2);
    EXPECT_EQ(boosterOf(0).scoreMultiplier(), 1);
}

TEST_F(BoosterMatch, MagicTimeWithoutItsFactorScoresNormallyAndItsLoopEndsWithAShortEffect) {
    config().SetValue<int>("game.boosters.magicTime.chargesRequired", 1);
    config().SetValue<float>("game.boosters.magicTime.duration", 0.4f);
    config().SetValue<int>("game.boosters.magicTime.scoreMultiplier", 0);
    ASSERT_TRUE(LoadWith(BoosterType::MAGIC_TIME));
    ASSERT_TRUE(RunToTurnOf(0));
    boosterOf(0).CheatCharge();
    // Counts the pooled voices now playing the loop. A voice belongs to it when it points to the
    // same properties record, and empty pool slots are skipped.
    auto loops = [&] {
        int playing = 0;
        const auto* sounds = Corvane::SoundEffectManager::instance.get();
        const auto* loop = sounds->GetProperties("magicTimeLoop");
        for (int i = 0; i < sounds->poolSize(); ++i) {
            const auto* voice = sounds->GetPooled(i);
            if (voice && voice->state() == Corvane::SoundEffect::State::PLAYING && voice->properties().get() == loop)
                ++playing;
        }
        return playing;
    };
    ASSERT_TRUE(level().UseBooster());
    // The loop starts with the use, ahead of the cue.
    EXPECT_EQ(loops(), 1);
    ASSERT_TRUE(RunUntil([&] { return boosterOf(0).animating(); }, 2));
    EXPECT_EQ(boosterOf(0).scoreMultiplier(), 1);  // 0 configured: never below 1
    ASSERT_TRUE(RunUntil([&] { return !boosterOf(0).animating(); }, 2));
    // The loop is already silent when the state leaves ANIMATING, even after an effect of only 0.4
    // s.
    EXPECT_EQ(loops(), 0);
}

}  // namespace

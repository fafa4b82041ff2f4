// The combo bar, the bonus-goal row and the board veil on a real match. The veil's alpha is the critically
// damped smoothing worked by hand: from 1 towards 0 with T 0.25, 0.407111 after fifteen 1/60 s frames.
#include <gtest/gtest.h>

#include "foundation/Config.h"
#include "match/BonusItem.h"
#include "match/BonusItems.h"
#include "match/Combo.h"
#include "tests/support/MatchHudHarness.h"

namespace {

using Corvane::Level;
using State = Corvane::Level::State;

class ComboGoalsVeilTest : public TestSupport::MatchHudHarness {
protected:
    static constexpr const char* COMBO = "BottomBar/Combo/Visual";
    std::string FillSprite() const {
        const Engine::Image* fill = Find<Engine::Image>(std::string(COMBO) + "/ProgressFill");
        return fill->sprite() ? fill->sprite()->name() : std::string();
    }
    bool LossFlash() const { return Node(std::string(COMBO) + "/ProgressFillFeedBackEmpty")->activeSelf(); }
    std::string SlotState(int i) const { return Corvane::Hud::StateName(m_bonusItems->slot(i)->animator()); }
    float Veil() const { return Find<Engine::CanvasGroup>("BoardOverlay")->alpha(); }
};

TEST_F(ComboGoalsVeilTest, TheComboBarShowsTheMultiplierWithItsSprite) {
    Corvane::Config::instance().SetValue<int>("game.combo.maximumMultiplier", 8);
    ASSERT_TRUE(StartMatch());
    ASSERT_TRUE(RunToTurnStart(0));
    Corvane::Combo& combo = *level().combo();
    ASSERT_TRUE(combo.active());
    sounds().Take();
    combo.SetMultiplier(1);
    combo.SetMultiplier(2);  // a rise
    EXPECT_EQ(TextOf(std::string(COMBO) + "/MultiplierText"), "x2");
    EXPECT_EQ(FillSprite(), "ComboProgressBarFillYellow02");
    EXPECT_EQ(sounds().Take().size(), 0u);  // sounds start on the voices during the frame
    Step();
    EXPECT_EQ(sounds().Count("comboRise"), 1);
    combo.SetMultiplier(7);  // beyond the five sprites: the last one
    EXPECT_EQ(TextOf(std::string(COMBO) + "/MultiplierText"), "x7");
    EXPECT_EQ(FillSprite(), "ComboProgressBarFillYellow05");
    combo.SetMultiplier(1);
    EXPECT_EQ(FillSprite(), "ComboProgressBarFillYellow01");
}

TEST_F(ComboGoalsVeilTest, ALostMultiplierPlaysItsSoundAndFlashesHalfASecondAndADrainAtX1FlashesSilently) {
    ASSERT_TRUE(StartMatch());
    ASSERT_TRUE(RunToTurnStart(0));
    Corvane::Combo& combo = *level().combo();
    ASSERT_TRUE(RunUntil([&] { return level().timerTicking; }, 5));  // after the turn's input wave
    level().timerTicking = false;                                    // a standing clock: the meter does not drain
    combo.SetMultiplier(3);
    Step(40);
    sounds().Take();
    combo.SetMultiplier(1);  // 3 to 1
    EXPECT_TRUE(LossFlash());
    Step();
    EXPECT_EQ(sounds().Count("comboLost"), 1);
    Step(28);  // 29 frames: within 0.5 s
    EXPECT_TRUE(LossFlash());
    Step(2);  // past 0.5 s
    EXPECT_FALSE(LossFlash());

    // Draining at x1: the flash without the sound.
    level().timerTicking = true;
    sounds().Take();
    ASSERT_TRUE(ScoreTrio());
    ASSERT_TRUE(RunUntil([&] { return combo.progress() > 0.2f; }, 1));
    ASSERT_EQ(combo.multiplier(), 1);
    ASSERT_TRUE(RunUntil([&] { return LossFlash(); }, 3));
    EXPECT_EQ(sounds().Count("comboLost"), 0);
}

TEST_F(ComboGoalsVeilTest, TheComboBarHidesWhenTheMeterIsOff) {
    Corvane::ProgressGateManager::SetOpen(Corvane::ProgressGate::COMBO, false);
    ASSERT_TRUE(StartMatch());
    EXPECT_FALSE(Node(COMBO)->activeSelf());
    ASSERT_TRUE(RunToTurnStart(0));
    EXPECT_FALSE(Node(COMBO)->activeSelf());
}

TEST_F(ComboGoalsVeilTest, NewGoalsWaitForTheLastDisappearanceThenAppearATenthOfASecondApart) {
    ASSERT_TRUE(StartMatch());
    ASSERT_TRUE(RunUntilState(State::TURN_INTRO, 5));  // the first set is drawn for the match's first turn
    Corvane::BonusItems& goals = *level().bonusItems();
    // The first set appears slot by slot: 0, 0.1 and 0.2 s after the frame that shows it.
    ASSERT_TRUE(RunUntil([&] { return SlotState(0) == "Appearing"; }, 2));
    EXPECT_EQ(SlotState(1), "Hidden");
    Step(6);
    EXPECT_EQ(SlotState(1), "Appearing");
    EXPECT_EQ(SlotState(2), "Hidden");
    Step(6);
    EXPECT_EQ(SlotState(2), "Appearing");
    ASSERT_TRUE(RunUntil([&] { return SlotState(2) == "Idle"; }, 1));
    ASSERT_TRUE(RunToTurnStart(0));
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(m_bonusItems->slot(i)->image()->texture(), nullptr);
        EXPECT_EQ(m_bonusItems->slot(i)->image()->texture()->path(),
                  Corvane::ItemManager::instance->GetProperties(goals.items()[i].id())->portrait);
    }

    // All three met in one go: the slots disappear, and the set drawn at once waits for them.
    bool reloaded = false;
    Engine::Subscription s =
        Corvane::BonusItems::OnLoaded.Subscribe(nullptr, [&](Corvane::BonusItems&) { reloaded = true; });
    std::vector<std::string> ids;
    for (const auto& goal : goals.items()) ids.push_back(goal.id());
    for (const std::string& id : ids) {
        std::vector<Corvane::Item*> trio;
        for (const auto& item : level().board()->items())
            if (item && item->id() == id && trio.size() < 3) trio.push_back(item.get());
        ASSERT_EQ(trio.size(), 3u) << id;
        level().Match(trio);
    }
    ASSERT_TRUE(reloaded);
    Step();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(SlotState(i), "Disappearing") << i;
    ASSERT_TRUE(RunUntil([&] { return SlotState(2) != "Disappearing"; }, 1));
    EXPECT_NE(SlotState(0), "Appearing");
    Step(2);
    EXPECT_EQ(SlotState(0), "Appearing");
    EXPECT_NE(SlotState(1), "Appearing");
    Step(6);
    EXPECT_EQ(SlotState(1), "Appearing");
    Step(6);
    EXPECT_EQ(SlotState(2), "Appearing");
}

TEST_F(ComboGoalsVeilTest, AGoalWithNothingLeftIsNotShown) {
    ASSERT_TRUE(StartMatch());
    ASSERT_TRUE(RunUntil([&] { return SlotState(2) == "Idle"; }, 10));
    Corvane::BonusItem met;
    met.Set("apple", 3, 0);
    m_bonusItems->slot(1)->Load(&met);
    m_bonusItems->slot(1)->Show(0.0f);
    Step(30);
    EXPECT_EQ(SlotState(1), "Hidden");
    m_bonusItems->slot(1)->Load(nullptr);
}

TEST_F(ComboGoalsVeilTest, TheVeilIsOpaqueOutsideTheLocalTurnAndClearsDuringIt) {
    ASSERT_TRUE(StartMatch());
    EXPECT_FLOAT_EQ(Veil(), 1.0f);
    ASSERT_TRUE(RunToTurnStart(0));
    EXPECT_LT(Veil(), 1.0f);  // the turn's first frame already moved it
    Step(14);
    EXPECT_NEAR(Veil(), 0.407111f, 1e-4f);  // about 0.41 after 0.25 s
    ASSERT_TRUE(RunUntilState(State::TURN_OUTRO, 30));
    ASSERT_TRUE(RunToTurnStart(1));
    EXPECT_NEAR(Veil(), 1.0f, 1e-3f);  // opaque through the opponent's turn
    level().CheatWin();
    RunFor(2.0);
    EXPECT_NEAR(Veil(), 0.0f, 1e-3f);
}

}  // namespace

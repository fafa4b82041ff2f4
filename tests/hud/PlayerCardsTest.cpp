// The player cards on a real match: names and pictures at the start, the turn tint and animations, the
// penalty on the full bar, the thinking indicator and the emote part's gate.
#include <gtest/gtest.h>

#include "foundation/Config.h"
#include "tests/support/MatchHudHarness.h"

namespace {

using Corvane::Level;
using State = Corvane::Level::State;

// Reads the cards back from the HUD's node tree while a real match is stepped frame by frame. The
// helpers turn a seat number into a node path or card, so the same check runs for the local player
// (seat 0) and the opponent (seat 1). The tests start the match first, bring it to the wanted
// turn, and then compare both seats, since most rules here are about one card changing while the
// other stays put.
class PlayerCardsTest : public TestSupport::MatchHudHarness {
protected:
    // Compared as bytes, so the tests can ask for exact equality instead of a float tolerance per
    // channel.
    Engine::Color32 Tint(int seat) const { return Engine::Color32::FromColor(card(seat)->avatar()->color()); }
    Engine::Animator* AvatarAnimator(int seat) const {
        return Find<Engine::Animator>("TopBar/Players/Player" + std::to_string(seat) + "/AvatarContainer");
    }
    std::string AvatarState(int seat) const { return Corvane::Hud::StateName(AvatarAnimator(seat)); }
    float ThinkingAlpha(int seat) const {
        return Find<Engine::CanvasGroup>("TopBar/Players/Player" + std::to_string(seat) +
                                         "/AvatarContainer/ThinkingIndicator")
            ->alpha();
    }
    static constexpr Engine::Color32 GREY{128, 128, 128, 255};
    static constexpr Engine::Color32 WHITE{255, 255, 255, 255};
};

TEST_F(PlayerCardsTest, TheMatchStartShowsNamesAndPicturesInGrey) {
    ASSERT_TRUE(StartMatch());
    EXPECT_EQ(TextOf("TopBar/Players/Player0/Nickname"), level().player(0)->nickname());
    EXPECT_EQ(TextOf("TopBar/Players/Player1/Nickname"), "Rival");
    ASSERT_NE(card(0)->avatar()->texture(), nullptr);
    EXPECT_EQ(card(0)->avatar()->texture()->path(), "Textures/Items/Apple");  // avatar001
    ASSERT_NE(card(1)->avatar()->texture(), nullptr);
    EXPECT_EQ(card(1)->avatar()->texture()->path(), "Textures/Items/Orange");  // avatar002
    EXPECT_EQ(Tint(0), GREY);
    EXPECT_EQ(Tint(1), GREY);
}

TEST_F(PlayerCardsTest, AnAvatarTheCatalogueLacksShowsNoPicture) {
    // Must be set before StartMatch, because the picture is checked straight after the start.
    opponent().avatarId = "avatar999";
    ASSERT_TRUE(StartMatch());
    EXPECT_EQ(card(1)->avatar()->texture(), nullptr);
    EXPECT_NE(card(0)->avatar()->texture(), nullptr);
}

TEST_F(PlayerCardsTest, OnlyTheCardOfTheSeatWhoseTurnItIsLightsUpAndAnimates) {
    ASSERT_TRUE(StartMatch());
    ASSERT_TRUE(RunToTurnStart(0));
    ASSERT_TRUE(RunUntilState(State::TURN_OUTRO, 30));
    // Drops what was recorded during seat 0's turn, so the count of one below belongs to seat 1's
    // turn alone.
    sounds().Take();
    ASSERT_TRUE(RunToTurnStart(1));
    EXPECT_EQ(Tint(1), WHITE);
    EXPECT_EQ(Tint(0), GREY);
    EXPECT_EQ(sounds().Count("turnStarted"), 1);
    ASSERT_FALSE(sounds().entries.empty());
    EXPECT_EQ(sounds().entries.back().clip, "turnStarted");  // on the turn's first frame
    // The tint is right on the turn's first frame, but the animator's state is read only after one
    // more update.
    Step();
    EXPECT_EQ(AvatarState(1), "TurnStart");
    EXPECT_EQ(AvatarState(0), "Idle");  // card 0 had its own turn end before
    ASSERT_TRUE(RunUntilState(State::TURN_OUTRO, 30));
    EXPECT_EQ(Tint(1), GREY);
    Step();
    EXPECT_EQ(AvatarState(1), "TurnEnd");
    EXPECT_EQ(Tint(0), GREY);
}

TEST_F(PlayerCardsTest, AFullBarShakesOnlyTheCardOfTheSeatWhoseTurnItIs) {
    ASSERT_TRUE(StartMatch());
    ASSERT_TRUE(RunToTurnStart(0));
    RunFor(1.0);
    bool penalised = false;
    // Declared after the flag it captures by reference, so it is destroyed first and never
    // outlives that flag.
    Engine::Subscription s = Level::OnPenalty.Subscribe(nullptr, [&](Level&) { penalised = true; });
    ASSERT_TRUE(FillTheBar());  // five different kinds
    ASSERT_TRUE(RunUntil([&] { return penalised; }, 5));
    Step();
    EXPECT_EQ(AvatarState(0), "Penalty");
    // Rules out the penalty only; the other card may be in whatever state its own turns left it.
    EXPECT_NE(AvatarState(1), "Penalty");
}

TEST_F(PlayerCardsTest, TheThinkingIndicatorStaysClearUnlessConfiguredThenFollowsTheOpponent) {
    ASSERT_TRUE(StartMatch());
    ASSERT_TRUE(RunToTurnStart(1));
    opponent().thinking = true;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        ASSERT_EQ(ThinkingAlpha(1), 0.0f) << frame;
        ASSERT_EQ(ThinkingAlpha(0), 0.0f) << frame;
    }
    // Shown: the alpha follows the flag with T 0.1 (0.044459, 0.144008, 0.263858 after 1, 2, 3 frames).
    Corvane::Config::instance().SetValue<bool>("game.ai.showThinkingIndicator", true);
    // The setting is switched on in mid-match and counts from the next frame, without a new start.
    Step();
    // With T 0.1 the rate is 2 / 0.1 = 20, so x = 20 / 60 = 0.3333 and the decay is 1 / (1 + x +
    // 0.48x² + 0.235x³) = 0.71666; 1 - (1 + x) * 0.71666 gives 0.04446.
    EXPECT_NEAR(ThinkingAlpha(1), 0.044459f, 1e-4f);
    Step();
    EXPECT_NEAR(ThinkingAlpha(1), 0.144008f, 1e-4f);
    Step();
    EXPECT_NEAR(ThinkingAlpha(1), 0.263858f, 1e-4f);
    EXPECT_EQ(ThinkingAlpha(0), 0.0f);  // the local player never thinks
    opponent().thinking = false;
    // Sixty frames are ten times T. The smoothing only approaches zero, hence a tolerance here and
    // not equality.
    Step(60);
    EXPECT_NEAR(ThinkingAlpha(1), 0.0f, 1e-3f);
}

TEST_F(PlayerCardsTest, ClosingTheEmotesGateBetweenMatchesHidesTheEmoteViewAtTheNextStart) {
    ASSERT_TRUE(StartMatch());
    // Without this the two checks at the end would also pass if the view never showed at all.
    EXPECT_TRUE(Node("TopBar/Players/Player0/Emote")->activeSelf());
    level().Unload();
    Corvane::ProgressGateManager::SetOpen(Corvane::ProgressGate::EMOTES, false);
    ASSERT_TRUE(StartMatch());
    EXPECT_FALSE(Node("TopBar/Players/Player0/Emote")->activeSelf());
    EXPECT_FALSE(Node("TopBar/Players/Player1/Emote")->activeSelf());
}

}  // namespace

// The opponent's simulated finger on a real match: a pointer near every pick of the opponent when
// configured, four at most at once, none for the local player's picks, and the booster button's press.
#include <gtest/gtest.h>

#include "foundation/Config.h"
#include "match/Item.h"
#include "tests/support/MatchHudHarness.h"

namespace {

using Corvane::Item;
using Corvane::Level;

// Drives picks by calling Select on pile items during a chosen seat's turn and then looks at which
// pooled pointers are active. The pointer setting is written before StartMatch in each test, so a
// test does not depend on the shipped default or on its neighbours.
class PointerTest : public TestSupport::MatchHudHarness {
protected:
    std::vector<Engine::Node*> Shown() const {
        std::vector<Engine::Node*> shown;
        // A pool slot may have no instance, so that is tested before its active flag. The returned
        // nodes still belong to the pool.
        for (const auto& element : m_pointer->elements())
            if (element.instance && element.instance->activeSelf()) shown.push_back(element.instance.get());
        return shown;
    }
    // Items on the pile the opponent could pick now.
    std::vector<Item*> Picks(std::size_t count) {
        // Holds fewer than count when the pile has too few pickable items, so a caller that takes
        // the front needs at least one.
        std::vector<Item*> picks;
        for (const auto& item : level().board()->items())
            if (item && item->idle() && item->interactable() && picks.size() < count) picks.push_back(item.get());
        return picks;
    }
};

TEST_F(PointerTest, EachOpponentPickShowsAPointerNearTheItemsPoint) {
    Corvane::Config::instance().SetValue<bool>("game.ai.showPointer", true);
    ASSERT_TRUE(StartMatch());
    ASSERT_TRUE(RunToTurnStart(1));
    Item* item = Picks(1).front();
    // Taken before Select, so the reference is the item's resting place whatever the pick does to
    // it.
    const Engine::Vector3 screen = Engine::Camera::main()->WorldToScreenPoint(item->transform().position());
    item->Select();
    std::vector<Engine::Node*> shown = Shown();
    ASSERT_EQ(shown.size(), 1u);
    const Engine::Vector3 at = shown[0]->transform().position();
    // Only x and y count, as z is depth in a screen point. An offset of (9, 12) has length 15 and
    // just passes.
    EXPECT_LE(Engine::Vector2(at.x - screen.x, at.y - screen.y).magnitude(), 15.0f);
    // Back to the pool when its tap has played.
    EXPECT_TRUE(RunUntil([&] { return Shown().empty(); }, 1.0));
}

TEST_F(PointerTest, FivePicksWithinOneTapShowFour) {
    Corvane::Config::instance().SetValue<bool>("game.ai.showPointer", true);
    ASSERT_TRUE(StartMatch());
    ASSERT_TRUE(RunToTurnStart(1));
    // The five are gathered before the first Select, and no frame passes between picks, so no
    // pointer can finish and free its place.
    for (Item* item : Picks(5)) item->Select();
    EXPECT_EQ(Shown().size(), 4u);
}

TEST_F(PointerTest, TheLocalPlayersPicksShowNone) {
    Corvane::Config::instance().SetValue<bool>("game.ai.showPointer", true);
    ASSERT_TRUE(StartMatch());
    ASSERT_TRUE(RunToTurnStart(0));
    // Being at the turn's start is not enough for a tap; the player's input has to be enabled
    // first.
    ASSERT_TRUE(RunUntil([&] { return level().player(0)->inputEnabled(); }, 5));
    ASSERT_TRUE(TapSomething());
    EXPECT_TRUE(Shown().empty());
}

TEST_F(PointerTest, WithoutPointersTheOpponentsBoosterButtonStillPresses) {
    Corvane::Config::instance().SetValue<bool>("game.ai.showPointer", false);
    opponent().boosterChoice = Corvane::BoosterType::MAGIC_TIME;
    ASSERT_TRUE(StartMatch());
    ASSERT_TRUE(RunToTurnStart(1));
    for (Item* item : Picks(2)) item->Select();
    EXPECT_TRUE(Shown().empty());
    auto* press = Find<Corvane::ButtonPressAnimation>("TopBar/Players/Player1/Booster/ButtonActive");
    ASSERT_NE(press, nullptr);
    // Fills the booster's meter directly, so the opponent can use it without earning the charge.
    level().player(1)->booster->current = level().player(1)->booster->total();
    ASSERT_TRUE(RunUntil([&] { return level().player(1)->booster->state() == Corvane::Booster::State::OVERLAY; }, 3));
    // Checked with no step after the overlay state is seen, while the press is still playing.
    EXPECT_TRUE(press->animating());
    EXPECT_TRUE(press->simulating());
    EXPECT_TRUE(Shown().empty());
}

}  // namespace

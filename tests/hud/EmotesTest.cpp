// The emote picker, button and bubbles on a real match: slots for the equipped emotes, opening and the
// 5 s close on unscaled time, a choice sent through the level to the bubble of the sender's card, the
// cooldown on the button, and refused emotes showing nothing.
#include <gtest/gtest.h>

#include "match/Emote.h"
#include "tests/support/MatchHudHarness.h"

namespace {

using Corvane::Level;
using State = Corvane::Level::State;

// Plays emotes on a running match, sent either by tapping the HUD or straight through the level,
// and reads the result from the picker's animator and from the nodes under each card's bubble
// container. Seat 0 is the local player and seat 1 the opponent. The three emotes equipped before
// the HUD is set up fix which slot holds which emote, so the slot numbers and names expected by
// the tests follow from that list. Sound counts cover what was played since the last Take().
class EmotesTest : public TestSupport::MatchHudHarness {
protected:
    // The order matters: "hello" lands in slot 1, "thumbsUp" in slot 2 and "laugh" in slot 3.
    void BeforeHudSetUp() override { profile().emotes().SetEquipped({"hello", "thumbsUp", "laugh"}); }
    static constexpr const char* PICKER = "EmotesSelectionContainer/AnimationContainer";
    // Slot numbers start at 1 while the panel's element() starts at 0, so Slot(3) and element(2)
    // are the same emote.
    static std::string Slot(int i) { return std::string(PICKER) + "/EmotePos0" + std::to_string(i); }
    static std::string Bubble(int seat) { return "TopBar/Players/Player" + std::to_string(seat) + "/Emote/Feedback"; }
    Engine::Animator* Picker() const { return m_emotePanel->animator(); }
    // Takes the last child, since a bubble being replaced may still be listed before the new one.
    // Null when the container is missing or empty.
    Engine::Node* Content(int seat) const {
        Engine::Node* container = Node(Bubble(seat) + "/Container");
        return container && container->childCount() > 0 ? container->GetChild(container->childCount() - 1) : nullptr;
    }
    // Skips children already marked destroyed, which stay listed for a while; childCount() would
    // count them. The container itself has to exist.
    int ContentCount(int seat) const {
        int alive = 0;
        for (Engine::Node* child : Node(Bubble(seat) + "/Container")->children()) alive += child->destroyed() ? 0 : 1;
        return alive;
    }
};

TEST_F(EmotesTest, ThePickerHasASlotPerEquippedEmoteAndStartsHidden) {
    ASSERT_TRUE(StartMatch());
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(Node(Slot(i))->activeSelf(), i <= 3) << i;
    EXPECT_EQ(m_emotePanel->element(0)->emoteID(), "hello");
    ASSERT_NE(m_emotePanel->element(2)->icon()->texture(), nullptr);
    EXPECT_EQ(m_emotePanel->element(2)->icon()->texture()->path(), "Textures/Emotes/Laugh");
    EXPECT_FALSE(m_emotePanel->isOpen());
    const Engine::AnimatorStateInfo info = Picker()->GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(info.name, "Out");
    // A time of 1 or more means Out has played to its end; the name alone would also match a
    // picker still closing.
    EXPECT_GE(info.normalizedTime, 1.0f);
}

TEST_F(EmotesTest, AClosedPickerStaysOutOfSightAtTheMatchsEnd) {
    ASSERT_TRUE(StartMatch());
    ASSERT_TRUE(RunToTurnStart(0));
    level().CheatWin();
    Step();
    const Engine::AnimatorStateInfo info = Picker()->GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(info.name, "Out");
    // Out has to be finished one frame after the win, which rules out a closing animation replayed
    // from its start.
    EXPECT_GE(info.normalizedTime, 1.0f);
    EXPECT_FLOAT_EQ(Find<Engine::CanvasGroup>(PICKER)->alpha(), 0.0f);
}

TEST_F(EmotesTest, TheButtonOpensThePickerWhichClosesItselfAfterFiveSecondsEvenWhilePaused) {
    ASSERT_TRUE(StartMatch());
    ASSERT_TRUE(RunToTurnStart(0));
    ASSERT_TRUE(TestSupport::UiDriver::Tap("TopBar/Players/Player0/Emote/Button"));
    EXPECT_TRUE(m_emotePanel->isOpen());
    EXPECT_EQ(Corvane::Hud::StateName(Picker()), "In");
    level().SetPaused(true);
    // 4.9 s and then 5.1 s in total bracket the 5 s limit.
    RunFor(4.9);
    EXPECT_TRUE(m_emotePanel->isOpen());
    RunFor(0.2);
    EXPECT_FALSE(m_emotePanel->isOpen());
    EXPECT_EQ(Corvane::Hud::StateName(Picker()), "Out");
    level().SetPaused(false);
}

TEST_F(EmotesTest, AChoiceClosesThePickerAndShowsTheBubbleOnTheSendersCard) {
    ASSERT_TRUE(StartMatch());
    ASSERT_TRUE(RunToTurnStart(0));
    ASSERT_TRUE(TestSupport::UiDriver::Tap("TopBar/Players/Player0/Emote/Button"));
    RunFor(0.3);
    sounds().Take();
    ASSERT_TRUE(TestSupport::UiDriver::Tap(Slot(2) + "/EmotePanelElement/Button"));
    EXPECT_FALSE(m_emotePanel->isOpen());
    EXPECT_EQ(Corvane::Hud::StateName(Picker()), "Out");
    ASSERT_NE(Content(0), nullptr);
    EXPECT_EQ(Content(0)->name(), "EmoteThumbsUp");
    EXPECT_EQ(ContentCount(1), 0);
    EXPECT_EQ(sounds().Count("emoteSent"), 1);
    Step();
    EXPECT_EQ(Corvane::Hud::StateName(Find<Engine::Animator>(Bubble(0))), "Show");

    // The opponent's emote goes to its own card.
    RunFor(1.1);
    // Sent for seat 1 without any tap, so the bubble depends on the seat passed and not on the
    // local button.
    ASSERT_TRUE(level().SendEmote(1, "hello"));
    ASSERT_NE(Content(1), nullptr);
    EXPECT_EQ(Content(1)->name(), "EmoteHello");
}

TEST_F(EmotesTest, TheButtonWaitsOutTheCooldownAndASecondEmoteReplacesTheFirst) {
    ASSERT_TRUE(StartMatch());
    ASSERT_TRUE(RunToTurnStart(0));
    Engine::Button* button = Find<Engine::Button>("TopBar/Players/Player0/Emote/Button");
    ASSERT_TRUE(level().SendEmote(0, "hello"));
    Step();
    EXPECT_FALSE(button->interactable());
    // Read from the player's emote, so the wait follows the configured length; the extra 0.1 s
    // leaves room for whole frames.
    const float cooldown = level().player(0)->emote->cooldownDuration();
    ASSERT_TRUE(RunUntil([&] { return button->interactable(); }, cooldown + 0.1));
    EXPECT_LE(level().player(0)->emote->cooldownProgress(), 0.0f);
    ASSERT_TRUE(level().SendEmote(0, "laugh"));
    Step();
    // One live bubble means the first was destroyed, not merely covered.
    EXPECT_EQ(ContentCount(0), 1);
    EXPECT_EQ(Content(0)->name(), "EmoteLaugh");
}

TEST_F(EmotesTest, AnUnknownOrUnequippedEmoteShowsNoBubble) {
    ASSERT_TRUE(StartMatch());
    sounds().Take();
    EXPECT_FALSE(level().SendEmote(0, "noSuchEmote"));
    EXPECT_FALSE(level().SendEmote(0, "party"));  // in the catalogue, not equipped
    Step();
    EXPECT_EQ(ContentCount(0), 0);
    EXPECT_EQ(sounds().Count("emoteSent"), 0);
}

}  // namespace

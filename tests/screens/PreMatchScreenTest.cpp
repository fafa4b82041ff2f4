// The pre-match screen on the booted game: the player's card, the booster tiles, buying and playing, and
// the way back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "foundation/TutorialButtonFilter.h"
#include "foundation/Utils.h"
#include "match/Level.h"
#include "profile/Profile.h"
#include "profile/ProgressGateManager.h"
#include "screens/MatchScreen.h"
#include "screens/PreMatchScreen.h"
#include "tests/screens/ScreensFixture.h"
#include "tests/support/MatchHudHarness.h"
#include "tests/support/UiDriver.h"
#include "ui/navigation/ScreenManager.h"

namespace ScreensTest {
namespace {

using Corvane::BoosterType;
using Corvane::PreMatchScreen;
using Corvane::Profile;
using TestSupport::UiDriver;

// Each test boots the game through the base fixture, starts from a seeded profile with 50 coins,
// brings the screen up with Show() and then drives it by taps, keys or direct calls. Results are
// read back from the node tree, the profile singleton, the queue of next screens, the logged
// events and the list of saves that SetUp collects. Tests that need other coins, names or streaks
// write them to the profile before Show(). Part() and Shown() look nodes up below the pre-match
// screen, so they need that screen to exist.
class PreMatchTest : public ScreensFixture {
protected:
    // The boot comes before the seeding, which relies on the running ScreenManager and overwrites
    // whatever the boot left in the profile. A fatal failure here makes gtest skip the test body.
    void SetUp() override {
        ScreensFixture::SetUp();
        ASSERT_TRUE(Boot());
        Profile::instance().settings().general().SetConsent(Corvane::Consent::GRANTED);
        Profile::instance().player().SetTermsAccepted(true);
        // A player with one bronze booster to buy, one in stock and one still locked.
        auto& boosters = Profile::instance().boosters();
        // Emptying the stock first matters: a type with no entry shows as locked, while an entry
        // with count 0 is unlocked but has to be bought.
        boosters.SetBoosters({});
        boosters.Add(BoosterType::LIGHTNING_STORM, 0);
        boosters.Add(BoosterType::MAGIC_WAND, 2);
        // The selected tile is the one that carries a play button, so the storm tile starts with
        // buy-and-play.
        boosters.SetSelected(BoosterType::LIGHTNING_STORM);
        // Exactly the price of one storm: 49 is one too few, and 100 would pay for two.
        Profile::instance().player().SetCoins(50);
        Corvane::ProgressGateManager::SetOpen(Corvane::ProgressGate::BOOSTERS, true);
        Corvane::ProgressGateManager::SetOpen(Corvane::ProgressGate::PRE_MATCH, true);
        saves.clear();
        sounds = Corvane::ScreenManager::instance->node().AddComponent<TestSupport::SoundLog>();
        // Runs just before a save and records coins and stock at that same moment, so one entry
        // shows whether payment and booster go out together. Saves raised while another screen is
        // current are ignored. The handler captures this, so the subscription is held in m_saves
        // and must not outlive the fixture.
        m_saves = Profile::OnPreSave.Subscribe(nullptr, [this] {
            if (CurrentScreen() == "preMatch") {
                Profile& profile = Profile::instance();
                saves.push_back(std::to_string(profile.player().coins()) + " coins, " +
                                std::to_string(profile.boosters().Count(BoosterType::LIGHTNING_STORM)) + " storms");
            }
        });
    }
    // The handler is dropped first, so a save raised by the base teardown no longer reaches it.
    void TearDown() override {
        m_saves.Reset();
        ScreensFixture::TearDown();
    }
    // Waits for the screen to be current and its animation to be over. The name is tested first,
    // so pre() is not used until the screen is current. It can be called again while the screen is
    // already up, as the nickname test does.
    bool Show() {
        Corvane::ScreenManager::instance->SetScreen("preMatch", true);
        return RunUntil([&] { return CurrentScreen() == "preMatch" && !pre()->animating(); }, 2.0);
    }
    PreMatchScreen* pre() { return ScreenOf<PreMatchScreen>("preMatch"); }
    // A wrong path is reported with EXPECT because ASSERT cannot be used in a function that
    // returns a value; the caller then gets null.
    Engine::Node* Part(const std::string& path) {
        Engine::Node* node = Corvane::Utils::FindObject(&pre()->node(), path);
        EXPECT_NE(node, nullptr) << path;
        return node;
    }
    // Asks for activity in the hierarchy, so a part below a hidden parent counts as hidden. A
    // missing node also gives false, but Part() has failed the test by then, so
    // EXPECT_FALSE(Shown(...)) cannot pass on a mistyped path.
    bool Shown(const std::string& path) {
        Engine::Node* node = Part(path);
        return node && node->activeInHierarchy();
    }
    // Name of the screen queued last, or an empty string when nothing is waiting.
    std::string Queued() const {
        const auto& next = Corvane::ScreenManager::instance->nextScreens();
        return next.empty() ? "" : next.back().name;
    }

    TestSupport::SoundLog* sounds = nullptr;
    std::vector<std::string> saves;

private:
    Engine::Subscription m_saves;
};

TEST_F(PreMatchTest, BuyingTheLastCoinsWorthStartsTheMatchWithTheBoosterBought) {
    ASSERT_TRUE(Show());
    ASSERT_TRUE(Shown("lightningStorm/Unlocked/BuyAndPlayButton"));
    EXPECT_EQ(UiDriver::TextOf("lightningStorm/Unlocked/BuyAndPlayButton/Price"), "50");
    ASSERT_TRUE(UiDriver::Tap("BoosterContainer/lightningStorm/Unlocked/BuyAndPlayButton"));
    // A single save that already holds both sides of the purchase: 50 - 50 = 0 coins and 0 + 1 = 1
    // storm.
    EXPECT_EQ(saves, std::vector<std::string>{"0 coins, 1 storms"});
    const auto bought = Events("boosterEmpty");
    ASSERT_EQ(bought.size(), 1u);
    // Both lists can be absent, so they are tested before being dereferenced below.
    ASSERT_TRUE(bought[0].spent && bought[0].received);
    ASSERT_EQ(bought[0].spent->size(), 1u);
    EXPECT_EQ((*bought[0].spent)[0].type, "currency");
    EXPECT_EQ((*bought[0].spent)[0].name, "coins");
    EXPECT_EQ((*bought[0].spent)[0].amount, 50);
    ASSERT_EQ(bought[0].received->size(), 1u);
    EXPECT_EQ((*bought[0].received)[0].type, "booster");
    EXPECT_EQ((*bought[0].received)[0].name, "lightningStorm");
    EXPECT_EQ((*bought[0].received)[0].amount, 1);
    // The match takes the booster it brings.
    ASSERT_TRUE(RunUntil([&] { return CurrentScreen() == "match"; }, 2.0));
    auto* match = ScreenOf<Corvane::MatchScreen>("match");
    // The level may need some frames before its player carries the booster. The stock then goes
    // from 1 back to 0, which the next check confirms.
    ASSERT_TRUE(RunUntil([&] { return match->level()->player(0)->boosterType() == BoosterType::LIGHTNING_STORM; }));
    EXPECT_EQ(Profile::instance().boosters().Count(BoosterType::LIGHTNING_STORM), 0);
    EXPECT_EQ(Profile::instance().player().coins(), 0);
    EXPECT_EQ(Queued(), "");
}

TEST_F(PreMatchTest, OneCoinShortNothingHappensAtAll) {
    Profile::instance().player().SetCoins(49);
    ASSERT_TRUE(Show());
    sounds->Take();
    ASSERT_TRUE(UiDriver::Tap("BoosterContainer/lightningStorm/Unlocked/BuyAndPlayButton"));
    // Ten frames give a delayed purchase or screen change time to show up before the checks.
    Step(10);
    EXPECT_TRUE(saves.empty());
    EXPECT_TRUE(Events("boosterEmpty").empty());
    EXPECT_EQ(Profile::instance().player().coins(), 49);
    EXPECT_EQ(Profile::instance().boosters().Count(BoosterType::LIGHTNING_STORM), 0);
    EXPECT_EQ(CurrentScreen(), "preMatch");
    EXPECT_EQ(pre()->state(), PreMatchScreen::State::IDLE);
    EXPECT_EQ(Queued(), "");
}

// With 100 coins a second purchase would be affordable, so only the screen's own state can stop
// it; it would show as 0 coins and two events.
TEST_F(PreMatchTest, ASecondTapWhileLeavingNeitherBuysNorQueuesTheMatchAgain) {
    Profile::instance().player().SetCoins(100);
    ASSERT_TRUE(Show());
    Corvane::PreMatchBoosterElement* storm = pre()->boosters()[0].get();
    ASSERT_EQ(storm->booster().type, BoosterType::LIGHTNING_STORM);
    // Called directly rather than tapped, so the second call surely reaches the handler while the
    // screen is fading out.
    storm->OnPlayClicked();
    EXPECT_EQ(pre()->state(), PreMatchScreen::State::FADING_OUT);
    storm->OnPlayClicked();  // the second tap of a double tap
    EXPECT_EQ(Events("boosterEmpty").size(), 1u);
    EXPECT_EQ(Profile::instance().player().coins(), 50);
    EXPECT_EQ(Corvane::ScreenManager::instance->nextScreens().size(), 1u);
    ASSERT_TRUE(RunUntil([&] { return CurrentScreen() == "match"; }, 2.0));
    EXPECT_TRUE(Corvane::ScreenManager::instance->nextScreens().empty());
}

// The same rule through real input: one purchase leaves 50 of the 100 coins, two would leave none.
TEST_F(PreMatchTest, ADoubleTapOnBuyAndPlayBuysOnce) {
    Profile::instance().player().SetCoins(100);
    ASSERT_TRUE(Show());
    // The second tap may find the screen already gone; either way it must change nothing.
    (void)UiDriver::TryDoubleTap("BoosterContainer/lightningStorm/Unlocked/BuyAndPlayButton");
    ASSERT_TRUE(RunUntil([&] { return CurrentScreen() == "match"; }, 2.0));
    EXPECT_EQ(Events("boosterEmpty").size(), 1u);
    EXPECT_EQ(Profile::instance().player().coins(), 50);
    EXPECT_TRUE(Corvane::ScreenManager::instance->nextScreens().empty());
}

TEST_F(PreMatchTest, SelectingAnotherTileMovesThePlayButtonPlaysTheSoundAndSaves) {
    ASSERT_TRUE(Show());
    EXPECT_TRUE(Shown("lightningStorm/Unlocked/BuyAndPlayButton"));
    EXPECT_FALSE(Shown("magicWand/Unlocked/PlayButton"));
    EXPECT_FALSE(Shown("magicWand/Unlocked/BuyAndPlayButton"));
    EXPECT_EQ(UiDriver::TextOf("magicWand/Unlocked/Counter/CounterText"), "2");
    // The tile that is already selected does not take a further selection.
    EXPECT_FALSE(Part("lightningStorm/Unlocked")->GetComponent<Engine::Button>()->interactable());
    sounds->Take();
    ASSERT_TRUE(UiDriver::Tap("BoosterContainer/magicWand/Unlocked"));
    EXPECT_TRUE(Shown("magicWand/Unlocked/PlayButton"));
    EXPECT_FALSE(Shown("lightningStorm/Unlocked/BuyAndPlayButton"));
    EXPECT_FALSE(Shown("lightningStorm/Unlocked/PlayButton"));
    EXPECT_EQ(sounds->Count(PreMatchScreen::SELECT_SOUND_ID), 1);
    // One tap on a tile means one save, not one for each tile whose look changes.
    EXPECT_EQ(saves.size(), 1u);
    EXPECT_EQ(Saved("boosters/selected"), "magicWand");
    // The selected tile cannot be selected again; its play button starts the match with what is in stock.
    EXPECT_FALSE(UiDriver::TryTap("BoosterContainer/magicWand/Unlocked").ok);
    ASSERT_TRUE(UiDriver::Tap("BoosterContainer/magicWand/Unlocked/PlayButton"));
    ASSERT_TRUE(RunUntil([&] { return CurrentScreen() == "match"; }, 2.0));
    // The wand has 2 in stock, so playing it buys nothing and the coins stay at 50.
    EXPECT_TRUE(Events("boosterEmpty").empty());
    EXPECT_EQ(Profile::instance().player().coins(), 50);
}

TEST_F(PreMatchTest, ALockedTileShowsOnlyItsRaritysLockedLook) {
    ASSERT_TRUE(Show());
    struct Case {
        const char* tile;
        const char* lockedFrame;
    };
    // Neither has a stock entry: the locked look.
    const std::vector<Case> cases = {{"laserBeams", "LockedSilver"}, {"fan", "LockedGold"}};
    for (const Case& c : cases) {
        const std::string tile = c.tile;
        EXPECT_FALSE(Shown(tile + "/Unlocked")) << tile;
        EXPECT_TRUE(Shown(tile + "/Locked")) << tile;
        // For laserBeams this expects bronze off, silver on and gold off, so an extra frame fails
        // just as a missing one does.
        for (const char* frame : {"LockedBronze", "LockedSilver", "LockedGold"})
            EXPECT_EQ(Shown(tile + "/Locked/" + frame), std::string(frame) == c.lockedFrame) << tile << frame;
        EXPECT_FALSE(Shown(tile + "/Unlocked/Counter/CounterText")) << tile;
        EXPECT_FALSE(Shown(tile + "/Unlocked/PlayButton")) << tile;
        EXPECT_FALSE(Shown(tile + "/Unlocked/BuyAndPlayButton")) << tile;
    }
    EXPECT_TRUE(Shown("lightningStorm/FrameBronze"));
    EXPECT_FALSE(Shown("lightningStorm/FrameGold"));
}

// The last row holds a markup tag. The parsed plain text is compared, so a tag taken as formatting
// would leave just "Ann" and fail.
TEST_F(PreMatchTest, TheCardShowsTheNicknameAsTypedOrYouWithoutOne) {
    auto& player = Profile::instance().player();
    // A streak of 3 is also what makes the RisingStar badge checked below appear.
    player.stats().currentWinStreak = 3;
    player.stats().longestWinStreak = 1200;
    struct Case {
        const char* nickname;
        const char* shown;
    };
    const std::vector<Case> cases = {{"", "You"}, {"GoldOwl07", "GoldOwl07"}, {"<color=red>Ann", "<color=red>Ann"}};
    for (const Case& c : cases) {
        player.SetNickname(c.nickname);
        ASSERT_TRUE(Show());
        EXPECT_EQ(Part("Nickname")->GetComponent<Engine::Text>()->parsed().plainText, c.shown) << c.nickname;
    }
    EXPECT_EQ(UiDriver::TextOf("CurrentWinStreak"), "3");
    EXPECT_EQ(UiDriver::TextOf("LongestWinStreak"), "1,200");
    EXPECT_TRUE(Shown("AvatarContainer/RisingStar"));
    EXPECT_EQ(UiDriver::TextOf("preMatch/TopBar/CoinCounter/Count"), "50");
}

TEST_F(PreMatchTest, EscapeGoesBackToTheMainScreenWithoutAButtonEvent) {
    ASSERT_TRUE(Show());
    int events = 0;
    // The callback writes to the local counter by reference. The subscription is declared after it
    // and so is destroyed before it.
    auto clicks = Corvane::Screen::OnScreenButtonClicked.Subscribe(
        nullptr, [&](Corvane::Screen&, const std::string&) { ++events; });
    // Leaving begins on the key press itself; the release comes only after the state and queue
    // were checked.
    ASSERT_TRUE(UiDriver::KeyDown("Escape"));
    EXPECT_EQ(pre()->state(), PreMatchScreen::State::FADING_OUT);
    EXPECT_EQ(Queued(), "main");
    UiDriver::KeyUp("Escape");
    EXPECT_EQ(events, 0);
}

// A running lesson that allows no screen button.
class NoButtons final : public Corvane::TutorialButtonFilter {
protected:
    // Refuses every name, and sequenceActive() reports a lesson in progress.
    bool IsAllowed(std::string_view) const override { return false; }
    bool sequenceActive() const override { return true; }
};

TEST_F(PreMatchTest, ALessonThatAllowsNoButtonStillLetsTheTilesPlay) {
    ASSERT_TRUE(Show());
    NoButtons lesson;
    Corvane::TutorialButtonFilter::SetCurrent(&lesson);
    ASSERT_TRUE(UiDriver::Key("Escape"));
    ASSERT_TRUE(UiDriver::Tap("preMatch/TopBar/BackButton"));
    ASSERT_TRUE(UiDriver::Tap("preMatch/ProfileCard/NicknameContainer"));
    // The key and both taps were delivered, yet the screen neither began to leave nor opened a
    // popup. The tile's button below does not go through the lesson's filter.
    EXPECT_EQ(pre()->state(), PreMatchScreen::State::IDLE);
    EXPECT_EQ(CurrentPopup(), "");
    ASSERT_TRUE(UiDriver::Tap("BoosterContainer/lightningStorm/Unlocked/BuyAndPlayButton"));
    EXPECT_EQ(Events("boosterEmpty").size(), 1u);
    ASSERT_TRUE(RunUntil([&] { return CurrentScreen() == "match"; }, 2.0));
    Corvane::TutorialButtonFilter::SetCurrent(nullptr);
}

TEST_F(PreMatchTest, TheCardShowsWhatThePopupsStoredOnceTheyCloseConfirmed) {
    Profile::instance().player().SetNickname("Before");
    // Starts from a different picture than the one chosen later, so the final check cannot pass on
    // the old one.
    Profile::instance().player().SetAvatar("avatar001");
    ASSERT_TRUE(Show());
    ASSERT_TRUE(UiDriver::Tap("preMatch/ProfileCard/NicknameContainer"));
    // The popup gets a second to come up before its name is checked.
    RunFor(1.0);
    ASSERT_EQ(CurrentPopup(), "nicknameSelection");
    Corvane::Utils::FindObject(UiDriver::Find("nicknameSelection"), "NicknameInput")
        ->GetComponent<Engine::InputField>()
        ->SetText("After");
    ASSERT_TRUE(UiDriver::Tap("nicknameSelection/Window/ChooseButton"));
    // The card is read straight after the confirming tap, with no further frames requested.
    EXPECT_EQ(UiDriver::TextOf("preMatch/ProfileCard/NicknameContainer/Nickname"), "After");

    Step(5);
    ASSERT_TRUE(UiDriver::Tap("preMatch/ProfileCard/AvatarContainer"));
    RunFor(1.0);
    ASSERT_EQ(CurrentPopup(), "avatarSelection");
    ASSERT_TRUE(UiDriver::Tap("avatarSelection/Window/Scroll View/ElementContainer/avatar003/Unlocked"));
    ASSERT_TRUE(UiDriver::Tap("avatarSelection/Window/ChooseButton"));
    const auto& picture = Part("AvatarContainer/Avatar")->GetComponent<Engine::RawImage>()->texture();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->path(), "Textures/Avatars/Avatar003");
}

}  // namespace
}  // namespace ScreensTest

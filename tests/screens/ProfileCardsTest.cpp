// The coin and trophy counters, the player's avatar and the reward element, on their shipped templates in
// the booted game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/time/Time.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "foundation/Config.h"
#include "foundation/JSONUtils.h"
#include "foundation/Utils.h"
#include "hud/BoosterCard.h"
#include "profile/Profile.h"
#include "screens/PlayerAvatar.h"
#include "screens/ProfileCounter.h"
#include "screens/RewardElement.h"
#include "tests/screens/ScreensFixture.h"
#include "tests/support/LogCapture.h"
#include "ui/navigation/ScreenManager.h"
#include "ui/widgets/TextGroup.h"

namespace ScreensTest {
namespace {

using Corvane::Profile;
using Corvane::Reward;
using Corvane::RewardElement;

// Each test boots the game, instantiates a shipped template under the current screen and compares
// what it displays with known values. The counters and the avatar take their data from the profile
// singleton, so a test writes there first and then calls Refresh() or lets frames pass. The reward
// element is handed its Reward directly instead. Boot() has to succeed first, since the templates
// are parented to whichever screen is current.
class ProfileCardsTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        ASSERT_TRUE(Boot());
    }
    // A fresh instance of a shipped template under the current screen.
    Engine::Node* Make(const std::string& path) {
        Engine::Node* parent = &Corvane::ScreenManager::instance->GetScreen(CurrentScreen())->node();
        Engine::Node* made = Engine::Resources::Instantiate(path, parent);
        EXPECT_NE(made, nullptr) << path;
        return made;
    }
    template <class T>
    T* MakeCounter(const char* path) {
        // Init() is called here by hand, before any refresh. The result is null when the template
        // or the component is missing, so callers assert it before use.
        Engine::Node* made = Make(path);
        T* counter = made ? made->GetComponent<T>() : nullptr;
        if (counter) counter->Init();
        return counter;
    }
    static std::string CountText(Corvane::ProfileCounter& counter) {
        auto* group = Corvane::Utils::FindObject(&counter.node(), "Count")->GetComponent<Corvane::TextGroup>();
        return group->text().value_or("<none>");
    }
};

TEST_F(ProfileCardsTest, CountersShowTheProfileTotalWithGroupedThousandsFromTheirFirstRefresh) {
    struct Case {
        int coins, trophies;
        const char* coinText;
        const char* trophyText;
    };
    const std::vector<Case> cases = {
        {1234567, 0, "1,234,567", "0"},  // 0 is written too: nothing was shown before
        {0, 999, "0", "999"},
        {1000, 1000000, "1,000", "1,000,000"},
    };
    for (const Case& c : cases) {
        Profile::instance().player().SetCoins(c.coins);
        Profile::instance().player().SetTrophies(c.trophies);
        auto* coins = MakeCounter<Corvane::CoinCounter>("Prefabs/UI/Elements/General/CoinCounter");
        auto* trophies = MakeCounter<Corvane::TrophyCounter>("Prefabs/UI/Elements/General/TrophyCounter");
        ASSERT_TRUE(coins && trophies);
        // A new counter starts at -1, which no total in the table equals, so even a total of 0
        // differs from what is displayed and gets written.
        EXPECT_EQ(coins->displayedValue(), -1);
        coins->Refresh();
        trophies->Refresh();
        EXPECT_EQ(CountText(*coins), c.coinText);
        EXPECT_EQ(CountText(*trophies), c.trophyText);
    }
}

// No Refresh() is called in this test; the counter picks up each new total during the next frame.
TEST_F(ProfileCardsTest, AnIdleCounterFollowsTheProfileWithinAFrameUnlessTurnedOff) {
    Profile::instance().player().SetCoins(10);
    auto* coins = MakeCounter<Corvane::CoinCounter>("Prefabs/UI/Elements/General/CoinCounter");
    ASSERT_TRUE(coins);
    Step();
    EXPECT_EQ(CountText(*coins), "10");
    Profile::instance().player().SetCoins(2500);
    Step();
    EXPECT_EQ(CountText(*coins), "2,500");
    coins->SetAutoUpdate(false);
    Profile::instance().player().SetCoins(7);
    // The profile now says 7, but with the update off the old text has to survive several frames.
    Step(3);
    EXPECT_EQ(CountText(*coins), "2,500");
    coins->SetAutoUpdate(true);  // refreshes at once
    EXPECT_EQ(CountText(*coins), "7");
}

TEST_F(ProfileCardsTest, CountingRunsOnUnscaledTimeAndCallsBackOnceAtTheTarget) {
    Profile::instance().player().SetCoins(150);  // the reward is already granted; the counter catches up
    auto* coins = MakeCounter<Corvane::CoinCounter>("Prefabs/UI/Elements/General/CoinCounter");
    ASSERT_TRUE(coins);
    // Puts the display back to the old total. The amount counted is relative: 50 + 100 = 150, the
    // coins already in the profile.
    coins->Set(50);
    int calls = 0;
    Engine::Time::SetTimeScale(0.0f);  // a paused game still counts
    coins->AnimateCounting(100, [&] { ++calls; });
    EXPECT_EQ(coins->state(), Corvane::ProfileCounter::State::INCREMENTING);
    // Halfway through the 0.68 s count, so the value must lie strictly between 50 and 150. Landing
    // on 150 here would mean it jumped, or followed the profile while counting.
    RunFor(0.34);
    EXPECT_GT(coins->displayedValue(), 50);
    EXPECT_LT(coins->displayedValue(), 150);
    EXPECT_EQ(calls, 0);
    // The two extra frames at 60 per second leave room for the callback, which is checked together
    // with the final text.
    RunFor(0.34 + 2.0 / 60.0);  // 0.68 s have passed and the frame after the last write ran
    EXPECT_EQ(CountText(*coins), "150");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(coins->state(), Corvane::ProfileCounter::State::IDLE);
    // Half a second of further frames shows that the callback is not repeated once the counter is
    // idle.
    Step(30);
    EXPECT_EQ(calls, 1);
    // The time scale is global to the engine, so it is put back for whatever runs next.
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(ProfileCardsTest, CountingWithoutADurationShowsTheTargetAtOnceAndCallsBackOnce) {
    for (float duration : {0.0f, -1.0f}) {
        Profile::instance().player().SetCoins(80);
        auto* coins = MakeCounter<Corvane::CoinCounter>("Prefabs/UI/Elements/General/CoinCounter");
        ASSERT_TRUE(coins);
        // The profile also holds 80, so with the automatic update on, the text could reach 80
        // without the count. Turned off, only 30 + 50 can produce it.
        coins->SetAutoUpdate(false);
        coins->Set(30);
        int calls = 0;
        coins->AnimateCounting(
            50, [&] { ++calls; }, duration);
        // No frame has run since the call, so both the text and the callback must have come from
        // inside AnimateCounting(). Zero and negative durations behave alike.
        EXPECT_EQ(CountText(*coins), "80") << duration;
        EXPECT_EQ(calls, 1) << duration;
        Step(5);
        EXPECT_EQ(calls, 1) << duration;
        EXPECT_EQ(CountText(*coins), "80") << duration;
    }
}

TEST_F(ProfileCardsTest, TheAvatarShowsTheProfilePictureAndTheBadgeFromTheConfiguredStreak) {
    // One instance serves all rows, so each row also shows that Refresh() replaces what the row
    // before it left behind.
    Engine::Node* made = Make("Prefabs/UI/Elements/General/PlayerAvatar");
    auto* avatar = made->GetComponent<Corvane::PlayerAvatar>();
    ASSERT_TRUE(avatar);
    avatar->Init();
    auto& player = Profile::instance().player();
    struct Case {
        const char* avatar;
        int streak;
        const char* picture;  // "" for none
        bool badge;
    };
    // The shipped configuration asks for 3 wins in a row.
    const std::vector<Case> cases = {
        {"avatar002", 2, "Textures/Avatars/Avatar002", false},
        {"avatar002", 3, "Textures/Avatars/Avatar002", true},
        {"noSuchAvatar", 4, "", true},  // no record: the earlier picture does not stay
        {"", 0, "", false},
    };
    for (const Case& c : cases) {
        player.SetAvatar(c.avatar);
        player.stats().currentWinStreak = c.streak;
        avatar->Refresh();
        const auto& texture = avatar->avatar()->texture();
        // A missing texture is mapped to an empty path, the table's mark for no picture.
        EXPECT_EQ(texture ? texture->path() : std::string(), c.picture) << c.avatar;
        // The badge depends on the streak alone: 2 is below the threshold, 3 meets it, and 4 still
        // shows it although that avatar is unknown.
        EXPECT_EQ(avatar->risingStar()->activeSelf(), c.badge) << c.avatar << " " << c.streak;
    }
    // Without a readable setting every player wears the badge.
    Corvane::Config::instance().SetRawEntry("risingStar.winsRequired", Corvane::Json());
    // A streak of 0 earned no badge in the last row above, so a badge here comes from the missing
    // setting and not from the player's wins.
    player.stats().currentWinStreak = 0;
    avatar->Refresh();
    EXPECT_TRUE(avatar->risingStar()->activeSelf());
}

TEST_F(ProfileCardsTest, ARewardShowsExactlyTheContainerOfItsKind) {
    struct Case {
        Reward reward;
        const char* container;  // "" for an empty element
        const char* detail;     // the coin text, the booster portrait or the avatar picture
    };
    // Kinds without a container of their own leave the element empty. The last row has a known
    // kind but an unknown booster: its container still shows, without a card.
    const std::vector<Case> cases = {
        {Reward(Reward::Type::COIN, "", 2500), RewardElement::COIN_CONTAINER, "2,500"},
        {Reward(Reward::Type::BOOSTER, "lightningStorm", 1), RewardElement::BOOSTER_CONTAINER,
         "Textures/Boosters/LightningStorm"},
        {Reward(Reward::Type::STAGE, "stage02", 1), RewardElement::STAGE_CONTAINER, ""},
        {Reward(Reward::Type::AVATAR, "avatar007", 1), RewardElement::AVATAR_CONTAINER, "Textures/Avatars/Avatar007"},
        {Reward(Reward::Type::FREE_BOOSTER_BOX, "", 1), RewardElement::FREE_BOOSTER_BOX_CONTAINER, ""},
        {Reward(Reward::Type::BONUS_FTUE, "", 1), RewardElement::BONUS_FTUE_CONTAINER, ""},
        {Reward(Reward::Type::EMOTE, "love", 1), "", ""},
        {Reward(Reward::Type::BOOSTER_RARITY, "gold", 1), "", ""},
        {Reward(Reward::Type::NONE, "", 1), "", ""},
        {Reward(Reward::Type::BOOSTER, "rocketLauncher", 1), RewardElement::BOOSTER_CONTAINER, "<no card>"},
    };
    // All containers are checked for each reward, so one left on from an earlier reward is
    // noticed. For a row with an empty container name, all six must be off.
    const std::vector<const char*> all = {RewardElement::COIN_CONTAINER,
                                          RewardElement::BOOSTER_CONTAINER,
                                          RewardElement::STAGE_CONTAINER,
                                          RewardElement::AVATAR_CONTAINER,
                                          RewardElement::FREE_BOOSTER_BOX_CONTAINER,
                                          RewardElement::BONUS_FTUE_CONTAINER};
    Engine::Node* parent = &Corvane::ScreenManager::instance->GetScreen(CurrentScreen())->node();
    // Created with the first row and given each later reward through Init(), it shows that
    // switching kinds, such as from COIN to BOOSTER, turns the earlier container off again.
    RewardElement* reused = nullptr;
    for (const Case& c : cases) {
        // A new capture for each row, so the warning looked for at the end of the row was logged
        // by that row.
        TestSupport::LogCapture log;
        // Each case on a new element and again on one element that showed every case before.
        RewardElement* fresh = RewardElement::Create(*parent, &c.reward);
        ASSERT_NE(fresh, nullptr);
        if (!reused)
            reused = RewardElement::Create(*parent, &c.reward);
        else
            reused->Init(c.reward);
        for (RewardElement* element : {fresh, reused}) {
            const std::string what = Corvane::JSONUtils::EnumToKey(c.reward.type()) + " " + c.reward.id();
            // The element itself stays active even for kinds that show nothing; it takes a null
            // reward to hide it.
            EXPECT_TRUE(element->node().activeSelf()) << what;
            for (const char* name : all)
                EXPECT_EQ(element->container(name)->activeSelf(), std::string(name) == c.container)
                    << what << ": " << name;
            const std::string detail = c.detail;
            // Wrapped in std::string so that the names are compared by content and not by pointer.
            if (std::string(c.container) == RewardElement::COIN_CONTAINER) {
                EXPECT_EQ(
                    Corvane::Utils::FindObject(&element->node(), "CoinCounter")->GetComponent<Engine::Text>()->text(),
                    detail);
            } else if (std::string(c.container) == RewardElement::BOOSTER_CONTAINER) {
                Corvane::BoosterCard* card = element->boosterCard();
                if (detail == "<no card>") {
                    // For the unknown booster only the card is hidden, and its portrait is not
                    // looked at.
                    EXPECT_FALSE(card->node().activeSelf()) << what;
                } else {
                    EXPECT_TRUE(card->node().activeSelf()) << what;
                    EXPECT_EQ(card->portrait()->texture()->path(), detail);
                }
            } else if (std::string(c.container) == RewardElement::AVATAR_CONTAINER) {
                auto* avatar = Corvane::Utils::FindObject(element->container(c.container), "Avatar")
                                   ->GetComponent<Engine::RawImage>();
                EXPECT_EQ(avatar->texture()->path(), detail);
            }
        }
        if (std::string(c.detail) == "<no card>") {
            // The warning has to name the unknown id. It is checked once, after both the new and
            // the reused element were filled.
            EXPECT_TRUE(log.Contains("rocketLauncher", Engine::LogLevel::WARNING));
        }
    }
    // No reward hides the element.
    reused->Init(nullptr);
    EXPECT_FALSE(reused->node().activeSelf());
}

}  // namespace
}  // namespace ScreensTest

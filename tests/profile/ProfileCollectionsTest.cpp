// The collection sections: booster stock, avatars, emotes and the trophy road.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/Config.h"
#include "tests/profile/ProfileFixture.h"
#include "tests/support/LogCapture.h"

namespace ProfileTests {
namespace {

using Corvane::BoosterType;
using Corvane::Config;
using Corvane::Json;
using Corvane::ProfileAvatars;
using Corvane::ProfileBoosters;
using Corvane::ProfileEmotes;
using Corvane::ProfileTrophyProgress;
using Strings = std::vector<std::string>;

// Builds section objects as locals, feeds them parsed JSON through Load and compares what Save
// returns, so no test here goes through the profile file. A few tests first put an entry in the
// configuration, because a section takes its starting lists from there when it is constructed.
class ProfileCollections : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        // Start runs after the base set-up and before each test body, so a section can be
        // constructed on the first line of a test.
        Start();
    }
};

TEST_F(ProfileCollections, ANewBoosterSectionHasNoStockAndSelectsLightningStorm) {
    ProfileBoosters boosters;
    EXPECT_EQ(boosters.Save(Engine::DateTime::MinValue),
              Json::parse(R"({"selected": "lightningStorm", "boosters": {}})"));
}

// Add both creates the entry and clamps its result to the range from 0 to the largest int.
TEST_F(ProfileCollections, AddingBoostersUnlocksTheTypeAndNeverTakesTheStockBelowZero) {
    struct Step {
        BoosterType type;
        int add;
        int count;
    };
    // One object lives through all rows, so each count builds on the earlier ones: the wand goes
    // 3, 5, then 5 - 4 = 1, then 1 - 4 is held at 0. From 0 it reaches 2147483647, and one more
    // stays there instead of wrapping to a negative number.
    const Step steps[] = {
        {BoosterType::MAGIC_WAND, 3, 3},
        {BoosterType::MAGIC_WAND, 2, 5},
        {BoosterType::FAN, 0, 0},
        {BoosterType::MAGIC_WAND, -4, 1},
        {BoosterType::MAGIC_WAND, -4, 0},
        {BoosterType::LASER_BEAMS, -1, 0},
        {BoosterType::MAGIC_WAND, 2147483647, 2147483647},
        {BoosterType::MAGIC_WAND, 1, 2147483647},
    };
    ProfileBoosters boosters;
    for (const Step& step : steps) {
        boosters.Add(step.type, step.add);
        EXPECT_EQ(boosters.Count(step.type), step.count);
        // Adding 0 or a negative amount unlocks the type as well, as the fan and laser rows show.
        EXPECT_TRUE(boosters.IsUnlocked(step.type));
    }
    // Asking about a type that was not added must not create an entry for it.
    EXPECT_FALSE(boosters.IsUnlocked(BoosterType::MAGIC_TIME));
    EXPECT_EQ(boosters.Find(BoosterType::MAGIC_TIME), nullptr);
    // Entries are written in the order the types were first added.
    const Json saved = boosters.Save(Engine::DateTime::MinValue)["boosters"];
    // The expected order is not alphabetical, so a JSON type that sorted its keys would fail here.
    std::vector<std::string> keys;
    for (const auto& [key, value] : saved.items()) keys.push_back(key);
    EXPECT_EQ(keys, (Strings{"magicWand", "fan", "laserBeams"}));
    EXPECT_EQ(saved["fan"], Json::parse(R"({"count": 0, "unlocked": true})"));
}

TEST_F(ProfileCollections, TheSelectedBoosterReadsItsKeyAndFallsBackToLightningStorm) {
    struct Case {
        const char* json;
        BoosterType selected;
    };
    const Case cases[] = {
        {R"({"selected": "magicWand"})", BoosterType::MAGIC_WAND},
        {R"({"selected": "fan"})", BoosterType::FAN},
        {R"({"selected": "megaBomb"})", BoosterType::LIGHTNING_STORM},
        {R"({"selected": ""})", BoosterType::LIGHTNING_STORM},
        {R"({})", BoosterType::LIGHTNING_STORM},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        ProfileBoosters boosters;
        // A selection other than the fallback is made first, so the fallback rows show that Load
        // overwrites the old choice instead of leaving it.
        boosters.SetSelected(BoosterType::FAN);
        boosters.Load(Json::parse(c.json), 1);
        EXPECT_EQ(boosters.selected(), c.selected);
    }
}

TEST_F(ProfileCollections, LoadingBoostersReplacesTheStockAndSkipsUnknownNames) {
    ProfileBoosters boosters;
    // Stock from before the load shows whether Load replaces the entries or merges into them.
    boosters.Add(BoosterType::FAN, 4);
    TestSupport::LogCapture log;
    boosters.Load(Json::parse(R"({"boosters": {"megaBomb": {"count": 5, "unlocked": true},
                                               "laserBeams": {"count": 2}, "magicTime": {"unlocked": true}}})"),
                  1);
    EXPECT_EQ(boosters.Find(BoosterType::FAN), nullptr) << "the earlier stock is gone";
    EXPECT_EQ(boosters.Count(BoosterType::LASER_BEAMS), 2);
    // An entry without "unlocked" reads as locked even though it has stock.
    EXPECT_FALSE(boosters.IsUnlocked(BoosterType::LASER_BEAMS));
    EXPECT_TRUE(boosters.IsUnlocked(BoosterType::MAGIC_TIME));
    // Three entries were given and two remain, since the unknown one is dropped.
    EXPECT_EQ(boosters.boosters().size(), 2u);
    EXPECT_EQ(boosters.Count(BoosterType::LIGHTNING_STORM), 0) << "an unknown name is not read as Lightning Storm";
    EXPECT_TRUE(log.Contains("\"megaBomb\"", Engine::LogLevel::WARNING));
}

// Names are matched to types without regard to case, so "fan" and "Fan" are the same type. The
// load throws instead of adding the counts or letting one win.
TEST_F(ProfileCollections, TwoStocksOfOneTypeMakeTheSectionUnreadable) {
    ProfileBoosters boosters;
    EXPECT_THROW(boosters.Load(Json::parse(R"({"boosters": {"fan": {"count": 1}, "Fan": {"count": 2}}})"), 1),
                 Corvane::DataError);
}

TEST_F(ProfileCollections, ANewProfileOwnsTheFourStarterAvatarsInOrder) {
    ProfileAvatars avatars;
    EXPECT_EQ(avatars.owned(), (Strings{"avatar001", "avatar002", "avatar003", "avatar004"}));
    avatars.Load(Json::parse(R"({"owned": ["avatar002", "avatar002", 17]})"), 1);
    EXPECT_EQ(avatars.owned(), (Strings{"avatar002", "avatar002", "17"})) << "duplicates stay; every element is text";
    // The starter avatars come from construction only: a stored section without "owned" leaves the
    // list empty.
    avatars.Load(Json::parse("{}"), 1);
    EXPECT_TRUE(avatars.owned().empty());
}

TEST_F(ProfileCollections, EmotesStartAsTwoCopiesOfTheConfiguredListAndKeepSixEquipped) {
    const Strings eight = {"a", "b", "c", "d", "e", "f", "g", "h"};
    // Set before the section is constructed, which is when the list is read. Eight names are two
    // more than the picker holds, so the limit of six can be observed.
    Config::instance().SetArray<std::string>("profile.initialEmotes", eight);
    ProfileEmotes emotes;
    EXPECT_EQ(emotes.owned(), eight);
    EXPECT_EQ(emotes.equipped(), eight) << "the reset copies the whole list";
    emotes.owned().push_back("i");
    EXPECT_EQ(emotes.equipped().size(), 8u) << "two separate copies";

    // The limit acts on what is written, not on the list in memory: the first six equipped names
    // go out in order, while "owned" keeps all 8 + 1 = 9.
    const Json saved = emotes.Save(Engine::DateTime::MinValue);
    EXPECT_EQ(saved["equipped"], Json(Strings{"a", "b", "c", "d", "e", "f"}));
    EXPECT_EQ(saved["owned"].size(), 9u);
    // Load cuts the equipped list to its first six as well, and does not ask whether those names
    // are owned.
    emotes.Load(Json::parse(R"({"owned": ["a"], "equipped": ["1", "2", "3", "4", "5", "6", "7", "8"]})"), 1);
    EXPECT_EQ(emotes.equipped(), (Strings{"1", "2", "3", "4", "5", "6"}));
}

TEST_F(ProfileCollections, WithoutConfiguredEmotesTheListsStartEmpty) {
    // A null entry leaves the section without a configured list, which must give empty lists and
    // no error.
    Config::instance().SetRawEntry("profile.initialEmotes", nullptr);
    ProfileEmotes emotes;
    EXPECT_TRUE(emotes.owned().empty());
    EXPECT_TRUE(emotes.equipped().empty());
    EXPECT_EQ(emotes.Save(Engine::DateTime::MinValue), Json::parse(R"({"owned": [], "equipped": []})"));
}

TEST_F(ProfileCollections, AGrantedEmoteIsEquippedOnlyWhileThePickerHasAFreeSlot) {
    ProfileEmotes emotes;
    emotes.SetOwned({"hello", "wow"});
    // Five are equipped, so exactly one slot is free. The first grant takes it and the second
    // finds the picker full.
    emotes.SetEquipped({"hello", "wow", "oops", "laugh", "angry"});
    EXPECT_TRUE(emotes.Grant("dance"));
    EXPECT_EQ(emotes.equipped().back(), "dance");
    // The result tells whether the emote is newly owned, not whether it was equipped.
    EXPECT_TRUE(emotes.Grant("cry"));
    EXPECT_TRUE(emotes.Owns("cry"));
    EXPECT_FALSE(emotes.IsEquipped("cry")) << "past six, owned but not equipped";
    EXPECT_EQ(emotes.equipped().size(), 6u);
    EXPECT_FALSE(emotes.Grant("wow")) << "owned already";
    EXPECT_EQ(emotes.owned(), (Strings{"hello", "wow", "dance", "cry"}));
}

TEST_F(ProfileCollections, TrophyProgressReadsItsThreeCountersWithAbsentOnesAsZero) {
    ProfileTrophyProgress progress;
    // A value left from before shows that an absent counter is set to zero and does not keep its
    // old number.
    progress.SetPending(9);
    progress.Load(Json::parse(R"({"currentTier": 3, "progress": 12})"), 1);
    EXPECT_EQ(progress.currentTier(), 3);
    EXPECT_EQ(progress.progress(), 12);
    EXPECT_EQ(progress.pending(), 0);
    EXPECT_EQ(progress.Save(Engine::DateTime::MinValue),
              Json::parse(R"({"currentTier": 3, "progress": 12, "pending": 0})"));
}

}  // namespace
}  // namespace ProfileTests

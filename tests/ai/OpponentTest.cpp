// Who the opponent is and how strong it plays, on real matches with the shipped tuning: the identity by
// the player's level, the trophy, name and booster rules, the nickname generator, the base difficulty of
// the first levels, and the per-turn and per-match adjustments read back from the saved profile.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "ai/AIDifficulty.h"
#include "ai/NicknameGenerator.h"
#include "ai/OpponentIdentity.h"
#include "foundation/AvatarCatalogueProvider.h"
#include "foundation/Config.h"
#include "foundation/StringManager.h"
#include "foundation/types/ProgressGate.h"
#include "match/Emote.h"
#include "match/SimulationSetup.h"
#include "match/boosters/Booster.h"
#include "profile/ProgressGateManager.h"
#include "tests/ai/AIMatchFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using Corvane::AIDifficulty;
using Corvane::AvatarGender;
using Corvane::AvatarKind;
using Corvane::AvatarRecord;
using Corvane::BoosterType;
using Corvane::Config;
using Corvane::DynamicDifficultyPair;
using Corvane::Json;
using Corvane::NicknameGenerator;
using Corvane::OpponentIdentity;
using Corvane::ProgressGate;
using Corvane::ProgressGateManager;

// Avatars the test chooses.
class TestAvatars final : public Corvane::AvatarCatalogueProvider {
public:
    // GetProperties and records hand out pointers into this vector, so adding or erasing records
    // invalidates what they returned. The order counts too: the first NORMAL record is index 0 of
    // the avatar draw.
    std::vector<AvatarRecord> list;
    // Searches from the front, so the first of two equal ids would win; an id not in the list
    // gives null.
    const AvatarRecord* GetProperties(std::string_view id) const override {
        for (const auto& record : list)
            if (record.id == id) return &record;
        return nullptr;
    }
    std::vector<const AvatarRecord*> records() const override {
        std::vector<const AvatarRecord*> all;
        for (const auto& record : list) all.push_back(&record);
        return all;
    }
};

// Fixture for matches against the AI with a small avatar catalogue of its own and the player
// placed on the "studio" stage, so that a test only has to choose a level and load it.
class OpponentTest : public AiTesting::AIMatchTest {
protected:
    void SetUp() override {
        AIMatchTest::SetUp();
        // A fatal assertion in the base SetUp leaves only that function, so without this check the
        // rest would run on a half-built fixture.
        if (HasFatalFailure()) return;
        m_strings = Engine::Node::Create("Strings")->AddComponent<Corvane::StringManager>();
        m_strings->Init();
        // Exactly two records are NORMAL, one of each gender, so a made-up opponent's avatar also
        // settles which gendered name list applies. The FTUE and UNKNOWN records are there to show
        // that they are not drawn.
        avatars.list = {{"stageHelper", AvatarKind::FTUE, "t", AvatarGender::FEMALE},
                        {"friend", AvatarKind::FTUE, "f", AvatarGender::MALE},
                        {"avatar001", AvatarKind::NORMAL, "a1", AvatarGender::FEMALE},
                        {"avatar002", AvatarKind::NORMAL, "a2", AvatarGender::MALE},
                        {"odd", AvatarKind::UNKNOWN, "o", AvatarGender::MALE}};
        // The provider is kept as a pointer to a member of this fixture, which is why TearDown
        // clears it before the fixture goes away.
        Corvane::AvatarCatalogueProvider::SetCurrent(&avatars);
        profile().player().SetStage("studio");
    }
    void TearDown() override {
        Corvane::AvatarCatalogueProvider::SetCurrent(nullptr);
        AIMatchTest::TearDown();
    }
    // Two overloads, because the stored type follows the argument: 50 goes in as an int, true as a
    // bool. ASSERT_TRUE in a helper leaves just the helper, so the calling test goes on after a
    // refused key.
    static void SetConfig(const char* key, int value) { ASSERT_TRUE(Config::instance().SetValue<int>(key, value)); }
    static void SetConfig(const char* key, bool value) { ASSERT_TRUE(Config::instance().SetValue<bool>(key, value)); }

    std::set<std::string> Names(const std::vector<std::string>& list) { return {list.begin(), list.end()}; }
    // Takes a name apart from the front: "BoldAce07" splits into the adjective "Bold", the noun
    // "Ace" and the digits 0 and 7. A failed split moves on to the next adjective instead of
    // giving up, since one adjective may be the beginning of another.
    bool Generated(const std::string& name) {
        for (std::string_view adjective : NicknameGenerator::ADJECTIVES) {
            if (!name.starts_with(adjective)) continue;
            const std::string rest = name.substr(adjective.size());
            // At least one letter of a noun and two digits must be left; this also keeps the
            // size() - 2 below from wrapping around.
            if (rest.size() < 3) continue;
            const std::string noun = rest.substr(0, rest.size() - 2);
            if (std::find(NicknameGenerator::NOUNS.begin(), NicknameGenerator::NOUNS.end(), noun) !=
                    NicknameGenerator::NOUNS.end() &&
                std::isdigit(static_cast<unsigned char>(rest[rest.size() - 2])) &&
                std::isdigit(static_cast<unsigned char>(rest.back())))
                return true;
        }
        return false;
    }

    TestAvatars avatars;

private:
    Corvane::StringManager* m_strings = nullptr;
};

TEST_F(OpponentTest, TheScriptedCharactersMeetTheFirstLevelsAndTheLevelSevenFriend) {
    // Levels count from 0 in the code and from 1 in the config keys, so this key belongs to level
    // 0, the one case below that expects a score of 120.
    SetConfig("game.ftue.opponentStartingScoreLevel1", 120);
    // With a booster unlocked, a draw from the player's own boosters would give FAN. None of the
    // cases expects FAN, so the scripted choice has to win.
    profile().boosters().Add(BoosterType::FAN, 1);
    struct Case {
        int level;
        const char* name;
        const char* avatar;
        int trophies;
        int streak;
        BoosterType booster;
        int score;
    };
    for (const Case& c : {Case{0, "Coach Tessa", "stageHelper", 0, 0, BoosterType::NONE, 120},
                          Case{1, "Buddy Milo", "friend", 275, 0, BoosterType::NONE, 0},
                          Case{2, "Coach Tessa", "stageHelper", 0, 0, BoosterType::LIGHTNING_STORM, 0},
                          Case{3, "Buddy Milo", "friend", 325, 2, BoosterType::LIGHTNING_STORM, 0},
                          Case{7, "Buddy Milo", "friend", 325, 0, BoosterType::MAGIC_WAND, 0}}) {
        // Loading one of these levels is expected to shut the EMOTES gate, so both gates are
        // opened again for each case rather than once before the loop.
        ProgressGateManager::SetOpen(ProgressGate::EMOTES, true);
        ProgressGateManager::SetOpen(ProgressGate::BOOSTERS, true);
        ASSERT_TRUE(Load("studio", c.level)) << c.level;
        const auto& opponent = ai();
        EXPECT_EQ(opponent.nickname(), c.name) << c.level;
        EXPECT_EQ(opponent.avatar(), c.avatar) << c.level;
        EXPECT_EQ(opponent.trophies(), c.trophies) << c.level;
        EXPECT_EQ(opponent.winStreak(), c.streak) << c.level;
        EXPECT_EQ(opponent.boosterType(), c.booster) << c.level;
        EXPECT_EQ(opponent.score, c.score) << c.level;
        EXPECT_TRUE(opponent.connected());
        EXPECT_FALSE(ProgressGateManager::IsOpen(ProgressGate::EMOTES)) << c.level;
        EXPECT_EQ(opponent.emote->equipped(), profile().emotes().equipped());
    }
}

TEST_F(OpponentTest, MadeUpOpponentsFollowTheirLevelsRules) {
    profile().player().SetAvatar("avatar001");
    // The factor runs from 0.75 to 1.25, so 1000 trophies give 750 to 1250, and the step of 50
    // below makes the results multiples of 50.
    profile().player().SetTrophies(1000);
    SetConfig("game.level.trophiesPerVictory", 50);
    SetConfig("game.emotes.enabled", true);
    ProgressGateManager::SetOpen(ProgressGate::BOOSTERS, true);
    // Emptying the boosters first makes the pool exactly the two added next, which the set
    // comparison below relies on.
    profile().boosters().SetBoosters({});
    profile().boosters().Add(BoosterType::FAN, 1);
    profile().boosters().Add(BoosterType::LASER_BEAMS, 1);
    // The levels cover the different rules: 4 has a generated name, a fixed booster and an avatar
    // other than the player's; 5 and 6 draw avatar and booster but no streak; 8 and 12 draw a
    // streak as well.
    for (int level : {4, 5, 6, 8, 12}) {
        std::set<std::string> worn;
        std::set<int> streaks;
        std::set<BoosterType> boosters;
        // The sets gather what turns up over the seeds and are compared whole, so the seeds must
        // between them produce both avatars, both boosters and, from level 8, all five streaks.
        // With fewer seeds a value could be absent although the rules are right.
        for (int seed = 1; seed <= 14; ++seed) {
            // Shut before the load, so that the open gate checked below is the work of the load
            // itself.
            ProgressGateManager::SetOpen(ProgressGate::EMOTES, false);
            ASSERT_TRUE(Load("studio", level, seed));
            const auto& opponent = ai();
            worn.insert(opponent.avatar());
            streaks.insert(opponent.winStreak());
            boosters.insert(opponent.boosterType());
            EXPECT_EQ(opponent.trophies() % 50, 0) << level;
            EXPECT_GE(opponent.trophies(), 750) << level;
            EXPECT_LE(opponent.trophies(), 1250) << level;
            EXPECT_FALSE(opponent.nickname().empty());
            if (level == 4) {
                EXPECT_TRUE(Generated(opponent.nickname())) << opponent.nickname();
            }
            EXPECT_TRUE(ProgressGateManager::IsOpen(ProgressGate::EMOTES)) << level;
            EXPECT_EQ(opponent.score, 0);
        }
        // Only NORMAL avatars; at level 4 never the player's own.
        if (level == 4) {
            // The player wears avatar001, which leaves avatar002 as the one NORMAL avatar to pick
            // at this level.
            EXPECT_EQ(worn, std::set<std::string>{"avatar002"});
            EXPECT_EQ(boosters, std::set<BoosterType>{BoosterType::LIGHTNING_STORM});
        } else {
            EXPECT_EQ(worn, (std::set<std::string>{"avatar001", "avatar002"})) << level;
            EXPECT_EQ(boosters, (std::set<BoosterType>{BoosterType::FAN, BoosterType::LASER_BEAMS})) << level;
        }
        if (level < 8) {
            EXPECT_EQ(streaks, std::set<int>{0}) << level;
        } else {
            EXPECT_EQ(streaks, (std::set<int>{0, 1, 2, 3, 4})) << level;
        }
    }
}

TEST_F(OpponentTest, BoostersComeFromTheUnlockedOnesOnlyWhileTheirGateIsOpen) {
    profile().boosters().SetBoosters({});
    ProgressGateManager::SetOpen(ProgressGate::BOOSTERS, true);
    EXPECT_EQ(OpponentIdentity::Booster(), BoosterType::LIGHTNING_STORM);  // nothing unlocked
    // An amount of 0 still counts as unlocked: the opponent may bring a booster the player knows
    // but has run out of.
    profile().boosters().Add(BoosterType::MAGIC_TIME, 0);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(OpponentIdentity::Booster(), BoosterType::MAGIC_TIME);
    // MAGIC_TIME is still unlocked here, so NONE comes from the shut gate and not from an empty
    // pool.
    ProgressGateManager::SetOpen(ProgressGate::BOOSTERS, false);
    EXPECT_EQ(OpponentIdentity::Booster(), BoosterType::NONE);
}

TEST_F(OpponentTest, TrophiesFollowThePlayersOwnRoundedToTheStepAndNeverFallBelowAHundred) {
    SetConfig("game.level.trophiesPerVictory", 50);
    std::set<int> seen;
    // The end values are the rarest: 750 comes just from products between 750 and 775, about 5 %
    // of the draws, while an inner value gets about 10 %. With 400 draws, missing one of the
    // eleven is very unlikely.
    for (int i = 0; i < 400; ++i) {
        const int trophies = OpponentIdentity::Trophies(1000);
        EXPECT_EQ(trophies % 50, 0);
        EXPECT_GE(trophies, 750);
        EXPECT_LE(trophies, 1250);
        seen.insert(trophies);
        EXPECT_EQ(OpponentIdentity::Trophies(0), 100);
        // 80 trophies reach at most 80 * 1.25 = 100, and lower products are raised: 80 * 0.75 = 60
        // rounds to 50 and becomes 100.
        EXPECT_EQ(OpponentIdentity::Trophies(80), 100);
    }
    EXPECT_EQ(seen.size(), 11u);  // 750, 800, ..., 1250
    // A step of 0 or less cannot round: the count is 100, with a warning, and no division by zero.
    for (int step : {0, -25}) {
        SetConfig("game.level.trophiesPerVictory", step);
        // A new capture for each step, so the warning for 0 cannot satisfy the check for -25.
        TestSupport::LogCapture log;
        EXPECT_EQ(OpponentIdentity::Trophies(1000), 100) << step;
        EXPECT_EQ(OpponentIdentity::Trophies(123456), 100) << step;
        EXPECT_TRUE(log.Contains("trophiesPerVictory", Engine::LogLevel::WARNING)) << step;
    }
}

TEST_F(OpponentTest, NamesAreGeneratedOrDrawnFromTheAvatarsGenderList) {
    // These are copies, taken before the end of the test loads a catalogue with empty lists.
    const auto male = Names(tuning().maleNames());
    const auto female = Names(tuning().femaleNames());
    const auto neutral = Names(tuning().neutralNames());
    ASSERT_FALSE(male.empty());
    const AvatarRecord him{"m", AvatarKind::NORMAL, "", AvatarGender::MALE};
    const AvatarRecord her{"f", AvatarKind::NORMAL, "", AvatarGender::FEMALE};
    const AvatarRecord someone{"u", AvatarKind::NORMAL, "", AvatarGender::UNKNOWN};
    struct Tally {
        int generated = 0, male = 0, female = 0, neutral = 0;
    };
    // Sorts 3000 names by origin. The order of the checks decides for a name that is on more than
    // one list: neutral is tried before the gendered lists, so a shared name counts as neutral and
    // does not show up as the wrong gender.
    auto tally = [&](const AvatarRecord* avatar) {
        Tally t;
        for (int i = 0; i < 3000; ++i) {
            const std::string name = OpponentIdentity::Name(avatar);
            if (Generated(name)) {
                ++t.generated;
            } else if (neutral.contains(name)) {
                ++t.neutral;
            } else if (male.contains(name)) {
                ++t.male;
            } else if (female.contains(name)) {
                ++t.female;
            } else {
                // A name that is neither generated nor on one of the lists is a failure in itself,
                // with the name as the message.
                ADD_FAILURE() << name;
            }
        }
        return t;
    };
    // With a fixed seed the tallies come out the same in each run. The tolerance of 0.03 is more
    // than three standard deviations, which for a share of 0.6 in 3000 draws is about 0.009.
    Engine::Random::InitState(99);
    const Tally forHim = tally(&him);
    EXPECT_NEAR(forHim.generated / 3000.0, 0.6, 0.03);
    EXPECT_NEAR(forHim.male / 3000.0, 0.2, 0.03);
    EXPECT_NEAR(forHim.neutral / 3000.0, 0.2, 0.03);
    EXPECT_EQ(forHim.female, 0);
    const Tally forHer = tally(&her);
    EXPECT_NEAR(forHer.female / 3000.0, 0.2, 0.03);
    EXPECT_EQ(forHer.male, 0);
    // Without a known gender, the share of the gendered lists goes to the neutral one: 0.2 + 0.2 =
    // 0.4. The cast gives the null pointer the type of the other element, which the braced list
    // needs to be deduced.
    for (const AvatarRecord* unknown : {&someone, static_cast<const AvatarRecord*>(nullptr)}) {
        const Tally t = tally(unknown);
        EXPECT_EQ(t.male + t.female, 0);
        EXPECT_NEAR(t.neutral / 3000.0, 0.4, 0.03);
    }
    // Empty name lists give a made-up name rather than none.
    tuning().LoadCatalogue(Json::parse(R"({"parameters": [{}], "names": {"male": [], "female": [], "neutral": []}})"),
                           "test");
    // About 40 % of the draws, some 80 of 200, would go to a list, so the fallback is well
    // exercised.
    for (int i = 0; i < 200; ++i) EXPECT_TRUE(Generated(OpponentIdentity::Name(&him)));
}

TEST_F(OpponentTest, WithoutANormalAvatarTheOpponentWearsTheDefault) {
    // Leaves the FTUE and UNKNOWN records in place: the catalogue is not empty, yet none of them
    // may stand in for a NORMAL avatar.
    avatars.list.erase(std::remove_if(avatars.list.begin(), avatars.list.end(),
                                      [](const AvatarRecord& r) { return r.type == AvatarKind::NORMAL; }),
                       avatars.list.end());
    TestSupport::LogCapture log;
    ASSERT_TRUE(Load("studio", 6));
    // The default is an id that the catalogue no longer holds, so GetProperties gives null for it;
    // the opponent must still get a name.
    EXPECT_EQ(ai().avatar(), "avatar001");  // "profile.initialAvatar"
    EXPECT_FALSE(ai().nickname().empty());
    EXPECT_TRUE(log.Contains("default", Engine::LogLevel::WARNING));
}

// Chooses an identity, then winds the generator back to the same seed and repeats the draws by
// hand. An added, dropped or reordered draw shifts the ones after it and shows up as a mismatch.
TEST_F(OpponentTest, DrawsComeInTheirOrderAvatarTrophiesStreakNameBooster) {
    profile().player().SetTrophies(600);
    SetConfig("game.level.trophiesPerVictory", 25);
    ProgressGateManager::SetOpen(ProgressGate::BOOSTERS, true);
    profile().boosters().SetBoosters({});
    for (BoosterType type : {BoosterType::MAGIC_WAND, BoosterType::FAN, BoosterType::MAGIC_TIME})
        profile().boosters().Add(type, 0);
    for (int seed = 1; seed <= 30; ++seed) {
        Engine::Random::InitState(seed);
        const OpponentIdentity identity = OpponentIdentity::Choose(9);
        Engine::Random::InitState(seed);
        // The integer Range leaves out its upper bound, so this is 0 or 1, an index among the
        // NORMAL avatars in catalogue order.
        const int avatar = Engine::Random::Range(0, 2);
        const float factor = Engine::Random::Range(0.75f, 1.25f);
        const int streak = Engine::Random::Range(0, 5);
        // A single draw decides the source of the name: up to 0.6 it is generated, above 0.8
        // neutral, and in between it comes from the list of the avatar's gender.
        const float r = Engine::Random::value();
        std::string name;
        if (r <= 0.6f) {
            // Generate draws from the same stream, so it has to be called here, before the booster
            // is drawn.
            name = NicknameGenerator::Generate();
        } else {
            const auto& list =
                r > 0.8f ? tuning().neutralNames() : (avatar == 1 ? tuning().maleNames() : tuning().femaleNames());
            name = list[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(list.size())))];
        }
        // The pool stands in the order in which the boosters were added above; another order would
        // give another booster for the same index.
        const BoosterType booster =
            std::vector{BoosterType::MAGIC_WAND, BoosterType::FAN,
                        BoosterType::MAGIC_TIME}[static_cast<std::size_t>(Engine::Random::Range(0, 3))];
        EXPECT_EQ(identity.avatar, avatar == 0 ? "avatar001" : "avatar002") << seed;
        // Rounds to the nearest step and then applies the floor. A factor of 0.8 gives 480 / 25 =
        // 19.2, rounded to 19, so 475 trophies.
        EXPECT_EQ(identity.trophies, std::max(100, static_cast<int>(std::nearbyint(factor * 600 / 25) * 25))) << seed;
        EXPECT_EQ(identity.winStreak, streak) << seed;
        EXPECT_EQ(identity.nickname, name) << seed;
        EXPECT_EQ(identity.booster, booster) << seed;
    }
}

TEST_F(OpponentTest, NicknamesAreAnAdjectiveANounAndTwoDigits) {
    EXPECT_EQ(NicknameGenerator::ADJECTIVES.size(), 100u);
    EXPECT_EQ(NicknameGenerator::NOUNS.size(), 99u);
    EXPECT_EQ(NicknameGenerator::ADJECTIVES.front(), "Bold");
    EXPECT_EQ(NicknameGenerator::ADJECTIVES.back(), "Royal");
    EXPECT_EQ(NicknameGenerator::NOUNS.front(), "Ace");
    EXPECT_EQ(NicknameGenerator::NOUNS.back(), "Zephyr");
    // The repeated words belong to the lists. Dropping one would change the list's size, and with
    // it the names that a given seed yields.
    EXPECT_EQ(std::count(NicknameGenerator::ADJECTIVES.begin(), NicknameGenerator::ADJECTIVES.end(), "Posh"), 2);
    EXPECT_EQ(std::count(NicknameGenerator::NOUNS.begin(), NicknameGenerator::NOUNS.end(), "Whisper"), 2);
    const std::regex shape("[A-Z][a-z]+[A-Z][a-z]+[0-9]{2}");
    std::set<std::string> endings;
    for (int i = 0; i < 2000; ++i) {
        const std::string name = NicknameGenerator::Generate();
        EXPECT_TRUE(std::regex_match(name, shape)) << name;
        EXPECT_TRUE(Generated(name)) << name;
        endings.insert(name.substr(name.size() - 2));
    }
    // The two ends of the range and a number that needs its leading zero. A given ending has a
    // chance of 1 in 100, so 2000 names are very unlikely to miss it.
    EXPECT_TRUE(endings.contains("00"));
    EXPECT_TRUE(endings.contains("07"));
    EXPECT_TRUE(endings.contains("99"));
}

TEST_F(OpponentTest, APresetChangesTheBoosterAndRowButNotTheIdentity) {
    profile().player().SetLevel(1);
    Corvane::SimulationSetup setup;
    // The presets stand in player order, and the second value is the difficulty row. The identity
    // checked below is still the scripted one of level 1.
    setup.players = {Corvane::PlayerPreset(BoosterType::NONE, 2), Corvane::PlayerPreset(BoosterType::MAGIC_TIME, 40)};
    level().LoadSimualtion(GAME_AREA, Corvane::StageManager::instance->GetLevelProperties(), setup);
    ASSERT_TRUE(level().loaded());
    EXPECT_EQ(ai(1).nickname(), "Buddy Milo");
    EXPECT_EQ(ai(1).avatar(), "friend");
    EXPECT_EQ(ai(1).trophies(), 275);
    EXPECT_EQ(ai(1).boosterType(), BoosterType::MAGIC_TIME);
    EXPECT_EQ(ai(1).difficulty(), tuning().maxDifficulty());  // a preset beyond the rows plays the last one
    // A simulation puts an AI on both seats, so player 0 can be read through ai() as well.
    EXPECT_EQ(ai(0).boosterType(), BoosterType::NONE);
}

// ---- difficulty

TEST_F(OpponentTest, TheLookupTakesTheFirstPairReachedInListOrder) {
    // The same two pairs in both orders: at 300 to 100 both thresholds are reached, and the pair
    // listed first wins, not the larger one. A table therefore has to list its largest threshold
    // first.
    const std::vector<DynamicDifficultyPair> largestFirst{{1.0f, 2}, {0.5f, 1}};
    const std::vector<DynamicDifficultyPair> smallestFirst{{0.5f, 1}, {1.0f, 2}};
    struct Case {
        std::vector<DynamicDifficultyPair> pairs;
        int higher, lower, delta;
    };
    // The gap is a ratio, and reaching a threshold is enough: 150 / 100 - 1 = 0.5 gives 1, while
    // 140 gives 0.4 and no change. The cases with zero scores fit a divisor of at least 1: 50 to 0
    // is 50 / 1 - 1 = 49, and 0 to 0 is -1, which meets -1.0 but not -0.5.
    for (const Case& c : {Case{largestFirst, 300, 100, 2}, Case{smallestFirst, 300, 100, 1},
                          Case{largestFirst, 140, 100, 0}, Case{largestFirst, 150, 100, 1}, Case{{{-1.0f, 3}}, 0, 0, 3},
                          Case{{{-0.5f, 3}}, 0, 0, 0}, Case{{{49.0f, 4}}, 50, 0, 4}, Case{{{49.0f, 4}}, 50, 1, 4},
                          Case{{{49.5f, 4}}, 50, 0, 0}, Case{{}, 500, 1, 0}}) {
        EXPECT_EQ(AIDifficulty::Lookup(c.pairs, c.higher, c.lower), c.delta) << c.higher << " / " << c.lower;
    }
    Corvane::AIDynamicDifficulty table;
    // Thresholds of 0 answer to the smallest lead, so the sign of the result tells which of the
    // two lists was used. Delta takes the AI's score first and the human's second.
    table.aiHigher = {{0.0f, -1}};
    table.humanHigher = {{0.0f, 1}};
    EXPECT_EQ(AIDifficulty::Delta(table, 100, 300), 1);   // the human ahead
    EXPECT_EQ(AIDifficulty::Delta(table, 300, 100), -1);  // the AI ahead
    EXPECT_EQ(AIDifficulty::Delta(table, 100, 100), -1);  // level scores look up aiHigher
}

TEST_F(OpponentTest, TheFirstEightLevelsPlayTheConfiguredBaseAndLaterOnesTheStoredOne) {
    // Four rows make 3 the highest difficulty, so the clamping below shows with small numbers.
    std::vector<Corvane::AIParameters> four(4, PlainRow());
    tuning().SetParameters(four);
    // The key for level 4 applies to level index 3. Its 5 is beyond the rows and becomes 3, and
    // that value replaces the stored 1 in the saved profile too.
    SetConfig("game.ai.difficultyLevel4", 5);
    profile().player().SetDifficulty(1);
    ASSERT_TRUE(Load("studio", 3));
    EXPECT_EQ(ai().difficulty(), 3);
    EXPECT_EQ((*SavedProfile())["player"]["difficulty"], 3);

    SetConfig("game.ai.difficultyLevel6", -1);  // keeps the stored base
    profile().player().SetDifficulty(2);
    ASSERT_TRUE(Load("studio", 5));
    EXPECT_EQ(ai().difficulty(), 2);

    profile().player().SetDifficulty(9);  // beyond the rows: clamped where it is used
    // Level 8 is the first without a configured base, so the stored difficulty counts from here
    // on.
    ASSERT_TRUE(Load("studio", 8));
    EXPECT_EQ(ai().difficulty(), 3);
    EXPECT_EQ((*SavedProfile())["player"]["difficulty"], 3);
    profile().player().SetDifficulty(-4);
    ASSERT_TRUE(Load("studio", 11));
    EXPECT_EQ(ai().difficulty(), 0);
}

TEST_F(OpponentTest, AfterAMatchTheStoredBaseMovesByTheScoreGap) {
    // Shipped per-match table: humanHigher [{1.0, +2}, {0.25, +1}], aiHigher [{1.0, -2}, {0.25, -1}].
    struct Case {
        int human, opponent, base, stored;
    };
    // Worked through: 300 to 100 is a gap of 2.0, so 5 + 2 = 7; 120 to 100 is 0.2, below 0.25; 130
    // to 100 is 0.3, so 5 - 1 = 4. The last two cases end at the limits: 15 + 2 stays 15, and 0 -
    // 2 stays 0.
    for (const Case& c : {Case{300, 100, 5, 7}, Case{120, 100, 5, 5}, Case{100, 130, 5, 4}, Case{0, 0, 5, 5},
                          Case{300, 100, 15, 15}, Case{50, 200, 0, 0}}) {
        profile().player().SetDifficulty(c.base);
        ASSERT_TRUE(Load("studio", 8));
        // Overwrites the scores once the match completes, so the adjustment has to come after
        // OnCompleted to see them. The callback reads this round's c by reference, which is why
        // the subscription is made inside the loop.
        Engine::Subscription scores = Corvane::Level::OnCompleted.Subscribe(nullptr, [&](Corvane::Level& match) {
            match.player(0)->score = c.human;
            match.player(1)->score = c.opponent;
        });
        level().Play();
        ASSERT_TRUE(RunUntilState(Corvane::Level::State::TURN, 10));
        // Just a quick way to finish the match. It is used for the cases where the opponent leads
        // as well, since the scores set above decide the change, not the cheat.
        level().CheatWin();
        ASSERT_TRUE(RunUntilState(Corvane::Level::State::DONE, 10)) << c.human << ":" << c.opponent;
        EXPECT_EQ(profile().player().difficulty(), c.stored) << c.human << ":" << c.opponent;
        EXPECT_EQ((*SavedProfile())["player"]["difficulty"], c.stored) << c.human << ":" << c.opponent;
    }
    // With the switch off, the base of 5 has to survive the match unchanged.
    SetConfig("game.ai.dynamicLevelDifficulty", false);
    profile().player().SetDifficulty(5);
    ASSERT_TRUE(Load("studio", 8));
    level().Play();
    ASSERT_TRUE(RunUntilState(Corvane::Level::State::TURN, 10));
    level().CheatLose();
    ASSERT_TRUE(RunUntilState(Corvane::Level::State::DONE, 10));
    EXPECT_EQ((*SavedProfile())["player"]["difficulty"], 5);
}

TEST_F(OpponentTest, EachTurnFromTheSecondRoundPlaysTheBaseMovedByTheLastTurnScores) {
    // Shipped per-turn table: humanHigher [{0.75, +1}], aiHigher [{0.75, -1}].
    profile().player().SetDifficulty(6);
    ASSERT_TRUE(Load("studio", 8));
    // The human must go first: the handler below writes the scores when player 0's turn ends,
    // which is then right before the AI's turn.
    level().CheatSetLocalPlayerStart();
    auto& stats = level().stats().players;
    // Before each of the AI's turns the last turn scores are set: the human ahead by 100 %, then by 50 %.
    int aiTurns = 0;
    Engine::Subscription ended = Corvane::Level::OnTurnEnded.Subscribe(nullptr, [&](Corvane::Level& match) {
        // Ends of the AI's own turns are skipped, so aiTurns counts the AI turns about to begin.
        if (match.currentPlayerIndex != 0) return;
        // Before the AI's first turn it has no score to overwrite, and back() on an empty vector
        // is undefined.
        if (!stats[1].turnScores.empty()) stats[1].turnScores.back() = 100;
        // Before the second AI turn the scores are 200 to 100, a gap of 1.0, which reaches 0.75
        // and gives 6 + 1 = 7. Before the third they are 150 to 100, a gap of 0.5, so the row is 6
        // again: the change is added to the base, not to the previous turn's row.
        stats[0].turnScores.back() = aiTurns == 1 ? 200 : 150;
        ++aiTurns;
    });
    // Runs the clock out as soon as a turn starts, so the match goes through its rounds without
    // any moves.
    Engine::Subscription skip =
        Corvane::Level::OnTurnStarted.Subscribe(nullptr, [&](Corvane::Level& match) { match.CheatTimeUp(); });
    level().Play();
    ASSERT_TRUE(RunUntilState(Corvane::Level::State::DONE, 200));
    ASSERT_EQ(stats[1].difficulty.size(), 3u);
    EXPECT_EQ(stats[1].difficulty, (std::vector<int>{6, 7, 6}));  // round 0 untouched; base + 1; the base again

    // Never in an AI-against-AI run.
    Corvane::SimulationSetup setup;
    setup.players = {Corvane::PlayerPreset(BoosterType::NONE, 2), Corvane::PlayerPreset(BoosterType::NONE, 2)};
    // Three rounds give player 1 three entries to compare at the end.
    setup.rounds = 3;
    level().LoadSimualtion(GAME_AREA, Corvane::StageManager::instance->GetLevelProperties(), setup);
    aiTurns = 1;
    level().Play();
    ASSERT_TRUE(RunUntilState(Corvane::Level::State::DONE, 200));
    EXPECT_EQ(stats[1].difficulty, (std::vector<int>{2, 2, 2}));
}

}  // namespace

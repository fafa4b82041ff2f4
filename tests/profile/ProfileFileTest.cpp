// The profile file: first start, the file's layers, round trips, sessions across starts, the plain form,
// stale temporary files, a broken key setting, and when the profile may be made.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/BuildSettings.h"
#include "foundation/Config.h"
#include "foundation/JsonView.h"
#include "tests/profile/ProfileFixture.h"
#include "tests/support/LogCapture.h"

namespace ProfileTests {
namespace {

using Corvane::BoosterType;
using Corvane::Json;
using Corvane::LevelResult;
using Corvane::Profile;
using Engine::DateTime;
using Engine::DateTimeKind;

// The exact order of the file's top-level members: the version first, then the 20 sections. The
// first-start test compares the whole list, so adding, removing or moving a section means changing
// it here too.
const std::vector<std::string> SECTION_ORDER = {
    "version",      "meta",      "player",        "boosters",      "avatars",        "emotes",        "trophyProgress",
    "settings",     "support",   "segmentation",  "versionUpdate", "rating",         "advertisement", "purchases",
    "remoteLevels", "tutorials", "progressGates", "cloudSave",     "freeBoosterBox", "bonusFtue",     "dailyTasks"};

// Lists the names of one level in the order the object yields them, so a comparison checks the
// order as well as the set of names.
std::vector<std::string> MemberNames(const Json& object) {
    std::vector<std::string> names;
    for (const auto& [name, value] : object.items()) names.push_back(name);
    return names;
}

// Start is left to each test, because some need a certain start time and others must put files in
// the folder or set a key first.
class ProfileFile : public ProfileFixture {};

TEST_F(ProfileFile, FirstStartWritesTheDefaultProfileAsOneBase64LineOfIndentedJson) {
    Start();
    std::vector<std::string> events;
    // All four handlers are in place before Load, since the first Load saves as well as loads and
    // the order across both kinds of event is checked.
    auto s1 = Profile::OnPreSave.Subscribe(nullptr, [&] { events.push_back("preSave"); });
    auto s2 = Profile::OnPostSave.Subscribe(nullptr, [&](bool ok) { events.push_back(ok ? "saved" : "notSaved"); });
    auto s3 = Profile::OnPreLoad.Subscribe(nullptr, [&] { events.push_back("preLoad"); });
    auto s4 = Profile::OnPostLoad.Subscribe(nullptr, [&](bool ok) { events.push_back(ok ? "loaded" : "notLoaded"); });

    ASSERT_TRUE(profile().Load());
    EXPECT_TRUE(profile().isNew());
    // With no file present, Load first saves the defaults and then reads them back, so the save
    // events come before the load events.
    EXPECT_EQ(events, (std::vector<std::string>{"preSave", "saved", "preLoad", "loaded"}));

    const std::optional<std::string> file = ReadFile();
    ASSERT_TRUE(file);
    EXPECT_EQ(file->find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos)
        << "one line of standard Base64, nothing else";
    const std::optional<std::string> plain = Decrypt(*file);
    ASSERT_TRUE(plain) << "the file decrypts with the build's key";
    // Searching backwards from position 0 can only match at the very start, so this is a test of
    // the prefix. The session count is 0 because Load alone does not begin a session.
    EXPECT_EQ(plain->rfind("{\n    \"version\": 1,\n    \"meta\": {\n        \"sessions\": 0,", 0), 0u);
    const std::optional<Json> document = Corvane::JsonView::Parse(*plain);
    ASSERT_TRUE(document);
    // Parsing the text and writing it again must give the same bytes, which rules out a trailing
    // newline or other spacing.
    EXPECT_EQ(document->dump(4), *plain) << "exactly the document indented by 4";
    EXPECT_EQ(MemberNames(*document), SECTION_ORDER);

    // The defaults of a new player, from the shipped configuration.
    const Json& player = (*document)["player"];
    EXPECT_EQ(player["coins"], 250);
    EXPECT_EQ(player["stage"], "studio");
    EXPECT_EQ(player["avatar"], "avatar001");
    EXPECT_EQ(player["difficulty"], 3);
    EXPECT_EQ(player["nickname"], "");
    EXPECT_EQ(player["stats"]["levelResults"],
              Json::parse(R"({"none":0,"playerWon":0,"opponentWon":0,"tie":0,"playerQuit":0,"opponentQuit":0,
                              "playerDisconnected":0,"opponentDisconnected":0})"));
    EXPECT_EQ(player["stats"]["starsAwarded"], Json::parse("[0,0,0,0]"));
    // Compares the order of the members too, so a new player member has to be added at its place
    // in this list.
    EXPECT_EQ(MemberNames(player),
              (std::vector<std::string>{"coins", "trophies", "level", "stage", "difficulty", "nickname", "avatar",
                                        "adsRemoved", "termsAccepted", "stats"}));
    EXPECT_EQ((*document)["boosters"], Json::parse(R"({"selected": "lightningStorm", "boosters": {}})"));
    EXPECT_EQ((*document)["avatars"]["owned"], Json::parse(R"(["avatar001","avatar002","avatar003","avatar004"])"));
    EXPECT_EQ((*document)["emotes"]["owned"], Json::parse(R"(["hello","thumbsUp","laugh","wow","oops","angry"])"));
    EXPECT_EQ((*document)["emotes"]["equipped"], (*document)["emotes"]["owned"]);
    EXPECT_EQ((*document)["meta"]["createdTimestamp"], "20260101120000");
    // The earliest date is what gets stored while no session has begun, whereas the creation time
    // above is the clock's time at the start.
    EXPECT_EQ((*document)["meta"]["currentSessionStart"], "00010101000000");
}

// Puts a stored, non-default value into every section.
void ChangeEverySection(Profile& profile) {
    auto& player = profile.player();
    player.SetCoins(1234);
    player.SetTrophies(55);
    player.SetLevel(7);
    player.SetStage("stage004");
    // A negative value checks that the difficulty is not held at zero on its way through the file.
    player.SetDifficulty(-2);
    // The letter outside ASCII takes more than one byte in UTF-8 and must come through encryption
    // and JSON unchanged.
    player.SetNickname("Zoë the Great");
    player.SetAvatar("avatar007");
    player.SetAdsRemoved(true);
    player.SetTermsAccepted(true);
    // Taken by reference, so the assignments below change the profile itself and not a copy.
    auto& stats = player.stats();
    stats.levelResults[LevelResult::PLAYER_WON] = 4;
    stats.levelResults[LevelResult::OPPONENT_DISCONNECTED] = 1;
    stats.currentWinStreak = 2;
    stats.longestWinStreak = 3;
    stats.levelsPlayed = 5;
    stats.stageLevelsPlayed = 1;
    stats.totalScore = 4321;
    stats.highScore = 999;
    stats.itemsCollected = 250;
    stats.starsAwarded = {1, 0, 3, 1};
    stats.consecutiveOpponentStarted = 2;
    profile.boosters().Add(BoosterType::MAGIC_WAND, 3);
    // Unlocked without stock: an entry with a count of 0 has to be written too, or the type would
    // be locked after the load.
    profile.boosters().Add(BoosterType::FAN, 0);
    profile.boosters().SetSelected(BoosterType::LASER_BEAMS);
    profile.avatars().owned().push_back("avatar009");
    // Set before the grant on purpose: with two equipped instead of the default six there is a
    // free slot, so "dance" is equipped too and the list becomes wow, hello, dance.
    profile.emotes().SetEquipped({"wow", "hello"});
    profile.emotes().Grant("dance");
    profile.trophyProgress().SetCurrentTier(2);
    profile.trophyProgress().SetProgress(40);
    profile.trophyProgress().SetPending(15);
    // The sections that keep their stored object as it is.
    for (Corvane::ProfileEntry* entry : profile.entries()) {
        // The sections filled above save at least one member, so an empty object picks out those
        // still untouched. Each gets its own key as a value, so two sections that swapped their
        // contents would show up in the comparison.
        if (entry->Save(DateTime::MinValue).empty()) {
            const Json stored = {{"kept", std::string(entry->key())}, {"list", {1, 2, 3}}};
            entry->Load(stored, 1);
        }
    }
}

TEST_F(ProfileFile, AChangeInEverySectionSurvivesASaveAndAFreshLoad) {
    Start();
    Boot();
    ChangeEverySection(profile());
    ASSERT_TRUE(profile().Save());
    const std::optional<Json> saved = ReadDocument();
    ASSERT_TRUE(saved);

    // The second start is on another day, so the modified time is bound to differ and can be
    // checked against the new clock.
    Start(DateTime(2026, 1, 2, 8, 30, 0, DateTimeKind::UTC));
    ASSERT_TRUE(profile().Load());
    EXPECT_FALSE(profile().isNew());
    // Builds the document from memory without saving, so it shows what the load produced.
    const Json reloaded = profile().Serialize(DateTime::MinValue);
    // The modified time follows the clock whenever the document is built, so it is taken out
    // before the two are compared and is checked on its own below.
    EXPECT_EQ(WithoutModifiedTime(reloaded), WithoutModifiedTime(*saved));
    EXPECT_NE(reloaded["meta"]["modifiedTimestamp"], (*saved)["meta"]["modifiedTimestamp"]);
    EXPECT_EQ(reloaded["meta"]["modifiedTimestamp"], "20260102083000");

    // Spot checks through the typed sections, beyond the document's equality.
    EXPECT_EQ(profile().player().coins(), 1234);
    EXPECT_EQ(profile().player().nickname(), "Zoë the Great");
    EXPECT_EQ(profile().player().stats().levelResults.at(LevelResult::PLAYER_WON), 4);
    EXPECT_EQ(profile().player().stats().starsAwarded[2], 3);
    EXPECT_EQ(profile().boosters().Count(BoosterType::MAGIC_WAND), 3);
    EXPECT_TRUE(profile().boosters().IsUnlocked(BoosterType::FAN));
    EXPECT_EQ(profile().boosters().selected(), BoosterType::LASER_BEAMS);
    EXPECT_TRUE(profile().emotes().Owns("dance"));
    EXPECT_EQ(profile().emotes().equipped(), (std::vector<std::string>{"wow", "hello", "dance"}));
    EXPECT_EQ(profile().trophyProgress().pending(), 15);
}

TEST_F(ProfileFile, SavingTwiceWithoutAChangeDiffersOnlyInTheModifiedTime) {
    Start();
    Boot();
    const Json first = *ReadDocument();
    // Moves the runtime's clock by three seconds, which turns 12:00:00 into 12:00:03 in the second
    // file.
    harness().RunFor(3.0);
    ASSERT_TRUE(profile().Save());
    const Json second = *ReadDocument();
    EXPECT_EQ(WithoutModifiedTime(first), WithoutModifiedTime(second));
    EXPECT_EQ(first["meta"]["modifiedTimestamp"], "20260101120000");
    EXPECT_EQ(second["meta"]["modifiedTimestamp"], "20260101120003");
}

TEST_F(ProfileFile, TheNextStartCountsASessionThatEndedAtTheLastSave) {
    Start(DateTime(2026, 3, 1, 10, 0, 0, DateTimeKind::UTC));
    // Load without Boot leaves the session to be started by hand in the next step. As there is no
    // file yet, it also makes the first save, at 10:00:00.
    ASSERT_TRUE(profile().Load());
    profile().meta().NewSession();
    EXPECT_EQ(profile().meta().sessions(), 1);
    EXPECT_EQ(profile().meta().previousSessionStart(), DateTime::MinValue);
    EXPECT_EQ(profile().meta().previousSessionEnd(), DateTime(2026, 3, 1, 10, 0, 0));  // the first save
    // 90 seconds after 10:00:00 is 10:01:30, the time the next start must report as the end of
    // this session.
    harness().RunFor(90.0);
    ASSERT_TRUE(profile().Save());  // the session's last save, at 10:01:30

    Start(DateTime(2026, 3, 1, 12, 0, 0, DateTimeKind::UTC));
    // Boot loads the file, begins the second session and saves. The time of the last save becomes
    // the previous end and the old current start becomes the previous start, while the creation
    // time stays.
    EXPECT_TRUE(Boot());
    const auto& meta = profile().meta();
    EXPECT_EQ(meta.sessions(), 2);
    EXPECT_EQ(meta.previousSessionEnd(), DateTime(2026, 3, 1, 10, 1, 30));
    EXPECT_EQ(meta.previousSessionStart(), DateTime(2026, 3, 1, 10, 0, 0));
    EXPECT_EQ(meta.currentSessionStart(), DateTime(2026, 3, 1, 12, 0, 0));
    EXPECT_EQ(meta.createdTimestamp(), DateTime(2026, 3, 1, 10, 0, 0));
    EXPECT_EQ((*ReadDocument())["meta"]["sessions"], 2);
}

// Passing false selects "profile.json", written as indented JSON without encryption. Load and Save
// both need the argument, since each call chooses its own form.
TEST_F(ProfileFile, ThePlainFormWithoutAFileWritesAndReadsThePlainForm) {
    Start();
    ASSERT_TRUE(profile().Load(false));
    EXPECT_FALSE(Engine::FileSystem::Exists(FilePath("profile.dat")));
    const std::optional<std::string> text = ReadFile("profile.json");
    ASSERT_TRUE(text);
    const std::optional<Json> document = Corvane::JsonView::Parse(*text);
    ASSERT_TRUE(document);
    EXPECT_EQ(document->dump(4), *text);
    EXPECT_EQ((*document)["player"]["coins"], 250);

    profile().player().SetCoins(42);
    ASSERT_TRUE(profile().Save(false));
    Start();
    ASSERT_TRUE(profile().Load(false));
    EXPECT_EQ(profile().player().coins(), 42);
    EXPECT_FALSE(Engine::FileSystem::Exists(FilePath("profile.dat")));
}

TEST_F(ProfileFile, AStaleTemporaryFileIsIgnoredAndRemoved) {
    Start();
    Boot();
    profile().player().SetCoins(999);
    ASSERT_TRUE(profile().Save());
    // The runtime is ended before the leftovers are written, so that the next start is the one to
    // find them.
    End();
    // One left by an older build's shared name, one by a process of this build that has ended since.
    WriteFile("half a profile from a crash", "profile.dat.tmp");
    WriteFile("half a profile from another crash", "profile.dat.tmp-424242");

    Start();  // takes the folder: whoever wrote those holds it no longer
    // The name with a number is gone as soon as the runtime has started. The shared name is
    // checked only after the load.
    EXPECT_FALSE(Engine::FileSystem::Exists(FilePath("profile.dat.tmp-424242")));
    ASSERT_TRUE(profile().Load());
    EXPECT_EQ(profile().player().coins(), 999);
    EXPECT_FALSE(Engine::FileSystem::Exists(FilePath("profile.dat.tmp")));
}

// Tries lengths below and above 16. Such a key says nothing about the file, so the file is neither
// replaced nor moved aside as a damaged one would be, and the game runs on defaults held in
// memory.
TEST_F(ProfileFile, AKeyThatIsNotSixteenBytesNeitherReadsNorWritesTheFile) {
    Start();
    Boot();
    profile().player().SetCoins(777);
    ASSERT_TRUE(profile().Save());
    const std::string stored = *ReadFile();

    for (const char* key : {"", "short", "SeventeenBytesKey"}) {
        SCOPED_TRACE(std::string("key of ") + std::to_string(std::string(key).size()) + " bytes");
        // Set before Start, so that the new runtime works with this key from the beginning.
        Engine::BuildSettings::Set(Profile::KEY_SETTING, key);
        Start();
        TestSupport::LogCapture log;
        // Starts as true, so only the event can make it false.
        bool postLoad = true;
        auto sub = Profile::OnPostLoad.Subscribe(nullptr, [&](bool ok) { postLoad = ok; });
        EXPECT_FALSE(profile().Load());
        EXPECT_FALSE(postLoad);
        EXPECT_TRUE(Profile::loaded()) << "the game goes on with the profile in memory";
        EXPECT_EQ(profile().player().coins(), 250);
        // The save must be refused as well, or this single coin would replace the player's 777.
        profile().player().SetCoins(1);
        EXPECT_FALSE(profile().Save());
        EXPECT_TRUE(log.Contains("profile key is not 16 bytes", Engine::LogLevel::ERROR));
        EXPECT_EQ(*ReadFile(), stored) << "the player's file is untouched";
        EXPECT_FALSE(Engine::FileSystem::Exists(FilePath("profile.dat.bad1")));
    }

    // With the right key back, the stored profile is read as if nothing had happened.
    Engine::BuildSettings::Set(Profile::KEY_SETTING, TEST_KEY);
    Start();
    ASSERT_TRUE(profile().Load());
    EXPECT_EQ(profile().player().coins(), 777);
}

// The two questions are separate: "exists" is true once something has asked for the profile, and
// "loaded" only after Load has run.
TEST_F(ProfileFile, LoadedTellsWhetherTheProfileHasLoadedWithoutMakingIt) {
    Start();
    EXPECT_FALSE(Profile::loaded());
    EXPECT_FALSE(Profile::exists()) << "asking must not make the profile";
    // The first access is what makes the profile. It then holds its values without having read a
    // file.
    profile().player();
    EXPECT_TRUE(Profile::exists());
    EXPECT_FALSE(Profile::loaded());
    profile().Load();
    EXPECT_TRUE(Profile::loaded());

    Start();
    EXPECT_FALSE(Profile::exists()) << "the profile belongs to the runtime that made it";
    EXPECT_FALSE(Profile::loaded());
}

// A plain TEST without the fixture, because the runtime is needed here without a loaded
// configuration.
TEST(ProfileBeforeConfiguration, MakingTheProfileBeforeTheConfigurationHasLoadedIsCaughtInDebugBuilds) {
    // The thread-safe style runs the test program again for the child process instead of only
    // forking, which matters if the runtime has threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TestSupport::TestRuntime runtime;
    ASSERT_FALSE(Corvane::Config::instance().loaded());
    // Death is expected only in builds without NDEBUG. In the others the statement is simply run.
    EXPECT_DEBUG_DEATH(Profile::instance(), "before the configuration had loaded");
}

}  // namespace
}  // namespace ProfileTests

// Damaged profile files and failing saves: what is reset, what is kept aside, and that a failed save
// never costs the previous file.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/Base64.h"
#include "engine/platform/BuildSettings.h"
#include "foundation/JsonView.h"
#include "tests/profile/ProfileFixture.h"
#include "tests/support/LogCapture.h"

namespace ProfileTests {
namespace {

using Corvane::BoosterType;
using Corvane::Json;
using Corvane::Profile;

// Through the section's stored form, whatever its members.
std::size_t Purchases(Profile& p) {
    // Saving works on the object in memory and writes no file. A section without a "history"
    // member counts as having no purchases.
    const Json saved = p.purchases().Save(Engine::DateTime::MinValue);
    return saved.contains("history") ? saved["history"].size() : 0;
}

// The built sections, each with a test of whether it holds what ChangeSections stored.
struct SectionProbe {
    // Must equal the section's member name in the file, because DamageCase::section is compared
    // with it.
    const char* key;
    // Neither test is simply the opposite of the other. A player with 1234 coins but a high score
    // of 0 passes neither, so a section that was only half loaded or half reset is caught.
    std::function<bool(Profile&)> stored;
    std::function<bool(Profile&)> atDefault;
};

// The values must stay in step with ChangeSections and with the configured defaults. The "meta"
// section is the exception: its one session comes from Boot in StoreAProfile, and a load that
// counted a session itself would make it 2 and fail.
const std::vector<SectionProbe> PROBES = {
    {"meta", [](Profile& p) { return p.meta().sessions() == 1; }, [](Profile& p) { return p.meta().sessions() == 0; }},
    {"player", [](Profile& p) { return p.player().coins() == 1234 && p.player().stats().highScore == 77; },
     [](Profile& p) { return p.player().coins() == 250 && p.player().stats().highScore == 0; }},
    {"boosters", [](Profile& p) { return p.boosters().Count(BoosterType::MAGIC_WAND) == 3; },
     [](Profile& p) { return p.boosters().boosters().empty(); }},
    {"avatars", [](Profile& p) { return p.avatars().Owns("avatar009"); },
     [](Profile& p) { return p.avatars().owned().size() == 4; }},
    {"emotes", [](Profile& p) { return p.emotes().Owns("dance"); },
     [](Profile& p) { return p.emotes().owned().size() == 6 && !p.emotes().Owns("dance"); }},
    {"trophyProgress", [](Profile& p) { return p.trophyProgress().currentTier() == 2; },
     [](Profile& p) { return p.trophyProgress().currentTier() == 0; }},
    {"purchases", [](Profile& p) { return Purchases(p) == 1; }, [](Profile& p) { return Purchases(p) == 0; }},
};

// Moves each probed section except "meta" away from its default, so that a reset section and a
// kept one can be told apart. A value changed here must be changed in PROBES too.
void ChangeSections(Profile& p) {
    p.player().SetCoins(1234);
    p.player().stats().highScore = 77;
    p.boosters().Add(BoosterType::MAGIC_WAND, 3);
    p.avatars().owned().push_back("avatar009");
    // The default picker is already full with six emotes, so this one becomes owned without being
    // equipped, and the probe asks about ownership.
    p.emotes().Grant("dance");
    p.trophyProgress().SetCurrentTier(2);
    // Filled from its stored form with a single history entry, which Purchases then counts as 1.
    p.purchases().Load(Json::parse(R"({"history": [{"product": "coins_1", "date": "20260101120000", "price": "0.99",
                                         "originalPrice": "0.99", "originalCurrency": "USD"}]})"),
                       1);
}

class ProfileDamage : public ProfileFixture {
protected:
    // A profile with stored values in every probed section; returns the file's text.
    std::string StoreAProfile() {
        // Boot loads the profile and counts the first session, so it has to run before the changes
        // and the save.
        Start();
        Boot();
        ChangeSections(profile());
        // EXPECT is used because ASSERT returns without a value and cannot stand in a function
        // that returns a string.
        EXPECT_TRUE(profile().Save());
        return *ReadFile();
    }
};

// Only WHOLE_PROFILE_RESET makes Load return false and write the default profile over the file.
// With the other two Load succeeds and the file on disk stays as it was.
enum class Outcome { WHOLE_PROFILE_RESET, SECTION_RESET, NOTHING_RESET };

// One row of the table. Whether a copy is kept is stated apart from the outcome, because neither
// follows from the other: a missing section is reset without a copy, and an unknown member resets
// nothing but is copied.
struct DamageCase {
    const char* name;
    // The damaged file made from the good file's text and its document.
    std::function<std::string(const std::string& file, const Json& document)> damage;
    Outcome outcome;
    const char* section;  // SECTION_RESET: the section that starts over
    bool copyKept;        // a copy of the file as it was lies in "profile.dat.bad1"
};

// The text is decoded, changed and encoded again, so it remains valid Base64 and the damage lies
// in the encrypted bytes. XOR with a non-zero value is certain to change the byte.
std::string FlipCipherByte(const std::string& file, bool lastBlock) {
    Engine::Bytes cipher;
    EXPECT_TRUE(Engine::Base64::Decode(file, cipher));
    // Three bytes from the end lies in the last 16-byte block, and half the size lies well before
    // it. With 160 bytes these are offset 157, in the block from 144 to 159, and offset 80.
    const std::size_t at = lastBlock ? cipher.size() - 3 : cipher.size() / 2;
    cipher[at] ^= 0x5a;
    return Engine::Base64::Encode(cipher);
}

std::string TruncateCipher(const std::string& file) {
    Engine::Bytes cipher;
    EXPECT_TRUE(Engine::Base64::Decode(file, cipher));
    // Removes exactly one block, so the length is still a multiple of 16 and a check of the length
    // alone would not notice the loss.
    cipher.resize(cipher.size() - 16);
    return Engine::Base64::Encode(cipher);
}

// Uses the indentation of 4 that a real save uses, so a row differs from a good file only in the
// member it changed.
std::string Encrypted(const Json& document) {
    return ProfileFixture::Encrypt(document.dump(4));
}

// The rows run from files that cannot be read as a JSON object, through single sections that
// cannot be used, to documents that load with parts ignored. A lambda that edits the document
// takes it by value and changes its own copy. In the rows that still load, a copy is kept when the
// file holds something the loaded profile does not carry, or comes from a newer version.
const DamageCase DAMAGE_CASES[] = {
    {"not Base64", [](const std::string&, const Json&) { return std::string("this is not a profile!"); },
     Outcome::WHOLE_PROFILE_RESET, nullptr, true},
    {"empty file", [](const std::string&, const Json&) { return std::string(); }, Outcome::WHOLE_PROFILE_RESET, nullptr,
     true},
    {"encrypted with another key",
     [](const std::string&, const Json& d) { return ProfileFixture::Encrypt(d.dump(4), OTHER_KEY); },
     Outcome::WHOLE_PROFILE_RESET, nullptr, true},
    {"truncated at a 16-byte boundary", [](const std::string& f, const Json&) { return TruncateCipher(f); },
     Outcome::WHOLE_PROFILE_RESET, nullptr, true},
    {"one flipped byte in a middle block", [](const std::string& f, const Json&) { return FlipCipherByte(f, false); },
     Outcome::WHOLE_PROFILE_RESET, nullptr, true},
    {"one flipped byte in the padding block", [](const std::string& f, const Json&) { return FlipCipherByte(f, true); },
     Outcome::WHOLE_PROFILE_RESET, nullptr, true},
    {"valid encryption of text that is not JSON",
     [](const std::string&, const Json&) { return ProfileFixture::Encrypt("coins=1000000"); },
     Outcome::WHOLE_PROFILE_RESET, nullptr, true},
    {"root is an array", [](const std::string&, const Json&) { return ProfileFixture::Encrypt("[1, 2, 3]"); },
     Outcome::WHOLE_PROFILE_RESET, nullptr, true},
    {"root is a text", [](const std::string&, const Json&) { return ProfileFixture::Encrypt("\"profile\""); },
     Outcome::WHOLE_PROFILE_RESET, nullptr, true},
    {"root is a number", [](const std::string&, const Json&) { return ProfileFixture::Encrypt("7"); },
     Outcome::WHOLE_PROFILE_RESET, nullptr, true},
    {"root is null", [](const std::string&, const Json&) { return ProfileFixture::Encrypt("null"); },
     Outcome::WHOLE_PROFILE_RESET, nullptr, true},
    {"player section is a number",
     [](const std::string&, Json d) {
         // A number where an object belongs costs this section alone, and the other probes must
         // still find their stored values.
         d["player"] = 5;
         return Encrypted(d);
     },
     Outcome::SECTION_RESET, "player", true},
    {"boosters section is an array",
     [](const std::string&, Json d) {
         d["boosters"] = Json::array({1, 2});
         return Encrypted(d);
     },
     Outcome::SECTION_RESET, "boosters", true},
    {"two stocks of one booster type",
     [](const std::string&, Json d) {
         // ChangeSections already stored "magicWand" with 3, so this spelling is a second entry
         // for the same type. The section is reset as a whole instead of choosing between 3 and 9.
         d["boosters"]["boosters"]["MagicWand"] = {{"count", 9}, {"unlocked", true}};
         return Encrypted(d);
     },
     Outcome::SECTION_RESET, "boosters", true},
    {"player section missing",
     [](const std::string&, Json d) {
         // The section starts from its defaults, but the file held nothing that a later save could
         // lose, so no copy is made.
         d.erase("player");
         return Encrypted(d);
     },
     Outcome::SECTION_RESET, "player", false},
    {"an unknown top-level member",
     [](const std::string&, Json d) {
         // The next save would drop this member, which is why the file is copied although every
         // section loads.
         d["futureFeature"] = {{"level", 3}};
         return Encrypted(d);
     },
     Outcome::NOTHING_RESET, nullptr, true},
    // A newer build's file loads as far as this build understands it, and is copied before it is saved over.
    {"version 7",
     [](const std::string&, Json d) {
         d["version"] = 7;
         return Encrypted(d);
     },
     Outcome::NOTHING_RESET, nullptr, true},
    {"version 999",
     [](const std::string&, Json d) {
         d["version"] = 999;
         return Encrypted(d);
     },
     Outcome::NOTHING_RESET, nullptr, true},
    {"version 0",
     [](const std::string&, Json d) {
         // Unlike a version above the current one, version 0 is accepted without a copy, and so is
         // a document with no version at all.
         d["version"] = 0;
         return Encrypted(d);
     },
     Outcome::NOTHING_RESET, nullptr, false},
    {"no version",
     [](const std::string&, Json d) {
         d.erase("version");
         return Encrypted(d);
     },
     Outcome::NOTHING_RESET, nullptr, false},
    {"unknown entries inside sections",
     [](const std::string&, Json d) {
         // These are a result name, a fifth entry in a list of four and a booster type that the
         // sections do not know. Each is skipped on its own: the coins, the high score and the
         // wand stock beside them must still load.
         d["player"]["stats"]["levelResults"]["playerTeleported"] = 3;
         d["player"]["stats"]["starsAwarded"] = {1, 2, 3, 4, 5};
         d["boosters"]["boosters"]["megaBomb"] = {{"count", 2}, {"unlocked", true}};
         return Encrypted(d);
     },
     Outcome::NOTHING_RESET, nullptr, true},
    {"a member of the wrong type",
     [](const std::string&, Json d) {
         // This text cannot be read as a number, so the stored value is lost and a copy is kept.
         // The high score in the same object must survive.
         d["player"]["stats"]["totalScore"] = "lots";
         return Encrypted(d);
     },
     Outcome::NOTHING_RESET, nullptr, true},
    {"numbers stored as their text",
     [](const std::string&, Json d) {
         // Text that is a complete number is read as that number. Nothing is lost, so no copy is
         // needed, in contrast to the row above.
         d["player"]["stats"]["totalScore"] = "12";
         return Encrypted(d);
     },
     Outcome::NOTHING_RESET, nullptr, false},
};

TEST_F(ProfileDamage, EachDamagedFileEndsInItsOutcomeAndIsKeptAside) {
    for (const DamageCase& c : DAMAGE_CASES) {
        SCOPED_TRACE(c.name);
        // A copy left by the previous row would hold the name "profile.dat.bad1" for good and push
        // this row's copy to the next name.
        ClearFolder();
        const std::string good = StoreAProfile();
        // The document is read before the write below replaces the file it comes from.
        const std::string damaged = c.damage(good, *ReadDocument());
        WriteFile(damaged);

        // A new runtime brings a new profile object, so the values checked below come from the
        // file and not from what StoreAProfile left in memory.
        Start();
        TestSupport::LogCapture log;
        bool postLoad = false;
        auto sub = Profile::OnPostLoad.Subscribe(nullptr, [&](bool ok) { postLoad = ok; });
        // Load is called instead of Boot, because Boot would also count a session and save, which
        // would upset the "meta" probe and the comparison of the file.
        const bool loaded = profile().Load();

        EXPECT_EQ(loaded, c.outcome != Outcome::WHOLE_PROFILE_RESET);
        EXPECT_EQ(postLoad, loaded);
        EXPECT_EQ(log.Contains("Could not load profile", Engine::LogLevel::WARNING), !loaded);
        for (const SectionProbe& probe : PROBES) {
            // The outcome is tested first because the section is null in the other rows and a
            // std::string must not be built from null. Comparing as std::string compares the text,
            // where two char pointers would compare addresses.
            const bool reset = c.outcome == Outcome::WHOLE_PROFILE_RESET ||
                               (c.outcome == Outcome::SECTION_RESET && std::string(c.section) == probe.key);
            if (reset) {
                EXPECT_TRUE(probe.atDefault(profile())) << probe.key << " should be reset";
            } else {
                EXPECT_TRUE(probe.stored(profile())) << probe.key << " should keep its stored values";
            }
        }
        if (c.outcome == Outcome::WHOLE_PROFILE_RESET) {
            const std::optional<Json> written = ReadDocument();
            ASSERT_TRUE(written) << "the default profile replaces the damaged file";
            EXPECT_EQ((*written)["player"]["coins"], 250);
        } else {
            // A reset section therefore still has its damaged form on disk until the next save.
            EXPECT_EQ(*ReadFile(), damaged) << "a successful load does not save";
        }
        const std::optional<std::string> kept = ReadFile("profile.dat.bad1");
        EXPECT_EQ(kept.has_value(), c.copyKept);
        if (kept) {
            EXPECT_EQ(*kept, damaged) << "the file is kept exactly as it was";
        }
        // The handler writes to a local of this round, so it is removed before that local goes out
        // of scope.
        sub.Reset();
        End();
    }
}

TEST_F(ProfileDamage, AnUnknownTopLevelMemberIsGoneAfterTheNextSave) {
    StoreAProfile();
    // The member is added to a good document, so the load succeeds and the save that follows
    // writes the sections this build has and nothing else.
    Json document = *ReadDocument();
    document["futureFeature"] = {{"level", 3}};
    WriteDocument(document);
    Start();
    ASSERT_TRUE(profile().Load());
    ASSERT_TRUE(profile().Save());
    EXPECT_FALSE(ReadDocument()->contains("futureFeature"));
}

// Each start with an unsuitable key moves the file aside and writes a default under the key in
// force. The first start puts the original in "bad1". The second cannot read the other key's
// default and puts that in "bad2", because the first copy is not overwritten.
TEST_F(ProfileDamage, AStartWithAWrongKeyThenTheRightOneStillFindsTheOriginalProfile) {
    const std::string original = StoreAProfile();

    Engine::BuildSettings::Set(Profile::KEY_SETTING, OTHER_KEY);
    Start();
    {
        TestSupport::LogCapture log;
        EXPECT_FALSE(Boot());
    }
    EXPECT_EQ(profile().player().coins(), 250);

    Engine::BuildSettings::Set(Profile::KEY_SETTING, TEST_KEY);
    Start();
    {
        TestSupport::LogCapture log;
        EXPECT_FALSE(Boot()) << "the file written with the wrong key does not read either";
    }
    EXPECT_EQ(*ReadFile("profile.dat.bad1"), original);
    // Reading the copy with the right key shows that it can still be used, beyond being equal byte
    // for byte.
    const std::optional<Json> kept = ReadDocument("profile.dat.bad1", TEST_KEY);
    ASSERT_TRUE(kept);
    EXPECT_EQ((*kept)["player"]["coins"], 1234);
    EXPECT_TRUE(ReadDocument("profile.dat.bad2", OTHER_KEY)) << "the wrong key's default is kept as the next copy";

    // The player's profile comes back by putting the first copy in place.
    ASSERT_TRUE(Engine::FileSystem::Rename(FilePath("profile.dat.bad1"), FilePath("profile.dat")));
    Start();
    ASSERT_TRUE(profile().Load());
    EXPECT_EQ(profile().player().coins(), 1234);
}

// The first copy stays put, and a newer one enters at "bad2" and pushes the rest up, with the last
// falling off. After the fifth file, "bad2" to "bad5" hold 5, 4, 3, 2; the sixth drops 2 and the
// seventh drops 3, leaving 7, 6, 5, 4.
TEST_F(ProfileDamage, TheFirstDamagedFileIsKeptForGoodAndLaterOnesRotate) {
    Start();
    for (int i = 1; i <= 7; ++i) {
        // The load of the previous round left a default profile here, which the next damaged text
        // overwrites.
        WriteFile("damaged-" + std::to_string(i));
        Start();
        TestSupport::LogCapture log;
        EXPECT_FALSE(profile().Load());
    }
    EXPECT_EQ(ReadFile("profile.dat.bad1"), "damaged-1");
    EXPECT_EQ(ReadFile("profile.dat.bad2"), "damaged-7");
    EXPECT_EQ(ReadFile("profile.dat.bad3"), "damaged-6");
    EXPECT_EQ(ReadFile("profile.dat.bad4"), "damaged-5");
    EXPECT_EQ(ReadFile("profile.dat.bad5"), "damaged-4");
    EXPECT_FALSE(Engine::FileSystem::Exists(FilePath("profile.dat.bad6")));
}

TEST_F(ProfileDamage, ADamagedFileThatCannotBeMovedAsideIsNotReplaced) {
    StoreAProfile();
    WriteFile("damaged");
    Start();
    // Only renames fail, so the file can still be read and found damaged, but not moved to its
    // copy's name.
    Engine::FileSystem::SetFaultInjector(
        [](Engine::FileSystem::Op op, const std::string&) { return op == Engine::FileSystem::Op::RENAME; });
    TestSupport::LogCapture log;
    EXPECT_FALSE(profile().Load());
    // The injector is set through a static call and not on the profile, so it is removed as soon
    // as the load is over.
    Engine::FileSystem::SetFaultInjector({});
    // Without a copy elsewhere this is the only one left, so no default profile may be written
    // over it.
    EXPECT_EQ(*ReadFile(), "damaged");
    EXPECT_TRUE(log.Contains("could not be moved aside", Engine::LogLevel::WARNING));
}

struct SaveFault {
    const char* name;
    Engine::FileSystem::Op op;
};

// A save writes a temporary file, syncs and closes it, and renames it over the old one. The old
// file is replaced only in that last step, so a failure at any of the five operations must leave
// it as it was.
TEST_F(ProfileDamage, ASaveThatFailsAtWriteSyncOrRenameLeavesThePreviousFileWhole) {
    const SaveFault faults[] = {
        {"write", Engine::FileSystem::Op::WRITE},   {"fsync", Engine::FileSystem::Op::SYNC},
        {"rename", Engine::FileSystem::Op::RENAME}, {"open", Engine::FileSystem::Op::OPEN},
        {"close", Engine::FileSystem::Op::CLOSE},
    };
    // Taken once and compared in every round, so each fault has to leave the very same text for
    // the next one.
    const std::string previous = StoreAProfile();
    for (const SaveFault& fault : faults) {
        SCOPED_TRACE(fault.name);
        Start();
        ASSERT_TRUE(profile().Load());
        profile().player().SetCoins(5);
        // Starts as true, so the false checked below can only have come from the event.
        bool postSave = true;
        auto sub = Profile::OnPostSave.Subscribe(nullptr, [&](bool ok) { postSave = ok; });
        Engine::FileSystem::SetFaultInjector([&](Engine::FileSystem::Op op, const std::string& path) {
            // Temporary names contain "profile.dat" as well, so the fault reaches both files,
            // while operations on other paths go through.
            return op == fault.op && path.find("profile.dat") != std::string::npos;
        });
        TestSupport::LogCapture log;
        EXPECT_FALSE(profile().Save());
        Engine::FileSystem::SetFaultInjector({});
        sub.Reset();

        EXPECT_FALSE(postSave);
        EXPECT_TRUE(log.Contains("Could not save profile", Engine::LogLevel::WARNING));
        EXPECT_EQ(profile().player().coins(), 5) << "the profile in memory is unchanged";
        EXPECT_EQ(*ReadFile(), previous) << "the previous file is intact";
        // A save that fails must also clear away the temporary file it had begun.
        EXPECT_FALSE(Engine::FileSystem::Exists(Engine::FileSystem::TemporaryPath(FilePath())));

        // A new runtime forgets the 5 coins in memory, so the 1234 below is read from the disk.
        Start();
        ASSERT_TRUE(profile().Load()) << "and still reads";
        EXPECT_EQ(profile().player().coins(), 1234);
        End();
    }
}

}  // namespace
}  // namespace ProfileTests

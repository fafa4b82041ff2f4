// The debug lock: codes per player id, the toggle, what reads as open, and that nothing leaks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "debug/Cheats.h"
#include "engine/platform/Application.h"
#include "engine/platform/BuildSettings.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "foundation/AnalyticsManager.h"
#include "foundation/DebugLockProvider.h"
#include "foundation/OnlineTimeManager.h"
#include "profile/Profile.h"
#include "tests/debug/DebugFixture.h"
#include "tests/support/TempFolder.h"

namespace DebugTest {
namespace {

using Corvane::Cheats;

std::string Stored() {
    return Engine::Preferences::GetString(Cheats::PREFS_KEY, "<none>");
}

class CheatsTest : public DebugFixture {};

TEST(CheatsCode, IsTheFirstSixtyBitsOfTheSaltedDigestOfTheNormalisedId) {
    // Worked out by hand: MD5("abcdefghjkmn" + salt), the first 60 bits as lower-case Crockford digits.
    TestSupport::TestRuntime runtime;
    // With the setting unset, the shipped salt is used. This has to come before the Set below,
    // which replaces it for the codes that follow.
    Engine::BuildSettings::Unset(Cheats::SALT_SETTING);
    EXPECT_EQ(Cheats::GetUnlockCode("abcd-efgh-jkmn"), "62vg2kr5mdgv");  // the shipped salt
    Engine::BuildSettings::Set(Cheats::SALT_SETTING, TEST_SALT);
    runtime.RegisterSecret(TEST_SALT);
    // Case, blanks and hyphens are dropped from the id before hashing, so the three spellings give
    // one code. Twelve digits of five bits each make the 60 bits.
    for (const char* id : {"abcd-efgh-jkmn", " ABCD EFGH-JKMN ", "abcdefghjkmn"})
        EXPECT_EQ(Cheats::GetUnlockCode(id), "9wbvqyce7m48") << id;
    EXPECT_EQ(Cheats::GetUnlockCode("abcd-efgh-jkmn", true), "9wbv-qyce-7m48");
    // Without a salt there is no code at all.
    Engine::BuildSettings::Set(Cheats::SALT_SETTING, "");
    EXPECT_EQ(Cheats::GetUnlockCode("abcd-efgh-jkmn"), "");
    Engine::BuildSettings::Unset(Cheats::SALT_SETTING);
}

TEST_F(CheatsTest, TheOwnCodeInAnyTypedFormOpensAndThenClosesTheLock) {
    ASSERT_TRUE(BootQuietly());
    const std::string code = Cheats::GetUnlockCode();
    const std::string pretty = Cheats::GetUnlockCode("", true);
    // The cuts below rely on this length: 3 + 5 + 4 digits, and substr(8) would throw on a text
    // shorter than eight.
    ASSERT_EQ(code.size(), 12u);
    std::string upper = pretty;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // Blanks in places where the pretty form has no hyphen: 9wbvqyce7m48 would become "  9wb vqyce
    // 7m48 \n".
    const std::string spaced = "  " + code.substr(0, 3) + " " + code.substr(3, 5) + "  " + code.substr(8) + " \n";
    // The callback below writes here by reference, so the vector is declared before the
    // subscription handle and outlives it.
    std::vector<bool> changes;
    auto listening =
        Corvane::DebugLockProvider::OnLockChanged.Subscribe(nullptr, [&](bool open) { changes.push_back(open); });
    for (const std::string& typed : {code, pretty, upper, spaced}) {
        SCOPED_TRACE(typed);
        ASSERT_TRUE(Cheats::SubmitUnlockCode(typed));
        EXPECT_TRUE(Cheats::unlocked());
        EXPECT_TRUE(Corvane::DebugLockProvider::IsOpen());
        EXPECT_EQ(Stored(), code);  // always the compact form
        // The same code submitted again closes the lock, and the entry is removed instead of being
        // kept with another value.
        ASSERT_TRUE(Cheats::SubmitUnlockCode(typed));
        EXPECT_FALSE(Cheats::unlocked());
        EXPECT_EQ(Stored(), "<none>");
    }
    // Four typed forms, two submissions each: eight notices in strict alternation, so no change is
    // announced twice.
    EXPECT_EQ(changes, (std::vector<bool>{true, false, true, false, true, false, true, false}));
}

TEST_F(CheatsTest, OtherTextsMatchNothingAndChangeNothing) {
    ASSERT_TRUE(BootQuietly());
    const std::string code = Cheats::GetUnlockCode();
    // Crockford's look-alikes are not taken for digits here: o for 0, i and l for 1.
    std::string lookAlike = code;
    for (char& c : lookAlike) c = c == '0' ? 'o' : c == '1' ? 'l' : c;
    std::string other = Cheats::GetUnlockCode("zzzz-zzzz-zzzz");
    for (bool open : {false, true}) {
        // Both starting states are tried because an accepted code toggles: a false match would
        // open a closed lock but close an open one.
        Cheats::SetUnlocked(open);
        // The eleven-digit and thirteen-digit texts show that the whole code must match, not just
        // its beginning.
        for (const std::string& typed : {std::string(), std::string("   "), other, code.substr(0, 11), code + "0",
                                         std::string("0000-0000-0000")}) {
            SCOPED_TRACE(typed);
            EXPECT_FALSE(Cheats::SubmitUnlockCode(typed));
            EXPECT_EQ(Cheats::unlocked(), open);
        }
        // A code with neither 0 nor 1 comes through the replacement unchanged and would rightly be
        // accepted, so the refusal is expected only if the text differs.
        if (lookAlike != code) {
            EXPECT_FALSE(Cheats::SubmitUnlockCode(lookAlike));
        }
        EXPECT_EQ(Cheats::unlocked(), open);
    }
}

TEST_F(CheatsTest, CodesTypedElsewhereReachTheLockThroughItsProvider) {
    ASSERT_TRUE(BootQuietly());
    // The provider applies the same rule as the lock itself: a code belonging to another id is
    // refused, and the player's own code is taken in its hyphenated form.
    EXPECT_FALSE(Corvane::DebugLockProvider::SubmitCode(Cheats::GetUnlockCode("zzzz-zzzz-zzzz")));
    EXPECT_FALSE(Corvane::DebugLockProvider::IsOpen());
    ASSERT_TRUE(Corvane::DebugLockProvider::SubmitCode(Cheats::GetUnlockCode("", true)));
    EXPECT_TRUE(Corvane::DebugLockProvider::IsOpen());
    EXPECT_EQ(Stored(), Cheats::GetUnlockCode());
}

TEST_F(CheatsTest, AnotherIdsCodeMatchedAgainstThatIdTogglesTheCurrentPlayersLock) {
    ASSERT_TRUE(BootQuietly());
    // The second argument only selects the id whose code is expected. What gets stored is still
    // the current player's code, since that is what the getter compares with.
    ASSERT_TRUE(Cheats::SubmitUnlockCode(Cheats::GetUnlockCode("zzzz-zzzz-zzzz"), "zzzz-zzzz-zzzz"));
    EXPECT_TRUE(Cheats::unlocked());
    EXPECT_EQ(Stored(), Cheats::GetUnlockCode());
}

TEST_F(CheatsTest, OnlyTheCompactLowerCaseCodeStoredReadsAsOpen) {
    ASSERT_TRUE(BootQuietly());
    const std::string code = Cheats::GetUnlockCode();
    std::string upper = code;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    struct Case {
        std::string stored;
        bool open;
    };
    for (const Case& c : std::vector<Case>{{code, true},
                                           {Cheats::GetUnlockCode("", true), false},
                                           {upper, upper == code},
                                           {" " + code, false},
                                           {Cheats::GetUnlockCode("zzzz-zzzz-zzzz"), false},
                                           {"", false}}) {
        // Writing the preference directly bypasses the clean-up that typed text gets. The stored
        // text is compared as it is, so forms accepted from the keyboard read as closed here.
        Engine::Preferences::SetString(Cheats::PREFS_KEY, c.stored);
        EXPECT_EQ(Cheats::unlocked(), c.open) << c.stored;
    }
}

TEST_F(CheatsTest, TheSharedFallbackIdNeverOpensTheLock) {
    ASSERT_TRUE(BootQuietly());
    const std::string shared = "0000-0000-0000";
    // Code and id belong together here, just as in the case with the other id above, so the
    // refusal comes from the id and not from a mismatch.
    EXPECT_FALSE(Cheats::SubmitUnlockCode(Cheats::GetUnlockCode(shared), shared));
    EXPECT_FALSE(Cheats::SubmitUnlockCode("2rr2kmyksac0", "000000000000"));
    EXPECT_FALSE(Cheats::unlocked());
    EXPECT_EQ(Stored(), "<none>");
}

TEST_F(CheatsTest, WithoutASaltNothingOpens) {
    ASSERT_TRUE(BootQuietly());
    // Taken while the salt is still there, because no code can be worked out afterwards.
    const std::string code = Cheats::GetUnlockCode();
    Engine::BuildSettings::Set(Cheats::SALT_SETTING, "");
    EXPECT_FALSE(Cheats::SubmitUnlockCode(code));
    Cheats::SetUnlocked(true);
    EXPECT_FALSE(Cheats::unlocked());
    EXPECT_EQ(Stored(), "<none>");
}

TEST_F(CheatsTest, AClockOffsetCountsWhileOpenAndGoesWithTheClose) {
    ASSERT_TRUE(BootQuietly());
    Corvane::OnlineTimeManager& clock = *Corvane::OnlineTimeManager::instance;
    Cheats::SetUnlocked(true);
    EXPECT_EQ(Stored(), Cheats::GetUnlockCode());
    const Engine::DateTime before = clock.utcNow();
    clock.SetOffset(Engine::TimeSpan::FromHours(5));
    // The two readings are taken moments apart. The tolerance of 0.01 hours leaves 36 seconds for
    // the time that passes between them.
    EXPECT_NEAR((clock.utcNow() - before).TotalHours(), 5.0, 0.01);
    EXPECT_TRUE(Engine::Preferences::HasKey(Corvane::OnlineTimeManager::PLAYER_PREFS_KEY));

    Cheats::SetUnlocked(false);
    EXPECT_EQ(Stored(), "<none>");
    // Closing has to clear the offset both in the running clock and in its preference entry; an
    // entry left behind would outlast the close.
    EXPECT_EQ(clock.offset(), Engine::TimeSpan::Zero);
    EXPECT_FALSE(Engine::Preferences::HasKey(Corvane::OnlineTimeManager::PLAYER_PREFS_KEY));
    EXPECT_NEAR((clock.utcNow() - before).TotalHours(), 0.0, 0.01);
}

TEST_F(CheatsTest, TheStateSurvivesAProfileResetAndNoLogLineHoldsTheCode) {
    ASSERT_TRUE(BootQuietly());
    const std::string code = Cheats::GetUnlockCode();
    // The harness fails the test on any log line holding a registered secret (the salt is one already).
    game().harness().RegisterSecret(code);
    // The hyphenated form is registered as well, since a search for the compact one would not find
    // it in a log line.
    game().harness().RegisterSecret(Cheats::GetUnlockCode("", true));
    ASSERT_TRUE(Cheats::SubmitUnlockCode(code));
    Corvane::Profile::instance().Reset();
    Corvane::Profile::instance().Save();
    EXPECT_TRUE(Cheats::unlocked());
    EXPECT_EQ(Corvane::Profile::instance().Serialize(Engine::DateTime::MinValue).dump().find(code), std::string::npos);
}

TEST(CheatsRestart, TheLockSurvivesARestartAndANewDeviceIdReadsClosed) {
    Engine::BuildSettings::Set(Cheats::SALT_SETTING, TEST_SALT);
    TestSupport::TempFolder folder;
    Engine::RuntimeOptions options = TestSupport::GameOptions();
    // The three games below share this folder, which is how preferences and the device id carry
    // over. Each block destroys its game before the next one starts.
    options.dataFolder = folder.path();
    std::string firstCode;
    {
        TestSupport::Game game(options);
        game.harness().RegisterSecret(TEST_SALT);
        ASSERT_TRUE(game.Boot());
        firstCode = Cheats::GetUnlockCode();
        ASSERT_TRUE(Cheats::SubmitUnlockCode(firstCode));
    }
    {
        TestSupport::Game game(options);
        game.harness().RegisterSecret(TEST_SALT);
        ASSERT_TRUE(game.Boot());
        EXPECT_TRUE(Cheats::unlocked());
    }
    // Another device identifier: another player id, and the old entry no longer opens anything.
    {
        // The stream closes at the end of this block, so the new id is on disk before the next
        // game boots and reads it.
        std::ofstream id(std::filesystem::path(folder.path()) / Engine::Application::DEVICE_ID_FILE);
        id << "0123456789abcdef0123456789abcdef";
    }
    {
        TestSupport::Game game(options);
        game.harness().RegisterSecret(TEST_SALT);
        ASSERT_TRUE(game.Boot());
        const std::string newCode = Cheats::GetUnlockCode();
        ASSERT_NE(newCode, firstCode);
        EXPECT_FALSE(Cheats::unlocked());
        // The old entry is not erased, it just no longer matches. The lock therefore counts as
        // closed, and the next submission opens it and overwrites the entry.
        EXPECT_EQ(Stored(), firstCode);
        ASSERT_TRUE(Cheats::SubmitUnlockCode(newCode));
        EXPECT_EQ(Stored(), newCode);
        EXPECT_TRUE(Cheats::unlocked());
    }
    Engine::BuildSettings::Unset(Cheats::SALT_SETTING);
}

}  // namespace
}  // namespace DebugTest

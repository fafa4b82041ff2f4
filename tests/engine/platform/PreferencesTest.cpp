// The preference store: typed values, saving only on Save, atomic files, and a clean slate per runtime.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/platform/FileSystem.h"
#include "engine/platform/Preferences.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

using Engine::Preferences;

namespace {

// Preferences is one static store, which the fixture opens on a fresh temporary folder before each
// test and closes afterwards. Setters change memory only, Save writes the file, and closing and
// opening again drops whatever was not saved, so tests go through Reopen to see what really
// persisted. The fault injector of FileSystem is process-wide too; TearDown clears it even when a
// failed ASSERT ends a test early.
class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override { Preferences::Open(folder.path()); }
    void TearDown() override {
        Preferences::Close();
        Engine::FileSystem::SetFaultInjector({});
    }

    // What the next runtime sees.
    void Reopen() {
        Preferences::Close();
        Preferences::Open(folder.path());
    }

    TestSupport::TempFolder folder;
};

}  // namespace

TEST_F(PreferencesTest, ValuesSurviveSaveAndReopen) {
    Preferences::SetInt("TimeOffset", -5400);
    Preferences::SetInt("max", std::numeric_limits<int>::max());
    Preferences::SetInt("min", std::numeric_limits<int>::min());
    // 0.1 has no exact binary form, so the file must hold enough digits to give back the same
    // float.
    Preferences::SetFloat("volume", 0.1f);
    // GetFloat does not read integers, so the file must keep 2.0 distinct from 2 or this key would
    // come back as the default.
    Preferences::SetFloat("whole", 2.0f);
    // The quotes and the line break must be escaped in JSON, and the two-byte letter must come
    // through unchanged.
    Preferences::SetString("name", "Zo\xC3\xAB \"quoted\"\n");
    ASSERT_TRUE(Preferences::Save());
    Reopen();
    EXPECT_EQ(Preferences::GetInt("TimeOffset"), -5400);
    EXPECT_EQ(Preferences::GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(Preferences::GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);  // exactly the same float
    EXPECT_EQ(Preferences::GetFloat("whole"), 2.0f);
    EXPECT_EQ(Preferences::GetString("name"), "Zo\xC3\xAB \"quoted\"\n");
    EXPECT_TRUE(Preferences::HasKey("whole"));
}

TEST_F(PreferencesTest, AGetOfAnotherTypeOrAMissingKeyGivesTheDefault) {
    Preferences::SetInt("count", 3);
    Preferences::SetFloat("ratio", 1.5f);
    Preferences::SetString("text", "7");
    // Nothing is converted between types: the integer 3 is not read as 3.0, nor the text "7" as a
    // number.
    EXPECT_EQ(Preferences::GetFloat("count", -1.0f), -1.0f);
    EXPECT_EQ(Preferences::GetString("count", "none"), "none");
    EXPECT_EQ(Preferences::GetInt("ratio", -1), -1);
    EXPECT_EQ(Preferences::GetInt("text", -1), -1);
    EXPECT_EQ(Preferences::GetInt("missing", 42), 42);
    EXPECT_FALSE(Preferences::HasKey("missing"));
    Preferences::SetString("count", "now text");  // a key changes type when set again
    EXPECT_EQ(Preferences::GetString("count"), "now text");
    EXPECT_EQ(Preferences::GetInt("count", -1), -1);
}

TEST_F(PreferencesTest, NothingIsWrittenUntilSaveAndUnsavedChangesDieWithTheRuntime) {
    Preferences::SetInt("a", 1);
    // Neither opening the store nor setting a value creates the file.
    EXPECT_FALSE(Engine::FileSystem::Exists(Preferences::filePath()));
    ASSERT_TRUE(Preferences::Save());
    EXPECT_TRUE(Engine::FileSystem::Exists(Preferences::filePath()));

    Preferences::SetInt("a", 2);
    Preferences::SetInt("b", 3);
    // At this point the file holds a = 1, while a = 2 and b = 3 exist only in memory.
    Reopen();
    EXPECT_EQ(Preferences::GetInt("a"), 1);
    EXPECT_FALSE(Preferences::HasKey("b"));
}

TEST_F(PreferencesTest, DeletionsPersistOnSave) {
    Preferences::SetInt("keep", 1);
    Preferences::SetInt("TimeOffset", 90);
    ASSERT_TRUE(Preferences::Save());
    Preferences::DeleteKey("TimeOffset");
    EXPECT_FALSE(Preferences::HasKey("TimeOffset"));
    // A deletion is a change like any other and reaches the file only through Save.
    ASSERT_TRUE(Preferences::Save());
    Reopen();
    EXPECT_FALSE(Preferences::HasKey("TimeOffset"));
    EXPECT_EQ(Preferences::GetInt("keep"), 1);

    Preferences::DeleteAll();
    ASSERT_TRUE(Preferences::Save());
    Reopen();
    EXPECT_FALSE(Preferences::HasKey("keep"));
}

TEST_F(PreferencesTest, AFailedSaveKeepsTheOldFileAndTheChangesForTheNextSave) {
    Preferences::SetInt("level", 4);
    ASSERT_TRUE(Preferences::Save());
    Preferences::SetInt("level", 5);
    // The steps of an atomic save in order. Whichever one fails, the old file must stay as it was,
    // because the new content takes its place only with the rename.
    for (auto op : {Engine::FileSystem::Op::WRITE, Engine::FileSystem::Op::SYNC, Engine::FileSystem::Op::RENAME}) {
        // Returning true makes that one operation fail; the others go through.
        Engine::FileSystem::SetFaultInjector([op](Engine::FileSystem::Op at, const std::string&) { return at == op; });
        TestSupport::LogCapture log;
        EXPECT_FALSE(Preferences::Save()) << Engine::FileSystem::ToString(op);
        EXPECT_TRUE(log.Contains("not saved", Engine::LogLevel::WARNING));
    }
    Engine::FileSystem::SetFaultInjector({});
    {
        // The file on disk still has the old value, whole.
        Preferences::Close();
        Preferences::Open(folder.path());
        EXPECT_EQ(Preferences::GetInt("level"), 4);
        // Set again because closing the store dropped the unsaved 5.
        Preferences::SetInt("level", 5);
    }
    ASSERT_TRUE(Preferences::Save());
    Reopen();
    EXPECT_EQ(Preferences::GetInt("level"), 5);
}

TEST_F(PreferencesTest, ACorruptFileStartsEmptyWithAWarning) {
    ASSERT_TRUE(Engine::FileSystem::WriteAtomic(Preferences::filePath(), std::string_view("{\"a\": 1, broken")));
    Reopen();
    // Made after Reopen and still in time for the warning: the file is read at the first access,
    // here HasKey, and not by Open.
    TestSupport::LogCapture log;
    EXPECT_FALSE(Preferences::HasKey("a"));
    EXPECT_TRUE(log.Contains("not a JSON object", Engine::LogLevel::WARNING));
    // A broken file does not block the store; the next save replaces it.
    Preferences::SetInt("a", 2);
    ASSERT_TRUE(Preferences::Save());
    Reopen();
    EXPECT_EQ(Preferences::GetInt("a"), 2);
}

TEST_F(PreferencesTest, UnstorableValuesAreSkipped) {
    // "big" does not fit a 32-bit int, whose maximum is 2147483647, and lists and booleans are not
    // preference types. Each of the three is skipped with its own warning, and "ok" still loads.
    ASSERT_TRUE(Engine::FileSystem::WriteAtomic(
        Preferences::filePath(), std::string_view(R"({"ok": 1, "big": 99999999999, "list": [1], "flag": true})")));
    Reopen();
    TestSupport::LogCapture log;
    EXPECT_EQ(Preferences::GetInt("ok"), 1);
    EXPECT_FALSE(Preferences::HasKey("big"));
    EXPECT_FALSE(Preferences::HasKey("list"));
    EXPECT_FALSE(Preferences::HasKey("flag"));
    EXPECT_EQ(log.Count(Engine::LogLevel::WARNING), 3);

    // JSON has no way to write NaN, so the set is ignored and no key appears.
    Preferences::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    EXPECT_FALSE(Preferences::HasKey("nan"));
}

TEST(PreferencesClosed, WithoutADataFolderValuesStayInMemoryAndSaveFails) {
    // There is no fixture here, so the store is closed first in case something left it open.
    Preferences::Close();
    Preferences::SetInt("a", 1);
    EXPECT_EQ(Preferences::GetInt("a"), 1);
    TestSupport::LogCapture log;
    EXPECT_FALSE(Preferences::Save());
    EXPECT_TRUE(log.Contains("no data folder", Engine::LogLevel::WARNING));
    // Close empties the values in memory too, even though there was no file behind them.
    Preferences::Close();
    EXPECT_FALSE(Preferences::HasKey("a"));
}

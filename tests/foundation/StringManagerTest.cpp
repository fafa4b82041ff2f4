// The localisation tables: the language index, the start-up language, merged string files, the
// load-time text processing, lookups and formatting, and switching languages.
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/platform/ResourceFiles.h"
#include "foundation/LanguageProvider.h"
#include "foundation/StringManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestRuntime.h"

namespace {

using Corvane::StringManager;

// Drives StringManager with small string files in a temporary resource folder. SetUp writes the
// default files and subscribes to language changes; a test then rewrites what it needs and calls
// Start, which registers the settings, creates the component and runs Init. Files must be written
// before Start, because Init reads them. FakeSettings holds the stored language in memory, so
// tests can preset it and see whether the manager wrote to it. The callback records each announced
// id and the text readable at that moment. The registered settings and the subscription reach
// outside the fixture, so TearDown undoes both.
class FakeSettings final : public Corvane::LanguageProvider {
public:
    std::string stored;
    std::string language() const override { return stored; }
    void SetLanguage(const std::string& id) override { stored = id; }
};

// English comes first and is therefore the default. Its Missing.json is never written, so loading
// English with this index always meets an absent file, and "shared" stands in both A and B to show
// which one wins.
constexpr const char* INDEX = R"({"languages": [
    {"id": "en", "nativeName": "English", "unityName": "English",
     "files": ["JSON/Strings/en/A.json", "JSON/Strings/en/Missing.json", "JSON/Strings/en/B.json"]},
    {"id": "de", "nativeName": "Deutsch", "unityName": "German", "files": ["JSON/Strings/de/A.json"]}
]})";

class StringManagerTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        Engine::ResourceFiles::SetFolder(resources.path());
        Write("JSON/Strings/Strings.json", INDEX);
        Write("JSON/Strings/en/A.json", R"({"hello": "Hello", "shared": "from A", "count": "{0} of {1:D2}"})");
        Write("JSON/Strings/en/B.json", R"({"shared": "from B", "number": 12, "flag": true})");
        Write("JSON/Strings/de/A.json", R"({"hello": "Hallo", "shared": "aus A"})");
        // The callback captures the fixture, so the subscription must not outlive it.
        languageChanged = StringManager::OnLanguageChanged.Subscribe(nullptr, [this](const std::string& id) {
            changes.push_back(id);
            // The pointer is null until a test creates the manager. Reading the text inside the
            // callback shows whether the table was already in place when listeners were told.
            if (strings) seenOnChange = strings->GetString("hello");
        });
    }
    void TearDown() override {
        languageChanged.Reset();
        // The registered pointer leads to a member of this fixture and would dangle once the
        // fixture is destroyed.
        Corvane::LanguageProvider::SetCurrent(nullptr);
        RuntimeTest::TearDown();
    }
    void Write(const std::string& path, const std::string& text) {
        const std::filesystem::path full = resources.Path(path);
        // An output stream does not create folders. Opening the file truncates it, so a test can
        // call Write again to replace a default file.
        std::filesystem::create_directories(full.parent_path());
        std::ofstream(full) << text;
    }
    // Null and "" differ: null registers no settings at all, while "" registers settings in which
    // no language has been chosen.
    StringManager* Start(const char* storedLanguage) {
        if (storedLanguage) {
            settings.stored = storedLanguage;
            Corvane::LanguageProvider::SetCurrent(&settings);
        }
        // Stored in the member before Init runs, because Init announces the first language and the
        // callback looks the text up through this pointer.
        strings = Engine::Node::Create("Strings")->AddComponent<StringManager>();
        strings->Init();
        return strings;
    }

    TestSupport::TempFolder resources;
    FakeSettings settings;
    StringManager* strings = nullptr;
    std::vector<std::string> changes;
    // Stays empty when no change was announced, and also when the announced table has no "hello".
    std::optional<std::string> seenOnChange;
    Engine::Subscription languageChanged;
};

TEST_F(StringManagerTest, TheStartUpLanguageComesFromTheSettings) {
    const struct {
        const char* stored;  // null: no settings registered
        const char* loaded;
        const char* storedAfter;
    } cases[] = {
        {"", "en", "en"},     // nothing chosen yet: the first language, written into the settings
        {"de", "de", "de"},   // the player's choice
        {"xx", "en", "xx"},   // no longer offered: the first language, the setting keeps its id
        {nullptr, "en", ""},  // no settings at all
    };
    for (const auto& c : cases) {
        settings.stored.clear();
        changes.clear();
        // The rows share one fixture, so the settings of the previous row must be unregistered or
        // the null row would still find them.
        Corvane::LanguageProvider::SetCurrent(nullptr);
        Start(c.stored);
        const std::string label = c.stored ? c.stored : "(none)";
        EXPECT_TRUE(strings->initialized()) << label;
        EXPECT_EQ(strings->currentLanguageID(), c.loaded) << label;
        EXPECT_EQ(settings.stored, c.storedAfter) << label;
        // Exactly one announcement per start, also in the first row, where the manager writes its
        // choice into the settings.
        EXPECT_EQ(changes, (std::vector<std::string>{c.loaded})) << label;
        // Removes this manager before the next row creates another, since the first instance that
        // wakes keeps its place.
        Engine::DestroyImmediate(&strings->node());
    }
}

TEST_F(StringManagerTest, ReadsTheIndexInOrder) {
    Start("");
    EXPECT_EQ(strings->languageIDs(), (std::vector<std::string>{"en", "de"}));
    EXPECT_EQ(strings->defaultLanguageID(), "en");
    const StringManager::Language& german = strings->languages().at("de");
    EXPECT_EQ(german.nativeName, "Deutsch");
    // Filled from the index field "unityName".
    EXPECT_EQ(german.engineName, "German");
    EXPECT_EQ(german.paths, (std::vector<std::string>{"JSON/Strings/de/A.json"}));
}

TEST_F(StringManagerTest, LaterFilesOverrideEarlierOnesAndAMissingFileIsSkippedWithAWarning) {
    // Capturing starts before the manager does, as the warning is logged during the load.
    TestSupport::LogCapture log;
    Start("en");
    // B is listed after A, so its text replaces A's, while "hello" exists only in A and survives
    // the merge.
    EXPECT_EQ(strings->GetString("shared"), "from B");
    EXPECT_EQ(strings->GetString("hello"), "Hello");
    EXPECT_EQ(strings->GetString("number"), "12");  // values are taken as their text
    EXPECT_EQ(strings->GetString("flag"), "true");
    // The absent file accounts for the single warning; the number and the boolean in B are
    // accepted without one.
    EXPECT_EQ(log.Count(Engine::LogLevel::WARNING), 1);
    EXPECT_TRUE(log.Contains("Skipped the string file 'JSON/Strings/en/Missing.json', which does not exist",
                             Engine::LogLevel::WARNING));
}

TEST_F(StringManagerTest, AListedFileOutsideTheResourcesIsSkippedWithAWarning) {
    // The resources move one folder down, so that a file beside them is one ".." away: it must not be read.
    Write("Outside.json", R"({"hello": "from outside"})");
    // Seen from the inner folder, "../Outside.json" names a file that really exists and is listed
    // after A. If it were read, "hello" would become "from outside". The last entry tries an
    // absolute path.
    Write("inner/JSON/Strings/Strings.json", R"({"languages": [{"id": "en", "nativeName": "English",
        "files": ["JSON/Strings/en/A.json", "../Outside.json", "/etc/passwd"]}]})");
    Write("inner/JSON/Strings/en/A.json", R"({"hello": "Hello"})");
    // Replaces the folder chosen in SetUp, so the index and files written there are no longer
    // used.
    Engine::ResourceFiles::SetFolder(resources.Path("inner"));
    TestSupport::LogCapture log;
    Start("en");
    EXPECT_EQ(strings->GetString("hello"), "Hello");
    for (const char* path : {"'../Outside.json'", "'/etc/passwd'"})
        EXPECT_TRUE(log.Contains(std::string("Skipped the string file ") + path + ", which lies outside",
                                 Engine::LogLevel::WARNING))
            << path;
}

TEST_F(StringManagerTest, ABrokenFileIsLoggedAndTheOtherFilesStillLoad) {
    // The text ends in the middle of an object, so nothing of this file is usable and "hello" has
    // no other source in English.
    Write("JSON/Strings/en/A.json", "{\"hello\": ");
    TestSupport::LogCapture log;
    Start("en");
    EXPECT_TRUE(strings->initialized());
    EXPECT_EQ(strings->GetString("hello"), std::nullopt);
    EXPECT_EQ(strings->GetString("shared"), "from B");
    EXPECT_TRUE(log.Contains("[StringManager] Failed to load strings from 'JSON/Strings/en/A.json'",
                             Engine::LogLevel::WARNING));
}

TEST_F(StringManagerTest, TextsGetLineBreaksAndNoBreakTagsAtLoad) {
    // A space before "!" or "?" is wrapped in tags together with that mark, so that a line cannot
    // break between them. In "No !!" only the first mark is inside the tags, and "Wow!" has no
    // space and stays as it is.
    const struct {
        const char* json;  // the value as written in the string file
        const char* shown;
    } cases[] = {
        {R"("Go !")", "Go<NOBR> !</NOBR>"},
        {R"("Why ?")", "Why<NOBR> ?</NOBR>"},
        {R"("Wow!")", "Wow!"},
        {R"("No !!")", "No<NOBR> !</NOBR>!"},
        {R"("Ready ? Go !")", "Ready<NOBR> ?</NOBR> Go<NOBR> !</NOBR>"},
        {R"("two\\nlines")", "two\nlines"},  // the two characters backslash and n
        {R"("real\nbreak")", "real\nbreak"},
    };
    // Builds one JSON object with the ids t0 to t6, beginning {"t0": "Go !", "t1": "Why ?". The
    // comma goes before each entry except the first.
    std::string file = "{";
    for (std::size_t i = 0; i < std::size(cases); ++i)
        file += (i ? ", " : "") + std::string("\"t") + std::to_string(i) + "\": " + cases[i].json;
    // Overwrites the default B.json, which the index already lists.
    Write("JSON/Strings/en/B.json", file + "}");
    Start("en");
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(strings->GetString("t" + std::to_string(i)), cases[i].shown) << cases[i].json;
    // Only the tags go; the spaces and marks between them remain.
    EXPECT_EQ(StringManager::StripNoBreakTags("Ready<NOBR> ?</NOBR> Go<NOBR> !</NOBR>"), "Ready ? Go !");
}

TEST_F(StringManagerTest, LookupsGiveNothingBeforeTheStartAndForEmptyOrUnknownIds) {
    // Created without Init, so no table is loaded yet and both kinds of lookup must answer with
    // nothing.
    strings = Engine::Node::Create("Strings")->AddComponent<StringManager>();
    EXPECT_EQ(strings->GetString("hello"), std::nullopt);
    EXPECT_EQ(strings->FormatString("count", {1, 2}), std::nullopt);
    strings->Init();
    EXPECT_EQ(strings->GetString(""), std::nullopt);
    EXPECT_EQ(strings->GetString("nope"), std::nullopt);
    EXPECT_EQ(strings->FormatString("nope", {1}), std::nullopt);
    // The text is "{0} of {1:D2}"; D2 pads 7 to two digits, giving 07.
    EXPECT_EQ(strings->FormatString("count", {3, 7}), "3 of 07");
}

TEST_F(StringManagerTest, ATextThatIsNoValidFormatComesBackUnformattedWithAWarning) {
    // Two ways to fail: "open" never closes its brace, and "many" asks for argument 1 although
    // only argument 0 is passed.
    Write("JSON/Strings/en/B.json", R"({"open": "{0 apples", "many": "{0} and {1}"})");
    Start("en");
    const struct {
        const char* id;
        const char* expected;
    } cases[] = {{"open", "{0 apples"}, {"many", "{0} and {1}"}};
    for (const auto& c : cases) {
        // A fresh capture for each row, so a warning is looked for only among that row's messages.
        TestSupport::LogCapture log;
        EXPECT_EQ(strings->FormatString(c.id, {5}), c.expected) << c.id;
        EXPECT_TRUE(log.Contains(std::string("'") + c.id + "' is not a valid format", Engine::LogLevel::WARNING));
    }
}

TEST_F(StringManagerTest, SwitchingLanguagesReplacesTheTableAndTellsListenersAfterwards) {
    Start("en");
    // Drops the announcement made at start-up, leaving only the one caused by the switch.
    changes.clear();
    EXPECT_TRUE(strings->LoadLanguage("de"));
    EXPECT_EQ(strings->currentLanguageID(), "de");
    EXPECT_EQ(changes, (std::vector<std::string>{"de"}));
    // The text was read inside the callback. It would be "Hello" if listeners were told before the
    // table was replaced.
    EXPECT_EQ(seenOnChange, "Hallo");                       // listeners see the new table
    // "number" exists only in the English B.json, so finding it now would mean that the tables had
    // been merged.
    EXPECT_EQ(strings->GetString("number"), std::nullopt);  // nothing of the old table is left
}

TEST_F(StringManagerTest, AnUnknownLanguageKeepsTheCurrentTable) {
    Start("de");
    changes.clear();
    TestSupport::LogCapture log;
    // A refused language has no side effects: no announcement, and the id and table stay as they
    // were. An empty id is refused in the same way.
    EXPECT_FALSE(strings->LoadLanguage("fr"));
    EXPECT_FALSE(strings->LoadLanguage(""));
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(strings->currentLanguageID(), "de");
    EXPECT_EQ(strings->GetString("hello"), "Hallo");
    EXPECT_TRUE(log.Contains("Unknown language 'fr'", Engine::LogLevel::WARNING));
}

TEST_F(StringManagerTest, ABadIndexLeavesTheManagerUninitialised) {
    // A repeated id spoils the whole index; the first entry is not kept as a partial result.
    const struct {
        const char* what;
        const char* index;  // null: no file
    } cases[] = {
        {"no index", nullptr},
        {"not JSON", "{\"languages\": ["},
        {"no languages array", R"({"langs": []})"},
        {"an empty list", R"({"languages": []})"},
        {"an id listed twice", R"({"languages": [{"id": "en", "files": []}, {"id": "en", "files": []}]})"},
    };
    for (const auto& c : cases) {
        // Does not throw when the file is already gone, which happens in the row after the one
        // without an index.
        std::filesystem::remove(resources.Path("JSON/Strings/Strings.json"));
        if (c.index) Write("JSON/Strings/Strings.json", c.index);
        changes.clear();
        TestSupport::LogCapture log;
        // "en" is a language these files could normally serve, so the failure comes from the index
        // and not from the stored choice.
        Start("en");
        EXPECT_FALSE(strings->initialized()) << c.what;
        EXPECT_EQ(strings->GetString("hello"), std::nullopt) << c.what;
        EXPECT_TRUE(changes.empty()) << c.what;
        EXPECT_TRUE(log.Contains("[StringManager] Failed to load string index from 'JSON/Strings/Strings.json'",
                                 Engine::LogLevel::WARNING))
            << c.what;
        Engine::DestroyImmediate(&strings->node());
        // The component went with its node, and the callback tests this pointer before using it.
        strings = nullptr;
    }
}

TEST_F(StringManagerTest, TheFirstInstanceThatWokeStays) {
    // Adding the component is enough to claim the instance. Init is not called on either one, and
    // the second does not take over.
    auto* first = Engine::Node::Create("First")->AddComponent<StringManager>();
    Engine::Node::Create("Second")->AddComponent<StringManager>();
    EXPECT_EQ(StringManager::instance.get(), first);
}

}  // namespace

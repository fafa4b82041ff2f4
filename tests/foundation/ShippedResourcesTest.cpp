// The shipped configuration and string tables: they parse, layer and read with their types, both
// languages carry the same ids with the same placeholders, and every key or string id that the game's
// sources read by name is present, so the files cannot fall behind the code.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/platform/ResourceFiles.h"
#include "foundation/Config.h"
#include "foundation/JSONUtils.h"
#include "foundation/JsonView.h"
#include "foundation/StringManager.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestRuntime.h"

namespace {

using Corvane::Config;
using Corvane::Json;
using Corvane::JSONUtils;

// Runs Config and StringManager over the shipped files instead of made-up ones, so a failure may
// lie in the data as well as in the code. The configuration test reads each entry back by its type
// and then loads again from a folder without Android overrides. The language test builds both
// tables straight from the files, compares them, and then asks the manager for the same ids. The
// last test lets ScanSource collect the literal names in the game's sources and looks them up in
// the loaded configuration and in each language. The Config instance and the resource folder are
// shared state, so the order of loading and redirecting matters.
class ShippedResourcesTest : public TestSupport::RuntimeTest {};

TEST_F(ShippedResourcesTest, TheConfigurationLoadsAndEveryKeyReadsWithItsType) {
    Config& config = Config::instance();
    ASSERT_TRUE(config.Load());
    ASSERT_TRUE(config.loaded());
    // Guards the loop below, which would pass without checking anything if the load had produced
    // no entries.
    ASSERT_GT(config.rawEntries().size(), 100u);

    // Values as the shipped files give them; the Android file's value wins over the base file's.
    EXPECT_EQ(config.GetValue<std::int32_t>("profile.initialCoins", -1), 250);
    EXPECT_FLOAT_EQ(config.GetValue<float>("game.level.turnDuration", -1.0f), 20.0f);
    EXPECT_EQ(config.GetValue<std::int32_t>("game.level.rounds", -1), 3);
    EXPECT_FALSE(config.GetValue<bool>("game.level.reloadBonusItemsOnNewTurn", true));
    EXPECT_FLOAT_EQ(config.GetValue<float>("ads.interstitials.appResumedThreshold", -1.0f), 240.0f);
    EXPECT_EQ(config.GetValue<std::string>("general.storeUrl"), "https://store.example.com/android/tessavale");
    auto emotes = config.GetArray<std::string>("profile.initialEmotes");
    ASSERT_NE(emotes, nullptr);
    EXPECT_EQ(*emotes, (std::vector<std::string>{"hello", "thumbsUp", "laugh", "wow", "oops", "angry"}));
    // Keys starting with "#" or "//" are notes inside the files, at the top level or nested, and
    // must not become entries.
    for (const char* comment : {"#", "game.#", "game.level.//turnDuration", "profile.//initialEmotes"})
        EXPECT_FALSE(config.ContainsKey(comment)) << comment;

    // Kept apart from the configuration, because the second load further down changes what
    // rawEntries returns.
    std::set<std::string> shippedKeys;
    for (const auto& [key, value] : config.rawEntries()) {
        SCOPED_TRACE(key);
        shippedKeys.insert(key);
        // Nested objects are flattened into dotted keys, so an entry is a leaf or an array. A null
        // would have no type to read it with.
        ASSERT_FALSE(value.is_object() || value.is_null());
        if (value.is_number_integer()) {
            EXPECT_EQ(config.GetValue<std::int32_t>(key, -12345), value.get<std::int32_t>());
        } else if (value.is_number_float()) {
            EXPECT_FLOAT_EQ(config.GetValue<float>(key, -12345.0f), value.get<float>());
        } else if (value.is_boolean()) {
            // The fallback is the opposite of the stored value. With a fixed fallback, entries
            // equal to it would pass even if the read failed.
            EXPECT_EQ(config.GetValue<bool>(key, !value.get<bool>()), value.get<bool>());
        } else if (value.is_string()) {
            EXPECT_EQ(config.GetValue<std::string>(key, "<missing>"), value.get<std::string>());
        } else {
            ASSERT_TRUE(value.is_array());
            // Arrays are read as strings whatever their elements are, and only the length is
            // compared, which shows that no element was dropped.
            auto array = config.GetArray<std::string>(key);
            ASSERT_NE(array, nullptr);
            EXPECT_EQ(array->size(), value.size());
        }
    }

    // The Android file only overrides: the base file alone gives the same keys.
    TestSupport::TempFolder baseOnly;
    // Neither copy_file nor ofstream creates folders, so the tree has to exist first.
    std::filesystem::create_directories(baseOnly.Path("JSON/Config"));
    std::filesystem::copy_file(std::filesystem::path(Engine::ResourceFiles::folder()) / Config::BASE_PATH,
                               baseOnly.Path(Config::BASE_PATH));
    // An empty object overrides nothing. The temporary stream closes at the end of the statement,
    // so the file is complete before the load reads it.
    std::ofstream(baseOnly.Path(Config::ANDROID_PATH)) << "{}";
    // Remembered before the redirect, since the folder has to be put back afterwards.
    const std::string shipped = Engine::ResourceFiles::folder();
    Engine::ResourceFiles::SetFolder(baseOnly.path());
    ASSERT_TRUE(config.Load(false));
    std::set<std::string> baseKeys;
    for (const auto& [key, value] : config.rawEntries()) baseKeys.insert(key);
    // Only the folder goes back. The configuration still holds the base entries, which is why the
    // threshold read at the end is 180 and not the 240 seen earlier.
    Engine::ResourceFiles::SetFolder(shipped);
    for (const std::string& key : shippedKeys)
        EXPECT_TRUE(baseKeys.count(key)) << "the Android file overrides a key the base file lacks: " << key;
    EXPECT_FLOAT_EQ(config.GetValue<float>("ads.interstitials.appResumedThreshold", -1.0f), 180.0f);
}

// The numbered placeholders of a text ("{0}", "{1:D2}"), sorted.
std::vector<std::string> Placeholders(const std::string& text) {
    // Matches an index with an optional width and an optional format, such as "{0}", "{0,-5}" or
    // "{1:D2}". Braces around a word, as in "{name}", do not count.
    static const std::regex placeholder(R"(\{\d+(,-?\d+)?(:[^}]*)?\})");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it)
        found.push_back(it->str());
    // A translation may reorder its placeholders, so "{1} of {0}" equals "{0} of {1}". Repeats and
    // formats still count: "{1}" and "{1:D2}" differ.
    std::sort(found.begin(), found.end());
    return found;
}

TEST_F(ShippedResourcesTest, BothLanguagesLoadWithTheSameIdsAndPlaceholders) {
    auto* strings = Engine::Node::Create("Strings")->AddComponent<Corvane::StringManager>();
    strings->Init();
    ASSERT_TRUE(strings->initialized());
    ASSERT_EQ(strings->languageIDs(), (std::vector<std::string>{"en", "de"}));

    // Each language's table straight from its files, merged in order.
    std::map<std::string, std::map<std::string, std::string>> tables;
    for (const std::string& id : strings->languageIDs()) {
        for (const std::string& path : strings->languages().at(id).paths) {
            const Json file = JSONUtils::LoadResource(path);
            ASSERT_TRUE(file.is_object()) << path;
            for (const auto& [key, value] : file.items()) {
                ASSERT_TRUE(value.is_string()) << path << ": " << key;
                // Plain assignment lets a later file replace an earlier one's text for the same
                // id.
                tables[id][key] = value.get<std::string>();
            }
        }
    }
    const auto& english = tables["en"];
    // This lookup may insert into the map, but the reference to the English table stays valid
    // because std::map never moves its elements.
    const auto& german = tables["de"];
    ASSERT_GT(english.size(), 100u);
    for (const auto& [key, text] : english) {
        // Must stop the test here, because at() on the next line throws for an absent key.
        ASSERT_TRUE(german.count(key)) << "German lacks " << key;
        EXPECT_EQ(Placeholders(german.at(key)), Placeholders(text)) << key;
    }
    // The reverse direction; together with the loop above it proves that both id sets are equal.
    for (const auto& [key, text] : german) EXPECT_TRUE(english.count(key)) << "English lacks " << key;

    // The manager serves every id in both languages.
    for (const char* id : {"en", "de"}) {
        // Lookups see only the language that is loaded, so each one is loaded before its ids are
        // asked for.
        ASSERT_TRUE(strings->LoadLanguage(id));
        for (const auto& [key, text] : tables[id]) EXPECT_NE(strings->GetString(key), std::nullopt) << id << " " << key;
    }
}

// ---- names the code reads ---------------------------------------------------------------------------------

struct ReadNames {
    // Sets, so a name read in many places is checked and reported once.
    std::set<std::string> configKeys;
    std::set<std::string> stringIds;
};

// Literal names passed to the configuration reads and the string lookups. Names with "{" are formatted at
// the call and are left out.
void ScanSource(const std::string& text, ReadNames& names) {
    // Allows one template argument list without nested angle brackets, and white space or line
    // breaks before the quote. From GetValue<float>("a.b" it captures a.b; a name held in a
    // variable is not found.
    static const std::regex configRead(
        R"((?:GetValue|GetArray|GetEnum|ContainsKey|ContainsArray)\s*(?:<[^>()]*>)?\s*\(\s*"([^"]+)\")");
    static const std::regex stringRead(R"((?:GetString|FormatString)\s*\(\s*"([^"]+)\")");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), configRead); it != std::sregex_iterator(); ++it)
        if ((*it)[1].str().find('{') == std::string::npos) names.configKeys.insert((*it)[1].str());
    for (auto it = std::sregex_iterator(text.begin(), text.end(), stringRead); it != std::sregex_iterator(); ++it)
        if ((*it)[1].str().find('{') == std::string::npos) names.stringIds.insert((*it)[1].str());
}

// Checks the scanner by itself, since patterns that matched nothing would let the test after it
// pass with empty sets.
TEST(ShippedResourcesScan, FindsTheNamesAtTheReadingCalls) {
    ReadNames names;
    // Covers a name on the line after its call, one with spaces around it, and one with "{0}" that
    // has to be left out.
    ScanSource(R"(Config::instance().GetValue<float>("game.level.turnDuration", 20.0f);
                  config.GetArray<std::string>(
                      "profile.initialEmotes");
                  Config::instance().GetValue<std::int32_t>("freeBoosterBox.weights.{0}.bronze");
                  strings->FormatString("roundFeedbackFormat", {round});
                  StringManager::instance->GetString( "buttonOk" ).value_or("");)",
               names);
    EXPECT_EQ(names.configKeys, (std::set<std::string>{"game.level.turnDuration", "profile.initialEmotes"}));
    EXPECT_EQ(names.stringIds, (std::set<std::string>{"buttonOk", "roundFeedbackFormat"}));
}

TEST_F(ShippedResourcesTest, EveryNameTheGameReadsIsInTheShippedFiles) {
    const std::filesystem::path root = std::filesystem::path(TESSAVALE_TEST_RESOURCES).parent_path().parent_path();
    ReadNames names;
    for (const char* folder : {"foundation", "profile", "ui", "match", "ai", "hud", "progression", "services",
                               "screens", "tutorials", "debug", "app"}) {
        // The directory iterator throws on a folder that does not exist, so such folders are
        // passed over.
        if (!std::filesystem::exists(root / folder)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            // Names from all files gather in one set, and the shipped files are consulted only
            // after the scan.
            ScanSource(text.str(), names);
        }
    }

    Config& config = Config::instance();
    ASSERT_TRUE(config.Load());
    // Expectations instead of assertions, so one run reports all the absent keys.
    for (const std::string& key : names.configKeys)
        EXPECT_TRUE(config.ContainsKey(key)) << "BaseConfig.json lacks the key " << key;

    auto* strings = Engine::Node::Create("Strings")->AddComponent<Corvane::StringManager>();
    strings->Init();
    for (const std::string& id : strings->languageIDs()) {
        ASSERT_TRUE(strings->LoadLanguage(id));
        for (const std::string& stringId : names.stringIds)
            EXPECT_NE(strings->GetString(stringId), std::nullopt) << id << " lacks the string " << stringId;
    }
}

}  // namespace

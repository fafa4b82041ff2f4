// The configuration store's typed reads, caches and writes, on entries flattened from inline JSON.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/Config.h"
#include "foundation/types/BoosterType.h"
#include "tests/support/TestRuntime.h"

namespace {

using Corvane::Config;
using Corvane::ConfigValue;
using Corvane::Json;

// Records the key of each entry change in order, so tests can check both that a write was
// announced and that a refused one was not.
class ConfigTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        changed = Config::OnEntryChanged.Subscribe(nullptr, [this](const std::string& key) { changes.push_back(key); });
    }
    void TearDown() override {
        // The callback captures this and the event is static, so the subscription has to end
        // before the fixture does.
        changed.Reset();
        RuntimeTest::TearDown();
    }
    Config& config() { return Config::instance(); }
    // A failed ASSERT returns from this helper only; the calling test goes on, with the failure
    // recorded.
    void Entries(const char* json) { ASSERT_TRUE(config().ParseConfigText(json)); }

    std::vector<std::string> changes;
    Engine::Subscription changed;
};

TEST_F(ConfigTest, ConvertsEachLeafKindByTheStoresRules) {
    // Fractions are cut toward zero (2.9 gives 2, -2.9 gives -2) and numeric text may carry spaces
    // and an exponent. As a bool, only "False" in either case, the empty string and the array are
    // false here; the text "letters" and the number 0 are true.
    const struct {
        const char* leaf;
        std::int32_t asInt;
        float asFloat;
        bool asBool;
        const char* asString;
    } cases[] = {
        {R"("12")", 12, 12.0f, true, "12"},
        {R"(" -1.5e1 ")", -15, -15.0f, true, " -1.5e1 "},
        {R"("letters")", 0, 0.0f, true, "letters"},  // text that is no number reads as 0, not the default
        {"2.9", 2, 2.9f, true, "2.9"},
        {"-2.9", -2, -2.9f, true, "-2.9"},
        {"20.0", 20, 20.0f, true, "20"},
        {"0", 0, 0.0f, true, "0"},                   // a number, even 0, is a set bool
        {"1e12", 2147483647, 1e12f, true, "1E+12"},  // beyond the int range: saturated
        {"true", 0, 0.0f, true, "true"},
        {R"("False")", 0, 0.0f, false, "False"},
        {R"(" TRUE ")", 0, 0.0f, true, " TRUE "},
        {R"("")", 0, 0.0f, false, ""},
        {"[1, 2]", 0, 0.0f, false, ""},  // an array reads as nothing through the scalar reads
    };
    for (const auto& c : cases) {
        // Reusing one key works because SetRawEntry drops the typed values cached by the previous
        // case.
        Config::instance().SetRawEntry("k", Json::parse(c.leaf));
        // No case expects -77, so a read that wrongly fell back to the default would show up.
        EXPECT_EQ(config().GetValue<std::int32_t>("k", -77), c.asInt) << c.leaf;
        EXPECT_FLOAT_EQ(config().GetValue<float>("k", -77.0f), c.asFloat) << c.leaf;
        // The default is the opposite of the expected value, so returning it fails the check.
        EXPECT_EQ(config().GetValue<bool>("k", !c.asBool), c.asBool) << c.leaf;
        EXPECT_EQ(config().GetValue<std::string>("k", "<default>"), c.asString) << c.leaf;
    }
}

TEST_F(ConfigTest, MissingKeysAndUnsupportedTypesGiveTheCallersDefault) {
    Entries(R"({"a": 1})");
    EXPECT_EQ(config().GetValue<std::int32_t>("missing", 7), 7);
    EXPECT_EQ(config().GetValue<std::int32_t>("", 7), 7);
    EXPECT_EQ(config().GetValue<std::string>("missing", "x"), "x");
    EXPECT_EQ(config().GetValue("missing", "literal"), "literal");
    // A literal as default selects the string read, so the stored number 1 comes back as text.
    EXPECT_EQ(config().GetValue("a", "literal"), "1");
    EXPECT_EQ(config().GetValue<double>("a", 4.5), 4.5);  // not one of the store's kinds
    EXPECT_FALSE(config().SetValue<double>("a", 1.0));
    EXPECT_EQ(config().GetArray<std::string>("missing"), nullptr);
    // A nested key behaves like any other missing key, so reads before a load are allowed and give
    // the default.
    EXPECT_EQ(config().GetValue<std::int32_t>("game.level.rounds", 3), 3);  // no file was loaded
    EXPECT_FALSE(config().loaded());
    // The refused SetValue<double> above raised no change either.
    EXPECT_TRUE(changes.empty());
}

TEST_F(ConfigTest, VectorsAndColoursDecodeAndAPartThatIsNoNumberGivesTheDefault) {
    Entries(R"({"v2": "1.5,2", "v3": "1,2,3", "rgb": "1,0,0", "rgba": "0,0.5,1,0.25", "bad": "x,1", "short": "1"})");
    const Engine::Vector2 fallback(9, 9);
    EXPECT_EQ(config().GetValue<Engine::Vector2>("v2", fallback), Engine::Vector2(1.5f, 2));
    EXPECT_EQ(config().GetValue<Engine::Vector3>("v3"), Engine::Vector3(1, 2, 3));
    // Three parts are enough for a colour; alpha is then 1.
    EXPECT_EQ(config().GetValue<Engine::Color>("rgb"), Engine::Color(1, 0, 0, 1));
    EXPECT_EQ(config().GetValue<Engine::Color>("rgba"), Engine::Color(0, 0.5f, 1, 0.25f));
    EXPECT_EQ(config().GetValue<Engine::Vector2>("bad", fallback), fallback);
    // The typed ContainsKey asks whether the entry decodes as that type, not whether it exists:
    // "bad" is present but "x,1" is no vector.
    EXPECT_FALSE(config().ContainsKey<Engine::Vector2>("bad"));
    // A wrong number of parts is not treated like a bad number: the result is zero, and the
    // caller's (9, 9) is ignored.
    EXPECT_EQ(config().GetValue<Engine::Vector2>("short", fallback), Engine::Vector2::zero);  // wrong part count
}

TEST_F(ConfigTest, ArraysConvertElementWiseAndTheCachedArrayIsShared) {
    Entries(R"({"emotes": ["hello", "wow"], "mixed": ["1", 2.7, true], "scalar": 5, "vectors": ["1,2", "x,y"]})");
    auto emotes = config().GetArray<std::string>("emotes");
    ASSERT_NE(emotes, nullptr);
    EXPECT_EQ(*emotes, (std::vector<std::string>{"hello", "wow"}));
    // Compares the pointers, not the contents. Since readers share the array, a change made
    // through one would be seen by the others.
    EXPECT_EQ(config().GetArray<std::string>("emotes"), emotes);  // the same object on every read
    // Elements follow the scalar rules: "1" gives 1, 2.7 is cut to 2 and true gives 0.
    EXPECT_EQ(*config().GetArray<std::int32_t>("mixed"), (std::vector<std::int32_t>{1, 2, 0}));
    // A scalar is not wrapped into a one-element array; callers get null and must check for it.
    EXPECT_EQ(config().GetArray<std::int32_t>("scalar"), nullptr);
    EXPECT_EQ(config().GetArray<Engine::Vector2>("vectors"), nullptr);  // one bad element fails the whole
    EXPECT_TRUE(config().ContainsArray<std::string>("emotes"));
    EXPECT_FALSE(config().ContainsArray<std::string>("scalar"));
}

TEST_F(ConfigTest, EnumerationsReadBackFromTheirLowerCamelKeysOnly) {
    using Corvane::BoosterType;
    Entries(
        R"({"camel": "lightningStorm", "snake": "magic_wand", "capitals": "LIGHTNING_STORM", "flat": "magicwand"})");
    // Where a match is expected the default is NONE, and where none is expected it is FAN, so a
    // default can't pass for a match.
    EXPECT_EQ(config().GetEnum("camel", BoosterType::NONE), BoosterType::LIGHTNING_STORM);
    // The lower-case form with an underscore is found too, whereas capitals or a missing word
    // break ("magicwand") give the default.
    EXPECT_EQ(config().GetEnum("snake", BoosterType::NONE), BoosterType::MAGIC_WAND);
    EXPECT_EQ(config().GetEnum("capitals", BoosterType::FAN), BoosterType::FAN);
    EXPECT_EQ(config().GetEnum("flat", BoosterType::FAN), BoosterType::FAN);
    EXPECT_EQ(config().GetEnum("missing", BoosterType::FAN), BoosterType::FAN);
}

TEST_F(ConfigTest, SetValueStoresATypedOverrideWithoutARawEntry) {
    EXPECT_TRUE(config().SetValue<std::int32_t>("debug.only", 5));
    EXPECT_EQ(config().GetValue<std::int32_t>("debug.only", 0), 5);
    // The untyped ContainsKey looks at raw entries only, so a key can be readable as an int and
    // still not be contained.
    EXPECT_FALSE(config().ContainsKey("debug.only"));
    EXPECT_EQ(config().GetValue<float>("debug.only", 1.5f), 1.5f);  // other kinds know nothing of it
    EXPECT_EQ(changes, (std::vector<std::string>{"debug.only"}));
    // An empty key is refused and raises no change, which the unchanged count below confirms.
    EXPECT_FALSE(config().SetValue<std::int32_t>("", 5));
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(ConfigTest, RemoteOverridesWriteTheRawEntryAndTheirOwnTypeOnly) {
    Entries(R"({"turn": 25.0, "rounds": 3, "name": "old"})");

    // An integer after a float read: the float value is dropped, so float readers see the new number.
    EXPECT_FLOAT_EQ(config().GetValue<float>("turn"), 25.0f);
    EXPECT_TRUE(config().Set("turn", std::int64_t{30}));
    EXPECT_EQ(config().rawEntries().at("turn"), Json(30));
    EXPECT_EQ(config().GetValue<std::int32_t>("turn"), 30);
    EXPECT_FLOAT_EQ(config().GetValue<float>("turn"), 30.0f);

    // A double after an int read: int readers keep their cached value.
    EXPECT_EQ(config().GetValue<std::int32_t>("rounds"), 3);
    EXPECT_TRUE(config().Set("rounds", 2.5));
    EXPECT_EQ(config().GetValue<std::int32_t>("rounds"), 3);
    EXPECT_FLOAT_EQ(config().GetValue<float>("rounds"), 2.5f);

    // A string after a bool read of the same key.
    EXPECT_TRUE(config().GetValue<bool>("name"));
    EXPECT_TRUE(config().Set("name", "false"));
    EXPECT_TRUE(config().GetValue<bool>("name"));
    EXPECT_EQ(config().GetValue<std::string>("name"), "false");
    EXPECT_EQ(changes, (std::vector<std::string>{"turn", "rounds", "name"}));  // once per successful Set
}

TEST_F(ConfigTest, RemoteOverridesThatCannotBeStoredChangeNothing) {
    Entries(R"({"count": 4, "list": [1]})");
    // Fills the float cache before the refused writes, so the checks below cover cached values as
    // well as the raw entry.
    EXPECT_FLOAT_EQ(config().GetValue<float>("count"), 4.0f);
    const struct {
        const char* what;
        ConfigValue value;
    } cases[] = {
        {"a key that does not exist", ConfigValue(std::int64_t{1})},
        {"an integer above the 32-bit range", ConfigValue(std::int64_t{3'000'000'000})},
        {"an integer below the 32-bit range", ConfigValue(std::int64_t{-3'000'000'000})},
        {"a large unsigned integer", ConfigValue(std::uint64_t{1} << 40)},
        {"null", ConfigValue()},
        {"a JSON object", ConfigValue(Json::parse(R"({"a": 1})"))},
        {"a JSON array", ConfigValue(Json::parse("[1, 2]"))},
    };
    for (const auto& c : cases) {
        // The case is recognised by its description, so the text here and in the table must stay
        // identical.
        const char* key = std::string(c.what) == "a key that does not exist" ? "absent" : "count";
        EXPECT_FALSE(config().Set(key, c.value)) << c.what;
        // A refused integer is neither cut nor saturated: 3,000,000,000 leaves 4 in place, while a
        // file entry of that size would be read as 2147483647.
        EXPECT_EQ(config().rawEntries().at("count"), Json(4)) << c.what;
        EXPECT_EQ(config().GetValue<std::int32_t>("count"), 4) << c.what;
        EXPECT_FLOAT_EQ(config().GetValue<float>("count"), 4.0f) << c.what;
        EXPECT_FALSE(config().ContainsKey("absent")) << c.what;
    }
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(config().Set("count", std::int64_t{2'147'483'647}));  // the edge of the range is fine
}

TEST_F(ConfigTest, RemoteOverridesOfValueKindsAndArrays) {
    Entries(R"({"tint": "0,0,0,1", "offset": "0,0", "weights": [1, 2], "flags": [true]})");
    EXPECT_TRUE(config().Set("tint", Engine::Color(1, 0.5f, 0, 1)));
    // Value kinds go into the raw entry as comma-separated text, the same form the files use, so
    // they can be decoded again.
    EXPECT_EQ(config().rawEntries().at("tint"), Json("1,0.5,0,1"));
    EXPECT_EQ(config().GetValue<Engine::Color>("tint"), Engine::Color(1, 0.5f, 0, 1));
    EXPECT_TRUE(config().Set("offset", Engine::Vector2(0.25f, -2)));
    EXPECT_EQ(config().rawEntries().at("offset"), Json("0.25,-2"));

    EXPECT_TRUE(config().Set("weights", std::vector<double>{0.5, 0.25}));
    // 0.5 and 0.25 are exact in binary, so the doubles survive the conversion to float and can be
    // compared exactly.
    EXPECT_EQ(*config().GetArray<float>("weights"), (std::vector<float>{0.5f, 0.25f}));
    EXPECT_EQ(config().rawEntries().at("weights"), Json::parse("[1, 2]"));  // arrays leave the raw entry
    EXPECT_TRUE(config().Set("flags", std::vector<bool>{false, true}));
    EXPECT_EQ(*config().GetArray<bool>("flags"), (std::vector<bool>{false, true}));

    // A float's entry keeps the float's own short text.
    Entries(R"({"fill": 1})");
    EXPECT_TRUE(config().Set("fill", 0.1f));
    // Widened to double, 0.1f would print as 0.10000000149011612; the entry must hold the short
    // text instead.
    EXPECT_EQ(config().rawEntries().at("fill").dump(), "0.1");
    EXPECT_EQ(config().GetValue<std::string>("fill"), "0.1");
}

TEST_F(ConfigTest, ValuesFromRemoteJsonKeepTheirKind) {
    Entries(R"({"a": 1, "b": 1, "c": 1})");
    EXPECT_TRUE(config().Set("a", ConfigValue::FromJson(Json::parse("7"))));
    EXPECT_TRUE(config().Set("b", ConfigValue::FromJson(Json::parse("0.75"))));
    EXPECT_TRUE(config().Set("c", ConfigValue::FromJson(Json::parse("\"text\""))));
    // An object has no storable kind, so this call is refused and "c" keeps the "text" from the
    // line before.
    EXPECT_FALSE(config().Set("c", ConfigValue::FromJson(Json::parse("{}"))));
    EXPECT_EQ(config().GetValue<std::int32_t>("a"), 7);
    EXPECT_FLOAT_EQ(config().GetValue<float>("b"), 0.75f);
    EXPECT_EQ(config().GetValue<std::string>("c"), "text");
}

TEST_F(ConfigTest, SetRawEntryDropsEveryTypedOverride) {
    Entries(R"({"a": 1, "b": 2})");
    // Three overrides of two types, one of them without a raw entry, show that the write to "b"
    // below clears more than its own key and type.
    config().SetValue<std::int32_t>("a", 10);
    config().SetValue<std::int32_t>("b", 20);
    config().SetValue<std::string>("elsewhere", "x");
    // Forgets the changes raised by the three SetValue calls, so the final list covers SetRawEntry
    // only.
    changes.clear();
    config().SetRawEntry("b", Json(3));
    // "a" was not written, yet its override 10 is gone and the raw 1 shows again.
    EXPECT_EQ(config().GetValue<std::int32_t>("a"), 1);
    EXPECT_EQ(config().GetValue<std::int32_t>("b"), 3);
    EXPECT_EQ(config().GetValue<std::string>("elsewhere", "gone"), "gone");
    // Unlike Set, this call creates a key that did not exist.
    config().SetRawEntry("brand.new", Json("yes"));
    EXPECT_TRUE(config().ContainsKey("brand.new"));
    EXPECT_EQ(changes, (std::vector<std::string>{"b", "brand.new"}));
}

// Uses no fixture because it builds its own runtimes. The inner scope destroys the first before
// the second is made.
TEST(ConfigRuntime, ANewRuntimeStartsWithAnEmptyUnloadedStore) {
    {
        TestSupport::TestRuntime first;
        // No folder is set here, so the load must succeed on the default resources; it makes the
        // store loaded and non-empty for the checks below.
        ASSERT_TRUE(Config::instance().Load());
        Config::instance().SetValue<std::int32_t>("x", 1);
    }
    TestSupport::TestRuntime second;
    EXPECT_FALSE(Config::instance().loaded());
    EXPECT_TRUE(Config::instance().rawEntries().empty());
    // The override 1 was set in the first runtime; reading the default 0 shows that typed values
    // are cleared along with the raw entries.
    EXPECT_EQ(Config::instance().GetValue<std::int32_t>("x", 0), 0);
}

}  // namespace

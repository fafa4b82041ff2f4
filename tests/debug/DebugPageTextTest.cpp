// What the configuration and remote data pages make of typed text and of remote parameters, and the texts
// the other pages build from names.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "debug/DebugConfigPopupElement.h"
#include "debug/DebugPageText.h"
#include "engine/time/DateTime.h"
#include "foundation/Config.h"
#include "foundation/Json.h"
#include "foundation/types/ProgressGate.h"
#include "tests/support/TestRuntime.h"

namespace {

using Corvane::DebugConfigPopupElement;
using Corvane::DebugPageText;
using Corvane::Json;

// The optional keeps a refusal apart from a stored null: "NuLL" expects a value that is
// Json(nullptr), while "{" expects no value at all.
struct TypedCase {
    const char* typed;
    std::optional<Json> stored;  // none: the text is refused
};

// A word that is no JSON, such as abc or 1,5, falls back to a string, but text that opens an
// object, an array or a quote without closing it is refused rather than kept as a string. Empty
// text and a typed pair of quotes both store the empty string.
TEST(DebugConfigEntry, TypedTextReadsAsTheValueItSpells) {
    const std::vector<TypedCase> cases = {
        {"30", Json(30)},
        {"abc", Json("abc")},
        {"[1,2]", Json::array({1, 2})},
        {"TRUE", Json(true)},
        {"False", Json(false)},
        {"NuLL", Json(nullptr)},
        {"", Json("")},
        {"\"\"", Json("")},
        {"2.5", Json(2.5)},
        {"1,5", Json("1,5")},  // a comma is no decimal point in the invariant culture
        {"{\"a\": 1}", Json::object({{"a", 1}})},
        {"{", std::nullopt},
        {"[1,", std::nullopt},
        {"\"open", std::nullopt},
    };
    for (const TypedCase& c : cases) {
        const std::optional<Json> stored = DebugConfigPopupElement::ParseEnteredText(c.typed);
        // Stops the test on a mismatch, because *c.stored below may only be read when a value is
        // expected.
        ASSERT_EQ(stored.has_value(), c.stored.has_value()) << c.typed;
        if (stored) {
            EXPECT_EQ(*stored, *c.stored) << c.typed;
            EXPECT_EQ(stored->type_name(), c.stored->type_name()) << c.typed;
        }
    }
}

TEST(DebugPageTextTest, ARemoteValueShowsOnOneLine) {
    // A line break counts as one blank and each level of indent as one more: trophies at depth
    // three follows four blanks, the last brace at depth zero follows one. The expected text keeps
    // tiers before name, so the source order of the keys has to survive parsing.
    const Json nested = Json::parse(R"({"tiers": [{"trophies": 10}], "name": "road"})");
    // Indented by four: each line break and its indent collapse to a few blanks, never to a second line.
    EXPECT_EQ(DebugPageText::RemoteValueText(&nested),
              R"({  "tiers": [   {    "trophies": 10   }  ],  "name": "road" })");
    // A string value shows without quotes, its ends are trimmed and each inner break or tab
    // becomes one blank, the pair \r\n included.
    const Json text = "  two\nlines\tand\r\na tab  ";
    EXPECT_EQ(DebugPageText::RemoteValueText(&text), "two lines and a tab");
    const Json number = 12;
    EXPECT_EQ(DebugPageText::RemoteValueText(&number), "12");
    EXPECT_EQ(DebugPageText::RemoteValueText(nullptr), "");
}

TEST(DebugPageTextTest, NamesReadAsTitles) {
    EXPECT_EQ(DebugPageText::EnumTitle(Corvane::ProgressGate::MATCH_START_UI), "Match Start Ui");
    EXPECT_EQ(DebugPageText::EnumTitle("LIGHTNING_STORM"), "Lightning Storm");
    // A capital and a digit each start a new word, so comeBack1 splits into three.
    EXPECT_EQ(DebugPageText::NotificationButtonTitle("comeBack1"), "Send \"Come Back 1\"");
    EXPECT_EQ(DebugPageText::FormatSeconds(Engine::DateTime(2026, 3, 4, 5, 6, 7)), "2026-03-04, 05:06:07");
}

class DebugRemoteKeyTest : public TestSupport::RuntimeTest {};

TEST_F(DebugRemoteKeyTest, OnlyAConfigurationParameterMissingHereIsMarked) {
    ASSERT_TRUE(Corvane::Config::instance().Load());
    ASSERT_TRUE(Corvane::Config::instance().ContainsKey("game.level.turnDuration"));
    struct Case {
        const char* name;
        bool marked;
    };
    // Both spellings, with dots and with underscores, name the same key; rewards and stages lack
    // the config prefix and stay unmarked.
    const std::vector<Case> cases = {
        {"config.game.level.turnDuration", false},
        {"config_game_level_turnDuration", false},
        {"config.game.level.noSuchKey", true},
        {"config_game_level_noSuchKey", true},
        {"rewards", false},
        {"stages", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DebugPageText::RemoteMarker(c.name), c.marked ? DebugPageText::MISSING_MARKER : "") << c.name;
}

TEST_F(DebugRemoteKeyTest, TheNotificationButtonsListTheTableSortedByName) {
    const std::vector<std::string> names = DebugPageText::NotificationNames();
    ASSERT_EQ(names.size(), 29u);
    EXPECT_EQ(names.front(), "bonusFtue2After24h");
    EXPECT_EQ(std::vector<std::string>(names.end() - 4, names.end()),
              (std::vector<std::string>{"freeBoosterBoxReady", "ftueDay1", "ftueDay2", "ftueDay3"}));
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
}

}  // namespace

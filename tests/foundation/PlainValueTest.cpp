// Conversions between JSON nodes and plain values.
#include "foundation/PlainValue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "foundation/JSONUtils.h"

using Corvane::Json;
using Corvane::JSONUtils;
using Corvane::PlainValue;

namespace {

// Exercises the conversions between JSON and PlainValue in both directions. ToObject and
// ToDictionary turn a parsed node into a plain value, GetJSON goes the other way, and lists and
// maps take a detour through their text form. Leaf cases sit in tables whose JSON text is streamed
// on failure to tell one row from another. Parse feeds the tables and dereferences the parse
// result unchecked, so a literal given to it must be valid JSON.
Json Parse(const char* text) {
    return *Corvane::JsonView::Parse(text);
}

}  // namespace

// Whole numbers take the first kind that holds them: 32 bits, then 64 bits, then double.
// 2147483648 is one past the 32-bit maximum and becomes a 64-bit integer, while
// 18446744073709551615 exceeds 64 signed bits and becomes a double.
TEST(PlainValue, ToObjectGivesTheNarrowestKindOfEachLeaf) {
    struct Case {
        const char* json;
        PlainValue expected;
    };
    const Case cases[] = {
        {"null", nullptr},
        {"true", true},
        {"false", false},
        {"3", 3},
        {"-3", -3},
        {"3.0", 3},  // no fractional part: an integer, whatever the writer's notation
        {"-0.0", 0},
        {"2.5", 2.5},
        {"1e2", 100},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        // Whole numbers beyond 32 bits keep their value instead of wrapping.
        {"2147483648", std::int64_t{2147483648}},
        {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
        {"1e10", std::int64_t{10000000000}},
        {"18446744073709551615", 18446744073709551615.0},
        {"1e300", 1e300},
        {"\"text\"", "text"},
        {"\"12\"", "12"},  // a text stays a text
        {"\"\"", ""},
    };
    for (const Case& c : cases) {
        const Json node = Parse(c.json);
        EXPECT_EQ(JSONUtils::ToObject(node), c.expected) << c.json;
    }
    // A view that refers to no node gives the same null as the JSON literal.
    EXPECT_TRUE(JSONUtils::ToObject(Corvane::JsonView()).IsNull());
}

TEST(PlainValue, ToObjectConvertsObjectsAndArraysInDocumentOrder) {
    const Json node = Parse(R"({"z": 1, "a": [1, 2.5, "x", null, {"b": false}], "m": {}})");
    // The keys run z, a, m as in the text; sorting would give a, m, z.
    const PlainValue expected = PlainValue::Map{
        {"z", 1},
        {"a", PlainValue::List{1, 2.5, "x", nullptr, PlainValue::Map{{"b", false}}}},
        {"m", PlainValue::Map{}},
    };
    const PlainValue converted = JSONUtils::ToObject(node);
    EXPECT_EQ(converted, expected);
    // Asserted rather than expected, because the next check dereferences the result of Find.
    ASSERT_NE(converted.Find("a"), nullptr);
    // The null element keeps its place, so the list counts five and not four.
    EXPECT_EQ(converted.Find("a")->Get<PlainValue::List>()->size(), 5u);
    EXPECT_EQ(converted.Find("missing"), nullptr);
}

TEST(PlainValue, ToDictionaryMapsTheMembersOfANode) {
    const Json node = Parse(R"({"count": 2, "name": "pile", "tags": ["a"]})");
    EXPECT_EQ(JSONUtils::ToDictionary(node),
              (PlainValue(PlainValue::Map{{"count", 2}, {"name", "pile"}, {"tags", PlainValue::List{"a"}}})));
    // Only the null node maps to null here, which lets a caller tell it from a node that has no
    // members.
    EXPECT_TRUE(JSONUtils::ToDictionary(Json()).IsNull());
    // A node without members gives an empty map, not null.
    EXPECT_EQ(JSONUtils::ToDictionary(Parse("[1, 2]")), PlainValue(PlainValue::Map{}));
    EXPECT_EQ(JSONUtils::ToDictionary(Parse("7")), PlainValue(PlainValue::Map{}));
}

TEST(PlainValue, GetJSONWritesNumbersBoolsAndTypedArraysAsThemselves) {
    struct Case {
        PlainValue value;
        Json expected;
    };
    const Case cases[] = {
        {nullptr, Json()},
        {true, Json(true)},
        {-7, Json(-7)},
        {std::int64_t{1} << 40, Json(std::int64_t{1} << 40)},
        {0.25f, Json(0.25)},
        {0.1, Json(0.1)},
        {std::vector<bool>{true, false}, Parse("[true, false]")},
        {std::vector<std::int32_t>{1, -2}, Parse("[1, -2]")},
        {std::vector<std::int64_t>{std::int64_t{1} << 40}, Parse("[1099511627776]")},
        {std::vector<float>{0.5f, 2.0f}, Parse("[0.5, 2.0]")},
        {std::vector<double>{}, Json::array()},
        {std::vector<std::string>{"a", "b"}, Parse(R"(["a", "b"])")},
    };
    for (const Case& c : cases) {
        const Json written = JSONUtils::GetJSON(c.value);
        EXPECT_EQ(written, c.expected) << c.value.ToString();
        // Equality alone is too weak, since JSON numbers compare by value across kinds: 2 equals
        // 2.0. For the array rows this only confirms that both sides are arrays.
        EXPECT_EQ(written.type(), c.expected.type()) << c.value.ToString();
    }
    // The float is written exactly as the float it was, widened.
    EXPECT_EQ(JSONUtils::GetJSON(0.1f).get<double>(), static_cast<double>(0.1f));
}

TEST(PlainValue, GetJSONWritesTextsListsAndMapsAsTheirTextForm) {
    EXPECT_EQ(JSONUtils::GetJSON("plain"), Json("plain"));
    // Json built from a text is a string node, not a parsed array, so a single string is expected
    // here. Inside it "a" is quoted, whereas a text on its own stays bare.
    EXPECT_EQ(JSONUtils::GetJSON(PlainValue::List{1, "a", 0.5f, nullptr}), Json(R"([1,"a",0.5,null])"));
    EXPECT_EQ(JSONUtils::GetJSON(PlainValue::Map{{"k", PlainValue::List{true}}, {"q\"", 2.5}}),
              Json(R"({"k":[true],"q\"":2.5})"));
    // The text form of a list is JSON that reads back as the same values.
    const PlainValue list = PlainValue::List{1, "a", PlainValue::Map{{"x", false}}};
    EXPECT_EQ(JSONUtils::ToObject(Parse(list.ToString().c_str())), list);
}

TEST(PlainValue, TextFormOfLeaves) {
    EXPECT_EQ(PlainValue("a b").ToString(), "a b");
    EXPECT_EQ(PlainValue(false).ToString(), "false");
    // A float shows seven significant digits.
    EXPECT_EQ(PlainValue(1.0f / 3.0f).ToString(), "0.3333333");
    EXPECT_EQ(PlainValue(0.1).ToString(), "0.1");
    EXPECT_EQ(PlainValue(std::numeric_limits<std::int64_t>::min()).ToString(), "-9223372036854775808");
    // JSON has no infinity, so null stands in and the list text can still be parsed.
    EXPECT_EQ(PlainValue(std::vector<double>{std::numeric_limits<double>::infinity()}).ToString(), "[null]");
}

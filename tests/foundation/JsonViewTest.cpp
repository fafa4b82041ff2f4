/*
 * Checks that reading through a JsonView never needs a guard: absent members, nulls and values of
 * the wrong kind all come back as a zero, an empty text or an empty range. Text goes through
 * Parse, a view is laid over the resulting Json, and members are reached by key or index from
 * there. Bad text shows up in the result of Parse, not as an exception.
 */
#include "foundation/JsonView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Corvane::Json;
using Corvane::JsonView;

namespace {

// For valid literals only: value() is taken unchecked, so a typo in a test's JSON ends that test
// instead of giving an empty document.
Json Doc(const char* text) {
    return JsonView::Parse(text).value();
}

}  // namespace

TEST(JsonView, AbsentAndNullMembersReadAsEmptyValues) {
    const Json doc = Doc(R"({"nothing": null, "n": 3})");
    const JsonView root(doc);
    for (const char* key : {"nothing", "missing"}) {
        const JsonView member = root[key];
        EXPECT_FALSE(member.exists()) << key;
        EXPECT_EQ(member.AsInt(), 0);
        EXPECT_EQ(member.AsFloat(), 0.0f);
        EXPECT_EQ(member.AsString(), "");
        EXPECT_FALSE(member.AsBool());
        EXPECT_EQ(member.Count(), 0u);
        EXPECT_EQ(member, JsonView());
        EXPECT_FALSE(member["deeper"].exists());
    }
    // The existence test sees a member that holds null.
    EXPECT_TRUE(root.Has("nothing"));
    EXPECT_FALSE(root.Has("missing"));
    EXPECT_TRUE(root.Has("n"));
}

// Fractions are cut toward zero (-2.9 gives -2), and 5000000000 is clamped to the largest int
// while AsInt64 keeps it whole.
TEST(JsonView, ConvertsValuesOfTheWrongKind) {
    const Json doc = Doc(R"({"text12": "12", "text": "abc", "float": 2.9, "negative": -2.9, "big": 5000000000,
                             "yes": " True ", "one": 1, "zero": 0, "bool": true, "list": [1, 2], "obj": {"a": 1}})");
    const JsonView root(doc);
    EXPECT_EQ(root["text12"].AsInt(), 12);
    EXPECT_EQ(root["text"].AsInt(), 0);
    EXPECT_EQ(root["float"].AsInt(), 2);
    EXPECT_EQ(root["negative"].AsInt(), -2);
    EXPECT_EQ(root["big"].AsInt(), 2147483647);
    EXPECT_EQ(root["big"].AsInt64(), 5000000000LL);
    // " True " counts as true despite its blanks and capital.
    EXPECT_TRUE(root["yes"].AsBool());
    EXPECT_TRUE(root["one"].AsBool());
    EXPECT_FALSE(root["zero"].AsBool());
    EXPECT_FALSE(root["text"].AsBool());
    EXPECT_EQ(root["float"].Text(), "2.9");
    EXPECT_EQ(root["big"].Text(), "5000000000");
    EXPECT_EQ(root["bool"].Text(), "true");
    EXPECT_EQ(root["list"].Text(), "");
    EXPECT_EQ(root["obj"].Text(), "");
    EXPECT_EQ(root["list"].AsInt(), 0);
    EXPECT_EQ(root["list"][1].AsInt(), 2);
    EXPECT_FALSE(root["list"][2].exists());
    // A negative index is absent; it does not count from the end.
    EXPECT_FALSE(root["list"][-1].exists());
    EXPECT_FALSE(root["obj"][0].exists());
    EXPECT_FALSE(root["list"]["a"].exists());
}

TEST(JsonView, IteratesInDocumentOrder) {
    const Json doc = Doc(R"({"b": 1, "a": null, "c": [3, null, "x"]})");
    std::vector<std::string> keys;
    for (auto [key, value] : JsonView(doc).Members()) keys.push_back(key + "=" + value.Text());
    EXPECT_EQ(keys, (std::vector<std::string>{"b=1", "a=", "c="}));
    std::vector<bool> present;
    for (JsonView element : JsonView(doc)["c"].Elements()) present.push_back(element.exists());
    EXPECT_EQ(present, (std::vector<bool>{true, false, true}));
    int count = 0;
    // The added 1 makes even a zero-valued element show, so a count of 0 proves neither loop body
    // ran.
    for (JsonView element : JsonView(doc)["b"].Elements()) count += element.AsInt() + 1;
    for (auto member : JsonView()["x"].Members()) count += member.value.AsInt() + 1;
    EXPECT_EQ(count, 0);
}

TEST(JsonView, ParseReportsBadTextWithoutThrowing) {
    std::string error;
    EXPECT_FALSE(JsonView::Parse("{\"a\": ", &error).has_value());
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(JsonView::Parse("").has_value());
    EXPECT_TRUE(JsonView::Parse(" [1] ").has_value());
}

// The one reader of components' fields: what each form reads as, and what a value of the wrong form costs.
#include "engine/core/Fields.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "tests/support/LogCapture.h"

namespace {

using Engine::Fields;
using Json = nlohmann::ordered_json;
using TestSupport::LogCapture;

// Checks how Engine::Fields reads typed values out of a JSON entry into variables that already
// hold a default. A successful read returns true and overwrites the variable. A missing or null
// key returns false without a word, and a value of the wrong form returns false, keeps the default
// and logs a warning with the component's name and the key. The tests pair a Fields object with a
// LogCapture, so that both the values and the warnings, or their absence, are checked.
enum class Axis { X, Y, Z_UP };
// Listed in the order of the enum, since the position in this array is the value: a number such as
// 1 reads as Y. Text is matched loosely, so "z-up" finds Z_UP.
const char* const AXIS_NAMES[] = {"X", "Y", "Z_UP"};

TEST(Fields, EachFormReadsItsValue) {
    const Json entry = Json::parse(R"({
        "flag": true, "count": 7, "wholeFloat": 3.0, "speed": 2.5, "label": "Go",
        "xy": [1, 2], "xyz": [1, 2, 3], "xyzw": [1, 2, 3, 4], "area": [0, 0.5, 100, 50],
        "tint": [1, 0, 0], "html": "#00FF0080", "bytes": [255, 128.4, -3], "bytesHtml": "#FFEB04",
        "points": [[0, 0, 0], [1, 2, 3]], "flatPoints": [0, 0, 0, 1, 2, 3],
        "axisByName": "z-up", "axisByNumber": 1, "nothing": null
    })");
    // The second argument is the component's name, which turns up in the warnings checked in the
    // next test.
    const Fields fields(entry, "Probe");
    // Created before the first read, so the count at the end of the test covers all of the reads.
    LogCapture log;

    bool flag = false;
    int count = 0, whole = 0;
    float speed = 0.0f;
    std::string label;
    EXPECT_TRUE(fields.Read("flag", flag));
    EXPECT_TRUE(fields.Read("count", count));
    EXPECT_TRUE(fields.Read("wholeFloat", whole));
    EXPECT_TRUE(fields.Read("speed", speed));
    EXPECT_TRUE(fields.Read("label", label));
    EXPECT_TRUE(flag);
    EXPECT_EQ(count, 7);
    // A number written as 3.0 is whole and reads as an int, while 2.5 is refused in the next test.
    EXPECT_EQ(whole, 3);
    EXPECT_FLOAT_EQ(speed, 2.5f);
    EXPECT_EQ(label, "Go");

    Engine::Vector2 xy;
    Engine::Vector3 xyz;
    Engine::Vector4 xyzw;
    Engine::Rect area;
    fields.Read("xy", xy);
    fields.Read("xyz", xyz);
    fields.Read("xyzw", xyzw);
    fields.Read("area", area);
    EXPECT_EQ(xy, Engine::Vector2(1, 2));
    EXPECT_EQ(xyz, Engine::Vector3(1, 2, 3));
    EXPECT_EQ(xyzw, Engine::Vector4(1, 2, 3, 4));
    EXPECT_EQ(area, Engine::Rect(0, 0.5f, 100, 50));

    Engine::Color tint, html;
    fields.Read("tint", tint);
    fields.Read("html", html);
    // Three numbers leave alpha at 1.
    EXPECT_EQ(tint, Engine::Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(html.g, 1.0f);
    // The last two hex digits are alpha: 80 is 128 of 255, about 0.502.
    EXPECT_NEAR(html.a, 128.0f / 255.0f, 1e-6f);
    Engine::Color32 bytes, bytesHtml;
    fields.Read("bytes", bytes);
    fields.Read("bytesHtml", bytesHtml);
    EXPECT_EQ(bytes, Engine::Color32(255, 128, 0, 255));  // rounded, clamped, opaque when alpha is left out
    EXPECT_EQ(bytesHtml, Engine::Color32(255, 235, 4, 255));

    std::vector<Engine::Vector3> points, flatPoints;
    fields.Read("points", points);
    fields.Read("flatPoints", flatPoints);
    const std::vector<Engine::Vector3> expected = {{0, 0, 0}, {1, 2, 3}};
    EXPECT_EQ(points, expected);
    // A flat list is cut into groups of three, so six numbers give the same two points as the
    // nested form.
    EXPECT_EQ(flatPoints, expected);

    Axis byName = Axis::X, byNumber = Axis::X;
    EXPECT_TRUE(fields.ReadEnum("axisByName", byName, AXIS_NAMES));
    EXPECT_TRUE(fields.ReadEnum("axisByNumber", byNumber, AXIS_NAMES));
    EXPECT_EQ(byName, Axis::Z_UP);
    EXPECT_EQ(byNumber, Axis::Y);

    // Missing and null keys keep the value, silently.
    int untouched = 42;
    EXPECT_FALSE(fields.Read("missing", untouched));
    EXPECT_FALSE(fields.Read("nothing", untouched));
    EXPECT_FALSE(fields.Has("nothing"));
    EXPECT_EQ(untouched, 42);
    // No warning for the forms read above either, not just for the missing and null keys.
    EXPECT_EQ(log.Count(Engine::LogLevel::WARNING), 0);
}

TEST(Fields, AValueOfTheWrongFormKeepsTheDefaultAndNamesTheComponentAndKey) {
    const Json entry = Json::parse(R"({
        "flag": 1, "count": 2.5, "huge": 4294967296, "speed": "fast", "label": 3, "xyz": [1, 2],
        "tint": "no colour", "bytes": [1, 2], "curve": [[0]], "points": [0, 1], "axis": "W", "axisNumber": 3
    })");
    const Fields fields(entry, "Probe");
    // The read must return false, and kept then looks at the variable to see that its default is
    // still there. The lambdas hold references to locals of the test.
    struct Case {
        const char* key;
        std::function<bool()> read;
        std::function<bool()> kept;
    };
    bool flag = false;
    // The file's 2.5 is not whole, and 4294967296 is 2^32, which does not fit in an int; cut to 32
    // bits it would become 0, so 6 shows that the range was checked.
    int count = 5, huge = 6;
    float speed = 1.0f;
    std::string label = "old";
    Engine::Vector3 xyz(9, 9, 9);
    Engine::Color tint = Engine::Color::white;
    Engine::Color32 bytes(1, 1, 1, 1);
    // Constant at 0.5 over its whole span, so evaluating it anywhere, here at 0.3, tells whether
    // the old curve is still in place.
    Engine::AnimationCurve curve = Engine::AnimationCurve::Constant(0, 1, 0.5f);
    // One point to start with. The file gives two bare numbers, which do not fill a group of
    // three, so the size must stay 1.
    std::vector<Engine::Vector3> points = {{1, 1, 1}};
    // Both start at Y, which neither input could give: "W" is not among the names, and 3 is one
    // past the last position, 2.
    Axis axis = Axis::Y, axisNumber = Axis::Y;
    const Case cases[] = {
        {"flag", [&] { return fields.Read("flag", flag); }, [&] { return !flag; }},
        {"count", [&] { return fields.Read("count", count); }, [&] { return count == 5; }},
        {"huge", [&] { return fields.Read("huge", huge); }, [&] { return huge == 6; }},
        {"speed", [&] { return fields.Read("speed", speed); }, [&] { return speed == 1.0f; }},
        {"label", [&] { return fields.Read("label", label); }, [&] { return label == "old"; }},
        {"xyz", [&] { return fields.Read("xyz", xyz); }, [&] { return xyz == Engine::Vector3(9, 9, 9); }},
        {"tint", [&] { return fields.Read("tint", tint); }, [&] { return tint == Engine::Color::white; }},
        {"bytes", [&] { return fields.Read("bytes", bytes); }, [&] { return bytes == Engine::Color32(1, 1, 1, 1); }},
        {"curve", [&] { return fields.Read("curve", curve); }, [&] { return curve.Evaluate(0.3f) == 0.5f; }},
        {"points", [&] { return fields.Read("points", points); }, [&] { return points.size() == 1; }},
        {"axis", [&] { return fields.ReadEnum("axis", axis, AXIS_NAMES); }, [&] { return axis == Axis::Y; }},
        {"axisNumber", [&] { return fields.ReadEnum("axisNumber", axisNumber, AXIS_NAMES); },
         [&] { return axisNumber == Axis::Y; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // A new capture for each case, so a warning from an earlier key cannot satisfy the check.
        LogCapture log;
        // The read has to come first, because kept examines what it left behind.
        EXPECT_FALSE(c.read());
        EXPECT_TRUE(c.kept());
        EXPECT_TRUE(log.Contains("Probe field '" + std::string(c.key) + "'", Engine::LogLevel::WARNING));
    }
}

// Keys given as bare time and value pairs are joined by straight lines, and a single number reads
// as a curve with that value everywhere.
TEST(Fields, ACurveOfBareKeysMeetsItsNeighboursInStraightLines) {
    const Json entry = Json::parse(R"({"curve": [[0, 0], [1, 2]], "constant": 0.25})");
    const Fields fields(entry, "Probe");
    Engine::AnimationCurve curve, constant;
    ASSERT_TRUE(fields.Read("curve", curve));
    ASSERT_TRUE(fields.Read("constant", constant));
    EXPECT_NEAR(curve.Evaluate(0.5f), 1.0f, 1e-5f);
    // This point tells a line from an eased curve. Halfway, both would give 1, but at a quarter a
    // curve with flat ends would give about 0.31 instead of 0.5.
    EXPECT_NEAR(curve.Evaluate(0.25f), 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(constant.Evaluate(0.7f), 0.25f);
}

// An array has no keys to look up, so the read behaves as for a missing key: false, default kept,
// no warning.
TEST(Fields, AnEntryThatIsNotAnObjectReadsAsEmpty) {
    const Json entry = Json::array({1, 2});
    const Fields fields(entry, "Probe");
    LogCapture log;
    float speed = 3.0f;
    EXPECT_FALSE(fields.Read("speed", speed));
    EXPECT_EQ(speed, 3.0f);
    EXPECT_EQ(log.Count(Engine::LogLevel::WARNING), 0);
}

}  // namespace

// The integer-vector text forms: "x,y" and "x,y,z" of decimal integers.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "foundation/JSONUtils.h"

using Corvane::DataError;
using Corvane::Json;
using Corvane::JSONUtils;
using Engine::Vector2Int;
using Engine::Vector3Int;

TEST(JSONUtilsInt, EncodesDecimalIntegersWithoutSpaces) {
    constexpr int MIN = std::numeric_limits<int>::min();
    EXPECT_EQ(JSONUtils::EncodeVector2Int({12, -3}), Json("12,-3"));
    EXPECT_EQ(JSONUtils::EncodeVector2Int({MIN, 0}), Json("-2147483648,0"));
    // Takes in the largest int; together with the smallest one above, both ends of the range are
    // written in full.
    EXPECT_EQ(JSONUtils::EncodeVector3Int({0, 7, 2147483647}), Json("0,7,2147483647"));
    // What is written reads back.
    for (Vector3Int v : {Vector3Int(MIN, -1, 1), Vector3Int(42, 0, -42)})
        EXPECT_EQ(JSONUtils::DecodeVector3Int(JSONUtils::EncodeVector3Int(v)), v);
}

TEST(JSONUtilsInt, DecodesExactPartCountsAndGivesTheDefaultOtherwise) {
    // No case below contains a 9, so a result of nines can only be the fallback.
    const Vector2Int fallback2(9, 9);
    const Vector3Int fallback3(9, 9, 9);
    struct Case {
        Json node;
        Vector2Int expected2;
        Vector3Int expected3;
    };
    // Each node goes through both decoders. A text with the right number of parts for one has the
    // wrong number for the other, so "1,2" gives a pair from the first and the fallback from the
    // second.
    const Case cases[] = {
        {Json("1,2"), {1, 2}, fallback3},
        {Json(" +1 , -2 "), {1, -2}, fallback3},  // white space around and a sign
        {Json("1,2,3"), fallback2, {1, 2, 3}},
        {Json("-2147483648,2147483647,0"), fallback2, {std::numeric_limits<int>::min(), 2147483647, 0}},
        {Json("1"), fallback2, fallback3},
        {Json("1,2,3,4"), fallback2, fallback3},
        {Json(""), fallback2, fallback3},
        {Json(), fallback2, fallback3},          // JSON null: no node
        {Json::object(), fallback2, fallback3},  // no text at all
        {Json(12), fallback2, fallback3},        // a number is one part
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JSONUtils::DecodeVector2Int(c.node, fallback2), c.expected2) << c.node.dump();
        EXPECT_EQ(JSONUtils::DecodeVector3Int(c.node, fallback3), c.expected3) << c.node.dump();
    }
    // Without a fallback argument the result is the zero vector.
    EXPECT_EQ(JSONUtils::DecodeVector2Int(Json()), Vector2Int::zero);
    EXPECT_EQ(JSONUtils::DecodeVector3Int(Json()), Vector3Int::zero);
}

TEST(JSONUtilsInt, APartThatIsNoIntegerRaisesAnError) {
    // Right part counts, so each text reaches the part parser.
    for (const char* bad : {"a,2", "1.5,2", "1,", ",1", "1e3,2", "0x10,1", "2147483648,0", "-2147483649,0", "1 2,3"}) {
        // Only white space around a part is tolerated, so "1 2" fails. 2147483648 and -2147483649
        // lie one step outside the int range and raise an error instead of wrapping.
        EXPECT_THROW(JSONUtils::DecodeVector2Int(Json(bad)), DataError) << bad;
        // The extra ",0" brings the text to three parts; with two, this decoder would return its
        // default and never parse them.
        EXPECT_THROW(JSONUtils::DecodeVector3Int(Json(std::string(bad) + ",0")), DataError) << bad;
    }
}

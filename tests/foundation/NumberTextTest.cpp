/*
 * Pins down how numbers turn into text and back, independent of locale: a point is the decimal
 * mark and a comma is refused. Parsing reports bad text as an empty optional, while ToInt32 has an
 * answer for every double.
 */
#include "foundation/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using Corvane::NumberText;

TEST(NumberText, FloatTextHasSevenSignificantDigitsAndNoTrailingZeros) {
    struct Case {
        float value;
        const char* text;
    };
    // Plain notation ends where seven digits no longer reach the units: 9999999 stays plain,
    // 10000000 becomes 1E+07, and 12345678 is rounded to 1.234568E+07. On the small side 0.0001 is
    // the last plain case. Negative zero loses its sign.
    const Case cases[] = {
        {1.5f, "1.5"},
        {-2.0f, "-2"},
        {0.3333f, "0.3333"},
        {123.4568f, "123.4568"},
        {1.0f / 3.0f, "0.3333333"},
        {9999999.0f, "9999999"},
        {10000000.0f, "1E+07"},
        {12345678.0f, "1.234568E+07"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {-0.0f, "0"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberText::FloatToText(c.value), c.text) << c.value;
}

TEST(NumberText, ParsesInvariantNumbers) {
    EXPECT_EQ(NumberText::ParseDouble(" 1.5 "), 1.5);
    EXPECT_EQ(NumberText::ParseDouble("-2.5e2"), -250.0);
    EXPECT_EQ(NumberText::ParseDouble("+.5"), 0.5);
    EXPECT_EQ(NumberText::ParseDouble("5."), 5.0);
    // A number too large for a double parses as infinity, yet the word "inf" is refused.
    EXPECT_TRUE(std::isinf(*NumberText::ParseDouble("1e999")));
    EXPECT_TRUE(std::isnan(*NumberText::ParseDouble("nan")));
    for (const char* bad : {"", "-", ".", "1,5", "1e", "e5", "0x10", "1.5f", "inf", "1 2"}) {
        EXPECT_FALSE(NumberText::ParseDouble(bad).has_value()) << bad;
    }
    EXPECT_EQ(NumberText::ParseInt32(" -2147483648"), std::numeric_limits<int>::min());
    // Unlike ToInt32, integer parsing does not clamp: one past the limit is a failure.
    EXPECT_FALSE(NumberText::ParseInt32("2147483648").has_value());
    EXPECT_FALSE(NumberText::ParseInt32("1.0").has_value());
    EXPECT_EQ(NumberText::ParseByte("255"), 255);
    EXPECT_FALSE(NumberText::ParseByte("256").has_value());
    EXPECT_FALSE(NumberText::ParseByte("-1").has_value());
}

// Fractions are cut toward zero, 1e12 is clamped to the largest int, and NaN becomes 0.
TEST(NumberText, SaturatesOutsideNumbers) {
    EXPECT_EQ(NumberText::ToInt32(2.9), 2);
    EXPECT_EQ(NumberText::ToInt32(-2.9), -2);
    EXPECT_EQ(NumberText::ToInt32(1e12), std::numeric_limits<int>::max());
    EXPECT_EQ(NumberText::ToInt32(std::nan("")), 0);
}

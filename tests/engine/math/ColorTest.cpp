/*
 * Checks colours as float channels, as bytes and as hex text, and the conversions between the
 * three. The byte form serves as the exact yardstick, since the parsing checks compare colours
 * after turning them into bytes. The cases concentrate on the edges: ties in rounding, channels
 * outside 0 to 1, and text that must be refused.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>

namespace {

using Engine::Color;
using Engine::Color32;

TEST(Color, ConvertsToBytesByClampingScalingAndRoundingHalvesToEven) {
    EXPECT_EQ(Color32(255, 0, 128, 255), Color(1, 0, 0.5f, 1).ToColor32());  // 127.5 rounds to 128
    EXPECT_EQ(Color32(0, 255, 0, 255), Color(-0.5f, 2, 0, 7).ToColor32());   // out-of-range channels clamp
    const float half = 126.5f / 255.0f;
    // The tie case means something only if the product is exactly 126.5 in float, so the test
    // stops here if it is not.
    ASSERT_EQ(126.5f, half * 255.0f);
    EXPECT_EQ(126, Color(half, 0, 0).ToColor32().r);  // 126.5 rounds to the even 126

    const Color back(Color32(51, 102, 255, 0));
    // A byte is divided by 255: 51 gives 0.2 and 102 gives 0.4.
    EXPECT_TRUE(back == Color(0.2f, 0.4f, 1, 0));
    EXPECT_EQ(Color32(51, 102, 255, 0), back.ToColor32());
    EXPECT_EQ(Color32(100, 150, 0, 255), Color32::Lerp(Color32(50, 100, 0, 255), Color32(150, 200, 0, 255), 0.5f));
}

TEST(Color, InterpolatesAndCombinesChannelWise) {
    EXPECT_TRUE(Color::Lerp(Color::black, Color::white, 0.25f) == Color(0.25f, 0.25f, 0.25f, 1));
    // The factor is clamped, so 4 acts as 1 and gives the end colour.
    EXPECT_TRUE(Color::Lerp(Color::clear, Color::red, 4.0f) == Color::red);
    EXPECT_TRUE(Color::red * Color::gray == Color(0.5f, 0, 0, 1));
    // Scaling by a number affects alpha as well.
    EXPECT_TRUE(Color::white * 0.5f == Color(0.5f, 0.5f, 0.5f, 0.5f));
    // The sum adds the alphas too, giving 2, so alpha is set back to 1 before comparing.
    EXPECT_TRUE((Color::red + Color::blue).WithAlpha(1) == Color::magenta);
    EXPECT_FALSE(Color::red == Color(1, 0, 0, 0.999f));
    EXPECT_TRUE(Color::red.WithAlpha(0).Equals(Color(1, 0, 0, 0)));
}

TEST(Color, ReadsAndWritesHtmlHexForms) {
    // A short form doubles each digit: F becomes FF, 255, and 8 becomes 88, 136. Text without
    // alpha digits gives an alpha of 255.
    const struct {
        const char* text;
        Color32 color;
    } good[] = {{"#F80", {255, 136, 0, 255}},
                {"#f808", {255, 136, 0, 136}},
                {"#336699", {51, 102, 153, 255}},
                {"#33669980", {51, 102, 153, 128}}};
    for (const auto& c : good) {
        Color color;
        ASSERT_TRUE(Color::TryParseHtmlString(c.text, color)) << c.text;
        EXPECT_EQ(c.color, color.ToColor32()) << c.text;
    }
    // These fail for a missing #, a wrong number of digits, or letters that are not hex digits.
    for (const char* bad : {"", "#", "F80", "#12345", "#GG0000", "#1234567890", "red"}) {
        Color color = Color::green;
        EXPECT_FALSE(Color::TryParseHtmlString(bad, color)) << bad;
        EXPECT_TRUE(color.Equals(Color::green)) << bad;  // untouched on failure
    }
    EXPECT_EQ("336699", Color::ToHtmlStringRGB(Color(Color32(51, 102, 153, 7))));
    // Each channel takes two digits, so 7 is written as 07.
    EXPECT_EQ("33669907", Color::ToHtmlStringRGBA(Color(Color32(51, 102, 153, 7))));
}

}  // namespace

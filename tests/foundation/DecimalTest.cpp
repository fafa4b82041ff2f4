/*
 * Pins down the decimal number type: how text becomes a value and is written back, how results are
 * rounded, and where operations fail. Most checks compare ToString(), because equality ignores
 * trailing zeros while the text shows the scale. Rounding goes half to even throughout, and the
 * largest magnitude is 79228162514264337593543950335, which is 2 to the power 96, minus 1.
 */
#include "foundation/Decimal.h"

#include <gtest/gtest.h>

#include <stdexcept>

using Corvane::Decimal;

namespace {

// Reports unparsable text by name and goes on with a default value, so one bad row does not stop
// the remaining rows.
Decimal D(const char* text) {
    auto value = Decimal::Parse(text);
    EXPECT_TRUE(value.has_value()) << text;
    return value.value_or(Decimal());
}

}  // namespace

TEST(Decimal, ParsesInvariantTextAndKeepsItsScale) {
    struct Case {
        const char* text;
        const char* written;
    };
    // Trailing zeros are part of the scale and stay, while leading zeros, commas, a plus sign and
    // outer spaces go. In the long rows 28 decimal places fit: a final 85 keeps the even 8, 75
    // lifts the odd 7 to 8, and 7751 is above half and goes up too.
    const Case cases[] = {
        {"1.50", "1.50"},
        {"  -0.005 ", "-0.005"},
        {"+12", "12"},
        {"1,234.5", "1234.5"},
        {".5", "0.5"},
        {"5.", "5"},
        {"0.000", "0.000"},
        {"-0", "0"},
        {"007.10", "7.10"},
        {"79228162514264337593543950335", "79228162514264337593543950335"},
        // More digits than fit: rounded half to even at the last place that fits.
        {"0.12345678901234567890123456785", "0.1234567890123456789012345678"},
        {"0.12345678901234567890123456775", "0.1234567890123456789012345678"},
        {"0.123456789012345678901234567751", "0.1234567890123456789012345678"},
        {"1.00000000000000000000000000000000000000000000000000000001", "1.0000000000000000000000000000"},
    };
    for (const Case& c : cases) EXPECT_EQ(D(c.text).ToString(), c.written) << c.text;
}

TEST(Decimal, RejectsTextThatIsNoDecimal) {
    // A comma is accepted between digits but not before the first one, exponents are refused, and
    // the long number is one above the largest value.
    for (const char* text :
         {"", " ", "-", "1.2.3", "1e5", "abc", ",5", "1 2", "0x10", "79228162514264337593543950336", "NaN"}) {
        EXPECT_FALSE(Decimal::Parse(text).has_value()) << text;
    }
}

TEST(Decimal, RoundsHalfToEvenAndKeepsShorterScales) {
    struct Case {
        const char* value;
        int places;
        const char* rounded;
    };
    // At four places 0.12345 is a tie and keeps the even 4, 0.12355 is a tie that lifts the odd 5
    // to 6, and 0.123451 is past the tie and goes up. 1.50 is not padded, and a negative value
    // that rounds to zero loses its sign but keeps its four places.
    const Case cases[] = {
        {"0.12345", 4, "0.1234"}, {"0.12355", 4, "0.1236"}, {"1.50", 4, "1.50"},       {"2.5", 0, "2"},
        {"3.5", 0, "4"},          {"-2.5", 0, "-2"},        {"-0.00005", 4, "0.0000"}, {"0.123451", 4, "0.1235"},
    };
    for (const Case& c : cases) EXPECT_EQ(D(c.value).Round(c.places).ToString(), c.rounded) << c.value;
}

TEST(Decimal, ArithmeticIsExactWhereItFitsAndRoundsWhereItDoesNot) {
    // A product's scale is the sum of both scales: 2 and 13 places give the 15 shown here, and
    // 1.50 times 2 gives 3.00.
    EXPECT_EQ((D("4.99") * D("1.0758123497481")).ToString(), "5.368303625243019");
    EXPECT_EQ((D("1.50") * Decimal(2)).ToString(), "3.00");
    EXPECT_EQ((Decimal(1) / Decimal(3)).ToString(), "0.3333333333333333333333333333");
    EXPECT_EQ((Decimal(2) / Decimal(3)).ToString(), "0.6666666666666666666666666667");
    // Five digits before the point leave room for 24 after it, where a third gets 28 places.
    EXPECT_EQ((Decimal(100) / D("0.0071923990547595")).ToString(), "13903.566701269998956093160594");
    EXPECT_EQ((Decimal(1) / Decimal(4)).ToString(), "0.25");
    EXPECT_EQ((D("1.50") / Decimal(1)).ToString(), "1.50");
    EXPECT_EQ((D("0.1") + D("0.25")).ToString(), "0.35");
    EXPECT_EQ((D("0.1") - D("0.25")).ToString(), "-0.15");
    EXPECT_EQ((D("-1.5") * D("-2")).ToString(), "3.0");
    // Failures differ in type: a zero divisor is a domain error, a result above the largest value
    // an overflow error.
    EXPECT_THROW(Decimal(1) / Decimal(0), std::domain_error);
    EXPECT_THROW(D("79228162514264337593543950335") * Decimal(2), std::overflow_error);
    EXPECT_THROW(D("79228162514264337593543950335") + Decimal(1), std::overflow_error);
}

TEST(Decimal, ComparesByValue) {
    EXPECT_EQ(D("1.5"), D("1.50"));
    EXPECT_EQ(D("0"), D("-0.00"));
    EXPECT_LT(D("-2"), D("-1.99"));
    EXPECT_GT(D("0.0000000000000000000000000001"), Decimal(0));
    // These neighbours differ only in the last of 29 digits, which a comparison through double
    // could not tell apart.
    EXPECT_LT(D("79228162514264337593543950334"), D("79228162514264337593543950335"));
}

TEST(Decimal, ConvertsDoublesThroughFifteenSignificantDigits) {
    EXPECT_EQ(Decimal::FromDouble(0.1)->ToString(), "0.1");
    EXPECT_EQ(Decimal::FromDouble(-2.5)->ToString(), "-2.5");
    EXPECT_EQ(Decimal::FromDouble(1e20)->ToString(), "100000000000000000000");
    // Fifteen digits hide the binary noise of a double, so 0.1 reads as 0.1 and a third stops
    // after fifteen threes. 1e30 is beyond the largest value and gives no result.
    EXPECT_EQ(Decimal::FromDouble(1.0 / 3.0)->ToString(), "0.333333333333333");
    EXPECT_FALSE(Decimal::FromDouble(1e30).has_value());
    EXPECT_DOUBLE_EQ(D("4.99").ToDouble(), 4.99);
}

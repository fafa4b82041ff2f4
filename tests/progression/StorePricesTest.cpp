// Prices as the store shows them: the store's text tidied, the ISO fallback for a font that cannot draw
// it, and introductory prices in micros.
#include "progression/StorePrices.h"

#include <gtest/gtest.h>

#include "engine/ui/Font.h"
#include "tests/support/TestRuntime.h"

using Corvane::Decimal;
using Corvane::StorePrices;

namespace {

// Amounts are built from text, so neither 0.99 nor 9223372036854.775807 passes through a binary
// double on its way into a check.
Decimal D(const char* text) {
    return Decimal::Parse(text).value();
}

class StorePricesTest : public TestSupport::RuntimeTest {};

}  // namespace

TEST_F(StorePricesTest, ShowsTheStoresTextOrTheCodeAndAmount) {
    const auto font = Engine::Font::Default();
    ASSERT_TRUE(font);
    // These two checks fix the font's coverage; the withFont rows mean nothing without them.
    ASSERT_TRUE(font->HasCharacters("$4.99"));
    ASSERT_FALSE(font->HasCharacters("\xE0\xB8\xBF")) << "the test needs a font without the baht sign";
    struct Case {
        const char* text;
        const char* iso;
        const char* amount;
        bool withFont;
        bool dropZeroCents;
        const char* shown;
    };
    // The literals with a leading sign are split because a hex escape swallows every hex digit
    // after it: "\xBF4" would be one escape. "$4.00" loses its cents but "4,00 €" keeps them, and
    // a no-break space comes out as a plain one.
    const Case cases[] = {
        {"$4.00", "USD", "4.00", false, true, "$4"},
        {"$4.99", "USD", "4.99", true, true, "$4.99"},
        {"4,00 \xE2\x82\xAC", "EUR", "4.00", false, true, "4,00 \xE2\x82\xAC"},
        {"4,99\xC2\xA0$", "CAD", "4.99", false, true, "4,99 $"},
        {"4,99 \xE2\x82\xAC", "EUR", "4.99", true, true, "4,99 \xE2\x82\xAC"},
        {"\xE0\xB8\xBF"
         "4.99",
         "EUR", "4.99", true, true, "EUR 4.99"},
        {"\xE0\xB8\xBF"
         "5.00",
         "USD", "5.00", true, true, "USD 5"},
        {"\xEF\xBF\xA5"
         "1200",
         "JPY", "1200", true, true, "JPY 1,200"},
        // Introductory prices keep their ".00" in either form.
        {"$4.00", "USD", "4.00", false, false, "$4.00"},
        {"\xEF\xBF\xA5"
         "14900",
         "JPY", "14900", true, false, "JPY 14,900.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A null font leaves the sign unchecked, so the store's text is kept.
        EXPECT_EQ(StorePrices::Display(c.text, c.iso, D(c.amount), c.withFont ? font.get() : nullptr, c.dropZeroCents),
                  c.shown);
    }
}

TEST(StorePricesAmounts, GroupTwoDecimalsAndMicrosDivideExactly) {
    // The exact tie .885 gives .88, so N2 does not round halves up.
    EXPECT_EQ(StorePrices::N2(D("1234567.885")), "1,234,567.88");
    EXPECT_EQ(StorePrices::N2(D("0.5")), "0.50");
    EXPECT_EQ(StorePrices::N2(D("-1200")), "-1,200.00");
    EXPECT_EQ(StorePrices::FromMicros(14'900'000'000), D("14900"));
    EXPECT_EQ(StorePrices::FromMicros(990'000), D("0.99"));
    // The largest 64-bit count has 19 digits, more than a double holds; all six decimals must
    // survive.
    EXPECT_EQ(StorePrices::FromMicros(9'223'372'036'854'775'807), D("9223372036854.775807"));
}

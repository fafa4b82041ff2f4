#include "foundation/TextFormat.h"

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

using Corvane::Decimal;
using Corvane::TextFormat;

TEST(TextFormat, FillsNumberedPlaceholdersWithTheirSpecifiers) {
    EXPECT_EQ(TextFormat::Format("{0}:{1:D2}:{2:D2}", {26, 3, 0}), "26:03:00");
    EXPECT_EQ(TextFormat::Format("{0}:{1:D2}", {5, 7}), "5:07");
    EXPECT_EQ(TextFormat::Format("{1} beats {0}", {"Ana", "Bo"}), "Bo beats Ana");
    EXPECT_EQ(TextFormat::Format("{0:x2}{1:x2}{2:x2}", {255, 10, 0}), "ff0a00");
    EXPECT_EQ(TextFormat::Format("{0:X4} {1:x}", {255, -1}), "00FF ffffffff");
    EXPECT_EQ(TextFormat::Format("{0:D3}", {-5}), "-005");
    EXPECT_EQ(TextFormat::Format("{0:N0} coins", {1234567}), "1,234,567 coins");
    EXPECT_EQ(TextFormat::Format("{0:N}", {1234.5}), "1,234.50");
    EXPECT_EQ(TextFormat::Format("{0:N0}", {2.5}), "3");  // halves away from zero
    EXPECT_EQ(TextFormat::Format("{0:F1}", {-0.04}), "0.0");
    EXPECT_EQ(TextFormat::Format("{0:0.0}", {1.25f}), "1.3");
    EXPECT_EQ(TextFormat::Format("{0:0.0}", {3}), "3.0");
    EXPECT_EQ(TextFormat::Format("{0:00}", {7}), "07");
    EXPECT_EQ(TextFormat::Format("{0:#,##0.##}", {12345.678}), "12,345.68");
    EXPECT_EQ(TextFormat::Format("{0:#.##}", {0.5}), ".5");
    EXPECT_EQ(TextFormat::Format("x{0:0.00}s", {9.999}), "x10.00s");
    EXPECT_EQ(TextFormat::Format("{0:F2}", {Decimal(3)}), "3.00");
    EXPECT_EQ(TextFormat::Format("{0}", {Decimal::Parse("1.50").value()}), "1.50");
    EXPECT_EQ(TextFormat::Format("{0} {1}", {0.1f, 0.1}), "0.1 0.1");
    EXPECT_EQ(TextFormat::Format("{0:D2}", {"text ignores specifiers"}), "text ignores specifiers");
    EXPECT_EQ(TextFormat::Format("{{{0}}} {{}}", {1}), "{1} {}");
    EXPECT_EQ(TextFormat::Format("[{0,4}][{0,-4}]", {12}), "[  12][12  ]");
    EXPECT_EQ(TextFormat::Format("no placeholders", {}), "no placeholders");
}

TEST(TextFormat, ABadFormatIsLoggedAndComesBackUnchanged) {
    TestSupport::LogCapture log;
    for (const char* bad : {"{1}", "{0", "{a}", "}", "{0:D2}", "{0:Q}", "{0:0%}", "{0,}", "{}"}) {
        log.Clear();
        EXPECT_EQ(TextFormat::Format(bad, {1.5}), bad);
        EXPECT_TRUE(log.Contains("not a valid format", Engine::LogLevel::WARNING)) << bad;
        EXPECT_FALSE(TextFormat::TryFormat(bad, {}).has_value()) << bad;
    }
}

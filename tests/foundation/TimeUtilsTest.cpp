// Countdown texts in their three forms, with the shipped English unit texts, and the date helpers.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "foundation/StringManager.h"
#include "foundation/TimeUtils.h"
#include "tests/support/TestRuntime.h"

namespace {

using Corvane::TimeUtils;
using Engine::TimeSpan;

TimeSpan Span(int days, int hours, int minutes, int seconds) {
    return TimeSpan::FromTicks(days * TimeSpan::TicksPerDay + hours * TimeSpan::TicksPerHour +
                               minutes * TimeSpan::TicksPerMinute + seconds * TimeSpan::TicksPerSecond);
}

class TimeUtilsTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        auto* strings = Engine::Node::Create("Strings")->AddComponent<Corvane::StringManager>();
        strings->Init();  // the shipped tables, English first
        ASSERT_TRUE(strings->initialized());
    }
};

TEST_F(TimeUtilsTest, FormatsCountdownsInTheirLongMediumAndShortForms) {
    const struct {
        TimeSpan span;
        const char* medium;
        const char* longForm;
        const char* shortForm;
    } cases[] = {
        {Span(45, 3, 0, 0), "1mo 2w", "1mo 2w 1d", "1083:00:00"},
        {Span(35, 0, 0, 0), "1mo", "1mo 0w 5d", "840:00:00"},
        {Span(37, 0, 0, 0), "1mo 1w", "1mo 1w 0d", "888:00:00"},  // a remainder of exactly one week
        {Span(30, 0, 0, 0), "1mo", "1mo 0w 0d", "720:00:00"},
        {Span(14, 0, 0, 0), "2w", "2w 0d 0h", "336:00:00"},
        {Span(8, 0, 0, 0), "1w 1d", "1w 1d 0h", "192:00:00"},
        {Span(1, 0, 59, 0), "1d", "1d 0h 59m", "24:59:00"},
        {Span(1, 2, 3, 4), "1d 2h", "1d 2h 3m", "26:03:04"},
        {Span(0, 5, 0, 9), "5h", "5h 0m 9s", "5:00:09"},
        {Span(0, 5, 30, 0), "5h 30m", "5h 30m 0s", "5:30:00"},
        {Span(0, 0, 59, 59), "59m 59s", "59m 59s", "59:59"},
        {Span(0, 0, 5, 7), "5m 7s", "5m 7s", "5:07"},
        {Span(0, 0, 0, 59), "59s", "59s", "0:59"},
        {Span(0, 0, 0, 0), "0s", "0s", "0:00"},
        {Span(4, 4, 0, 0) + TimeSpan::FromMilliseconds(999), "4d 4h", "4d 4h 0m", "100:00:00"},
        {Span(0, 0, -3, 0), "0s", "0s", "0:00"},  // a negative span counts as none
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimeUtils::FormatTimeSpanMedium(c.span), c.medium) << c.medium;
        EXPECT_EQ(TimeUtils::FormatTimeSpanLong(c.span), c.longForm) << c.longForm;
        EXPECT_EQ(TimeUtils::FormatTimeSpanShort(c.span), c.shortForm) << c.shortForm;
    }
}

TEST_F(TimeUtilsTest, UnitTextsFollowTheLanguage) {
    auto* strings = Corvane::StringManager::instance.get();
    ASSERT_TRUE(strings->LoadLanguage("de"));
    const std::string days = strings->GetString("timeAbbreviatedDays").value_or("?");
    const std::string hours = strings->GetString("timeAbbreviatedHours").value_or("?");
    EXPECT_EQ(TimeUtils::FormatTimeSpanMedium(Span(3, 4, 0, 0)), "3" + days + " 4" + hours);
}

TEST(TimeUtilsWithoutStrings, WritesMissingUnitTextsAsNothing) {
    TestSupport::TestRuntime runtime;
    EXPECT_EQ(TimeUtils::FormatTimeSpanMedium(Span(3, 4, 0, 0)), "3 4");
    EXPECT_EQ(TimeUtils::FormatTimeSpanShort(Span(0, 1, 2, 3)), "1:02:03");
}

TEST(TimeUtilsDates, ClampsNegativeSpansAndFindsTheNextWeekday) {
    EXPECT_EQ(TimeUtils::ClampTimeSpan(TimeSpan::FromSeconds(-1)), TimeSpan::Zero);
    EXPECT_EQ(TimeUtils::ClampTimeSpan(TimeSpan::FromSeconds(5)), TimeSpan::FromSeconds(5));

    const Engine::DateTime wednesday(2026, 1, 7, 15, 30, 0, 0, Engine::DateTimeKind::UTC);
    ASSERT_EQ(wednesday.DayOfWeek(), Engine::DayOfWeek::WEDNESDAY);
    EXPECT_EQ(TimeUtils::GetNextWeekDay(wednesday, Engine::DayOfWeek::WEDNESDAY), wednesday);
    EXPECT_EQ(TimeUtils::GetNextWeekDay(wednesday, Engine::DayOfWeek::TUESDAY), wednesday.AddDays(6));
    EXPECT_EQ(TimeUtils::GetNextWeekDay(wednesday, Engine::DayOfWeek::SUNDAY), wednesday.AddDays(4));
}

}  // namespace

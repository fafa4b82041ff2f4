// The value editors: how each clamps, steps, rounds and formats what the player types or drags.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "debug/DebugColorControl.h"
#include "debug/DebugDateTimeControl.h"
#include "debug/DebugFloatSliderControl.h"
#include "debug/DebugIntSliderControl.h"
#include "debug/DebugRangeSliderControl.h"
#include "debug/DebugTimeSpanControl.h"
#include "debug/DebugValueControl.h"
#include "engine/time/DeviceClock.h"
#include "tests/debug/RowsFixture.h"

namespace DebugTest {
namespace {

using namespace Corvane;
using Engine::DateTime;
using Engine::TimeSpan;
using TestSupport::UiDriver;

// Puts editor rows on a page, binds each to a local variable through a getter and a setter, and
// works the controls by name or through the row itself. An accepted input is clamped or rounded by
// the row and handed to the setter; the tests then compare the variable with the text, slider or
// image on show. As the binding is by reference, a test can also change the variable directly, and
// the next tap starts from the new value. Cases in a table often build on the result of the one
// before, so their order matters.
class EditorsTest : public RowsFixture {};

TEST_F(EditorsTest, TheNumberFieldClampsTypedAndSteppedValues) {
    int value = 5;
    int ranged = 4;
    ASSERT_TRUE(ShowRows([&](Engine::Transform* parent) {
        // No limits are passed for this row, and the cases below show the ones it then uses: 0 and
        // 999999. The second row passes its own, 1 and 10.
        DebugValueControl::Create(
            parent, "Coins", [&] { return value; }, [&](int v) { value = v; }, true, false);
        DebugValueControl::Create(
            parent, "Level", [&] { return ranged; }, [&](int v) { ranged = v; }, {}, 1, 10, false, true);
    }));
    struct Case {
        const char* typed;
        int committed;
        const char* shown;
    };
    // The last text is larger than a 32-bit int can hold (2147483647), so the setter is not called
    // and the 123 from the case before stays.
    for (const Case& c : std::vector<Case>{
             {"1000000", 999999, "999999"}, {"-5", 0, "0"}, {"123", 123, "123"}, {"99999999999", 123, "99999999999"}}) {
        ASSERT_TRUE(Enter("Coins/InputField", c.typed));
        EXPECT_EQ(value, c.committed) << c.typed;
        EXPECT_EQ(FieldText("Coins/InputField"), c.shown);  // text that is no 32-bit number stays as typed
    }
    // Steps: one tap is one step of its button; held, ten at a time stop at the top.
    ASSERT_TRUE(UiDriver::Tap("Coins/PlusTenButton"));
    // The step starts from the bound 123, not from the unreadable text still in the field: 123 +
    // 10 = 133.
    EXPECT_EQ(value, 133);
    ASSERT_TRUE(UiDriver::Tap("Coins/MinusOneButton"));
    EXPECT_EQ(value, 132);
    // Four steps of ten lead to 999990. The fifth would give 1000000 and is cut to 999999, where
    // further repeats change nothing.
    value = 999950;
    ASSERT_TRUE(UiDriver::Hold("Coins/PlusTenButton", 2.0));
    EXPECT_EQ(value, 999999);
    EXPECT_EQ(FieldText("Coins/InputField"), "999999");
    // A reset without a callback writes 0, kept within the limits 1..10.
    ASSERT_TRUE(UiDriver::Tap("Level/ResetButton"));
    EXPECT_EQ(ranged, 1);
    EXPECT_EQ(FieldText("Level/InputField"), "1");
}

TEST_F(EditorsTest, TheWholeNumberSliderRoundsToItsStepWithinItsLimits) {
    struct Case {
        int min, max, step;
        const char* typed;
        int committed;
        float slider;
    };
    // Steps are counted from zero, not from the lower limit: in 3..11 by 4, a typed 0 is raised to
    // 3, and 3 / 4 rounds to 1, which gives 4. In 1..3 no multiple of 4 fits, so 3 itself is kept.
    // A step of 0 leaves 47 as it is.
    const std::vector<Case> cases = {
        {0, 100, 10, "47", 50, 5}, {0, 100, 10, "45", 40, 4},  // halves go to the even step
        {0, 100, 10, "55", 60, 6}, {0, 100, 10, "250", 100, 10}, {0, 100, 0, "47", 47, 47},
        {0, 100, 1, "47", 47, 47}, {0, 11, 4, "11", 8, 2},  // 12 would pass the limit: the nearest step inside it
        {0, 11, 4, "10", 8, 2},    {3, 11, 4, "0", 4, 1},        {1, 3, 4, "3", 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max) + " step " + std::to_string(c.step) +
                     " typed " + c.typed);
        // The rounding is a static function, so the table can be tried without building a row for
        // every set of limits.
        EXPECT_EQ(DebugIntSliderControl::Commit(std::stoi(c.typed), c.min, c.max, c.step), c.committed);
    }
    int value = 30;
    DebugIntSliderControl* row = nullptr;
    ASSERT_TRUE(ShowRows([&](Engine::Transform* parent) {
        row = DebugIntSliderControl::Create(
            parent, "Stage", [&] { return value; }, [&](int v) { value = v; }, 0, 100, 10, true, true);
    }));
    // The slider moves in steps, not in values: 0..100 by 10 gives positions 0 to 10, and the
    // value 30 sits at position 3.
    EXPECT_EQ(row->slider()->minValue(), 0.0f);
    EXPECT_EQ(row->slider()->maxValue(), 10.0f);  // 11 positions
    EXPECT_EQ(row->slider()->value(), 3.0f);
    ASSERT_TRUE(Enter("Stage/InputField", "47"));
    EXPECT_EQ(value, 50);
    EXPECT_EQ(row->slider()->value(), 5.0f);
    // Moving the slider goes the other way through the row: position 7 times the step of 10 writes
    // 70 to the variable and to the field.
    row->slider()->SetValue(7.0f);
    EXPECT_EQ(value, 70);
    EXPECT_EQ(FieldText("Stage/InputField"), "70");
}

TEST_F(EditorsTest, TheDecimalSliderFormatsByRangeAndReadsOnlyFiniteInvariantNumbers) {
    // The wider the range, the fewer decimals are shown: none for 0..2000, one for 0..500, two for
    // 0..1.
    EXPECT_EQ(DebugFloatSliderControl::FormatFor(0, 2000), "F0");
    EXPECT_EQ(DebugFloatSliderControl::FormatFor(0, 500), "F1");
    EXPECT_EQ(DebugFloatSliderControl::FormatFor(0, 1), "F2");
    float speed = 0.5f;
    // Records each call of the setter. The case before the lone "." already leaves 0, so the
    // variable alone could not tell a skipped write from another 0.
    std::vector<float> written;
    DebugFloatSliderControl* row = nullptr;
    ASSERT_TRUE(ShowRows([&](Engine::Transform* parent) {
        row = DebugFloatSliderControl::Create(
            parent, "Speed", [&] { return speed; },
            [&](float v) {
                written.push_back(v);
                speed = v;
            },
            0.0f, 1.0f, true, true);
    }));
    EXPECT_EQ(FieldText("Speed/InputField"), "0.50");
    struct Case {
        const char* typed;
        float committed;
        const char* shown;
    };
    // Only the text is rounded to two decimals: 0.256 is stored in full and shown as 0.26. Values
    // outside 0..1 are stored as the nearer limit.
    for (const Case& c :
         std::vector<Case>{{"0.256", 0.256f, "0.26"}, {"7", 1.0f, "1.00"}, {"-3", 0.0f, "0.00"}, {".", 0.0f, "."}}) {
        SCOPED_TRACE(c.typed);
        ASSERT_TRUE(Enter("Speed/InputField", c.typed));
        EXPECT_FLOAT_EQ(speed, c.committed);
        EXPECT_EQ(FieldText("Speed/InputField"), c.shown);  // unreadable text stays as typed
    }
    EXPECT_EQ(written.size(), 3u);  // nothing for the lone "."
    // Read the same on every device, and never as a number that is none.
    for (const char* text : {"NaN", "nan", "Infinity", "-Infinity", "1,5", "", "1e99"})
        EXPECT_FALSE(DebugFloatSliderControl::Parse(text).has_value()) << text;
    // Blanks around a number are accepted. Among the texts refused above, 1e99 is well formed but
    // beyond the range of a float, which ends near 3.4e38, and 1,5 fails because only a point
    // separates decimals.
    EXPECT_FLOAT_EQ(*DebugFloatSliderControl::Parse(" 1.5 "), 1.5f);
    row->slider()->SetValue(0.75f);
    EXPECT_FLOAT_EQ(speed, 0.75f);
    EXPECT_EQ(FieldText("Speed/InputField"), "0.75");
}

TEST_F(EditorsTest, TheRangeKeepsEachTypedEndOnItsSideOfTheOther) {
    Engine::Vector2Int range{20, 40};
    ASSERT_TRUE(ShowRows([&](Engine::Transform* parent) {
        DebugRangeSliderControl::Create(
            parent, "Items", [&] { return range; }, [&](Engine::Vector2Int v) { range = v; }, 9, 240, true, true);
    }));
    struct Case {
        const char* field;
        const char* typed;
        Engine::Vector2Int committed;
    };
    // Each case starts from the range the last one left, beginning with 20..40. The typed end
    // gives way and never pushes the other: 50 as the minimum stops at the maximum of 40, and 3 as
    // the maximum stops at the minimum of 9.
    for (const Case& c : std::vector<Case>{{"Items/InputFieldMin", "50", {40, 40}},
                                           {"Items/InputFieldMin", "5", {9, 40}},
                                           {"Items/InputFieldMax", "500", {9, 240}},
                                           {"Items/InputFieldMax", "3", {9, 9}}}) {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed);
        ASSERT_TRUE(Enter(c.field, c.typed));
        EXPECT_EQ(range.x, c.committed.x);
        EXPECT_EQ(range.y, c.committed.y);
    }
}

TEST_F(EditorsTest, TheDateStepsByTheCalendarWithinItsLimitsAndAnUnsetDateOffersSet) {
    DateTime date(2025, 1, 31, 10, 30, 0);
    DebugDateTimeControl* row = nullptr;
    ASSERT_TRUE(ShowRows([&](Engine::Transform* parent) {
        row = DebugDateTimeControl::Create(
            parent, "Sale end", [&] { return date; }, [&](const DateTime& d) { date = d; }, true, true);
    }));
    // No limits are passed to the row, so these are its defaults.
    EXPECT_EQ(row->minValue(), DateTime(2000, 1, 1));
    EXPECT_EQ(row->maxValue(), DateTime(2050, 1, 1));
    // Joins the five fields by casting 0 to 4 to the unit, so it depends on the enum running from
    // year down to minute.
    auto shown = [&] {
        std::string s;
        for (int i = 0; i < 5; ++i)
            s += (i ? " " : "") + row->fieldText(static_cast<DebugDateTimeControl::Unit>(i))->text();
        return s;
    };
    EXPECT_EQ(shown(), "2025 01 31 10 30");
    ASSERT_TRUE(UiDriver::Tap("Sale end/ActiveContainer/MonthIncrementButton"));
    // February 2025 has 28 days, so a month after 31 January is cut to the last day instead of
    // running on into March.
    EXPECT_EQ(date, DateTime(2025, 2, 28, 10, 30, 0));
    EXPECT_EQ(shown(), "2025 02 28 10 30");
    date = DateTime(2049, 12, 31, 23, 0, 0);
    ASSERT_TRUE(UiDriver::Tap("Sale end/ActiveContainer/YearIncrementButton"));
    // One year on would be 31 December 2050, past the limit, so the date becomes the limit itself,
    // time of day included.
    EXPECT_EQ(date, DateTime(2050, 1, 1));
    ASSERT_TRUE(UiDriver::Tap("Sale end/ActiveContainer/MinuteDecrementButton"));
    // Steps carry across units: one minute before midnight on 1 January 2050 falls in the previous
    // year.
    EXPECT_EQ(date, DateTime(2049, 12, 31, 23, 59, 0));

    // Reset without a callback unsets the date: the set button replaces the fields, and steps do nothing.
    ASSERT_TRUE(UiDriver::Tap("Sale end/ResetButton"));
    EXPECT_EQ(date, DateTime::MinValue);
    EXPECT_TRUE(UiDriver::IsShown("Sale end/InactiveContainer"));
    EXPECT_TRUE(UiDriver::IsShown("Sale end/SetButton"));
    EXPECT_FALSE(UiDriver::IsShown("Sale end/ActiveContainer"));
    EXPECT_FALSE(UiDriver::IsShown("Sale end/ResetButton"));
    // Called directly because the step buttons are hidden along with their container and cannot be
    // tapped.
    row->OnStep(DebugDateTimeControl::Unit::DAY, 1);
    EXPECT_EQ(date, DateTime::MinValue);
    const DateTime now = Engine::DeviceClock::Current().LocalNow();
    ASSERT_TRUE(UiDriver::Tap("Sale end/SetButton"));
    // The device clock was read just before the tap and runs on until the button reads it, hence a
    // tolerance of one second instead of equality. The date is set in local time.
    EXPECT_LE(std::abs((date - now).TotalSeconds()), 1.0);
    EXPECT_TRUE(UiDriver::IsShown("Sale end/ActiveContainer"));
    // A device clock past the limit sets the limit.
    EXPECT_EQ(row->Clamp(DateTime(2077, 5, 5)), DateTime(2050, 1, 1));
    EXPECT_EQ(row->Clamp(DateTime(1999, 5, 5)), DateTime(2000, 1, 1));
}

TEST_F(EditorsTest, TheDurationShowsSignedPartsAndStaysWithinAYearEitherWay) {
    TimeSpan span = TimeSpan::FromMinutes(-90);
    DebugTimeSpanControl* row = nullptr;
    ASSERT_TRUE(ShowRows([&](Engine::Transform* parent) {
        row = DebugTimeSpanControl::Create(
            parent, "Offset", [&] { return span; }, [&](const TimeSpan& t) { span = t; }, {}, true, true);
    }));
    auto shown = [&] {
        return row->fieldText(DebugTimeSpanControl::Unit::DAY)->text() + " " +
               row->fieldText(DebugTimeSpanControl::Unit::HOUR)->text() + " " +
               row->fieldText(DebugTimeSpanControl::Unit::MINUTE)->text();
    };
    // Every part is cut toward zero and has its own sign: -90 minutes reads as -1 h -30 m, not as
    // -1 d plus 22 h 30 m.
    EXPECT_EQ(shown(), "0 d -1 h -30 m");
    span = TimeSpan::FromDays(365);
    ASSERT_TRUE(UiDriver::Tap("Offset/Columns/DayIncrementButton"));
    // Already at the upper limit of 365 days, so another day changes nothing.
    EXPECT_EQ(span, TimeSpan::FromDays(365));
    EXPECT_EQ(shown(), "365 d 0 h 0 m");
    ASSERT_TRUE(UiDriver::Tap("Offset/Columns/HourDecrementButton"));
    // The limit does not block the way back: an hour less leaves 364 days and 23 hours.
    EXPECT_EQ(span, TimeSpan::FromDays(365) - TimeSpan::FromHours(1));
    ASSERT_TRUE(UiDriver::Tap("Offset/ResetButton"));
    EXPECT_EQ(span, TimeSpan::Zero);
}

TEST_F(EditorsTest, EachUnitsButtonsStepThatUnitAloneByOneEitherWay) {
    // Chosen in the middle of every unit, so that a step of one either way never carries into a
    // neighbouring field.
    const DateTime start(2025, 3, 15, 10, 30, 0);
    DateTime date = start;
    TimeSpan span;
    ASSERT_TRUE(ShowRows([&](Engine::Transform* parent) {
        DebugDateTimeControl::Create(
            parent, "Sale end", [&] { return date; }, [&](const DateTime& d) { date = d; }, true, false);
        DebugTimeSpanControl::Create(
            parent, "Offset", [&] { return span; }, [&](const TimeSpan& t) { span = t; }, {}, false, true);
    }));
    struct DateCase {
        const char* button;
        DateTime stepped;
    };
    for (const DateCase& c : std::vector<DateCase>{{"YearIncrementButton", DateTime(2026, 3, 15, 10, 30, 0)},
                                                   {"YearDecrementButton", DateTime(2024, 3, 15, 10, 30, 0)},
                                                   {"MonthIncrementButton", DateTime(2025, 4, 15, 10, 30, 0)},
                                                   {"MonthDecrementButton", DateTime(2025, 2, 15, 10, 30, 0)},
                                                   {"DayIncrementButton", DateTime(2025, 3, 16, 10, 30, 0)},
                                                   {"DayDecrementButton", DateTime(2025, 3, 14, 10, 30, 0)},
                                                   {"HourIncrementButton", DateTime(2025, 3, 15, 11, 30, 0)},
                                                   {"HourDecrementButton", DateTime(2025, 3, 15, 9, 30, 0)},
                                                   {"MinuteIncrementButton", DateTime(2025, 3, 15, 10, 31, 0)},
                                                   {"MinuteDecrementButton", DateTime(2025, 3, 15, 10, 29, 0)}}) {
        SCOPED_TRACE(c.button);
        // Put back before every tap, so each expected date is a single step from the start and not
        // the sum of earlier ones.
        date = start;
        ASSERT_TRUE(UiDriver::Tap(std::string("Sale end/ActiveContainer/") + c.button));
        EXPECT_EQ(date, c.stepped);
    }
    struct SpanCase {
        const char* button;
        TimeSpan stepped;
        const char* shown;
    };
    for (const SpanCase& c :
         std::vector<SpanCase>{{"DayIncrementButton", TimeSpan::FromDays(1), "1 d 0 h 0 m"},
                               {"DayDecrementButton", TimeSpan::FromDays(-1), "-1 d 0 h 0 m"},
                               {"HourIncrementButton", TimeSpan::FromHours(1), "0 d 1 h 0 m"},
                               {"HourDecrementButton", TimeSpan::FromHours(-1), "0 d -1 h 0 m"},
                               {"MinuteIncrementButton", TimeSpan::FromMinutes(1), "0 d 0 h 1 m"},
                               {"MinuteDecrementButton", TimeSpan::FromMinutes(-1), "0 d 0 h -1 m"}}) {
        SCOPED_TRACE(c.button);
        // Starting from zero makes a decrement show its minus sign on the stepped part alone,
        // while the other two stay 0.
        span = TimeSpan::Zero;
        ASSERT_TRUE(UiDriver::Tap(std::string("Offset/Columns/") + c.button));
        EXPECT_EQ(span, c.stepped);
        EXPECT_EQ(FieldText("Offset/Columns/DayText") + " " + FieldText("Offset/Columns/HourText") + " " +
                      FieldText("Offset/Columns/MinuteText"),
                  c.shown);
    }
}

TEST_F(EditorsTest, TheColourTakesItsChannelsFromSlidersAndFieldsAndIsOpaque) {
    Engine::Color32 color{10, 20, 30, 128};
    DebugColorControl* row = nullptr;
    ASSERT_TRUE(ShowRows([&](Engine::Transform* parent) {
        row = DebugColorControl::Create(
            parent, "Tint", [&] { return color; }, [&](const Engine::Color32& c) { color = c; }, true, true);
    }));
    using C = DebugColorControl::Channel;
    EXPECT_EQ(row->slider(C::RED)->value(), 10.0f);
    EXPECT_EQ(row->slider(C::GREEN)->value(), 20.0f);
    EXPECT_EQ(row->slider(C::BLUE)->value(), 30.0f);
    // Until the first edit the sample shows the bound colour as it is, with its alpha of 128.
    EXPECT_EQ(row->colorImage()->color().ToColor32(), (Engine::Color32{10, 20, 30, 128}));
    struct Case {
        const char* field;
        const char* typed;
        Engine::Color32 color;
    };
    // The edits add up: each case changes one channel and keeps the others from before. 300 is cut
    // to 255 and -5 to 0, and the first edit already raises alpha from 128 to 255, where it stays.
    for (const Case& c : std::vector<Case>{{"Tint/RedInputField", "300", {255, 20, 30, 255}},
                                           {"Tint/GreenInputField", "-5", {255, 0, 30, 255}},
                                           {"Tint/BlueInputField", "77", {255, 0, 77, 255}}}) {
        SCOPED_TRACE(c.typed);
        ASSERT_TRUE(Enter(c.field, c.typed));
        EXPECT_EQ(color, c.color);
        EXPECT_EQ(row->colorImage()->color().ToColor32(), c.color);
    }
    // Changed behind the row's back, so the page is refreshed before the sliders and fields are
    // compared with the new colour.
    color = {1, 2, 3, 255};
    page().Refresh();
    EXPECT_EQ(row->slider(C::RED)->value(), 1.0f);
    EXPECT_EQ(row->slider(C::GREEN)->value(), 2.0f);
    EXPECT_EQ(row->slider(C::BLUE)->value(), 3.0f);
    EXPECT_EQ(FieldText("Tint/GreenInputField"), "2");
}

}  // namespace
}  // namespace DebugTest

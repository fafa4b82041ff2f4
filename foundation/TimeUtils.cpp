/*
 * Turns time spans into short countdown texts and finds the next date on a given weekday. The
 * three formatters first call Split, which clamps the span and breaks it into counts, and then
 * choose a branch by the largest unit that is not zero. The medium and long forms pass number and
 * unit pairs to Join, which asks the StringManager for each unit's text; the clock form goes
 * through TextFormat instead. Nothing is cached, so a later call uses the language loaded by then.
 */
#include "foundation/TimeUtils.h"

#include <string_view>
#include <vector>

#include "foundation/StringManager.h"
#include "foundation/TextFormat.h"

namespace Corvane {

namespace {

// The values index the id table in UnitText, so both must keep the same order.
enum class Unit { MONTHS, WEEKS, DAYS, HOURS, MINUTES, SECONDS };

std::string UnitText(Unit unit) {
    static constexpr const char* IDS[] = {"timeAbbreviatedMonths", "timeAbbreviatedWeeks",   "timeAbbreviatedDays",
                                          "timeAbbreviatedHours",  "timeAbbreviatedMinutes", "timeAbbreviatedSeconds"};
    StringManager* strings = StringManager::instance.get();
    // Without a StringManager the numbers stand alone, such as "3 4".
    if (!strings) return {};
    // A unit text the tables lack is written as nothing.
    return strings->GetString(IDS[static_cast<int>(unit)]).value_or("");
}

struct Part {
    long long count;
    Unit unit;
};

// Each unit as its number followed at once by its text, the units separated by one space.
std::string Join(std::initializer_list<Part> parts) {
    std::string text;
    for (const Part& part : parts) {
        if (!text.empty()) text += ' ';
        text += std::to_string(part.count) + UnitText(part.unit);
    }
    return text;
}

// The totals cover the whole span, the other fields only the remainder: 26 h 3 min has totalDays
// 1, totalHours 26, hours 2 and minutes 3.
struct Fields {
    long long totalDays;  // truncated
    long long totalHours;
    long long hours;  // within the day
    long long minutes;
    long long seconds;
};

Fields Split(Engine::TimeSpan span) {
    // Clamping first means no count is negative, which the divisions and remainders in the
    // formatters rely on.
    span = TimeUtils::ClampTimeSpan(span);
    return Fields{static_cast<long long>(span.Days()),
                  static_cast<long long>(span.Ticks() / Engine::TimeSpan::TicksPerHour),
                  static_cast<long long>(span.Hours()), static_cast<long long>(span.Minutes()),
                  static_cast<long long>(span.Seconds())};
}

}  // namespace

Engine::TimeSpan TimeUtils::ClampTimeSpan(Engine::TimeSpan t) {
    return t < Engine::TimeSpan::Zero ? Engine::TimeSpan::Zero : t;
}

std::string TimeUtils::FormatTimeSpanMedium(Engine::TimeSpan span) {
    const Fields f = Split(span);
    // Days beyond the last full month; below 30 days this equals totalDays, so the week branch can
    // use it too.
    const long long rest = f.totalDays % 30;
    if (f.totalDays >= 30) {
        const long long months = f.totalDays / 30;
        // 44 days leave a rest of 14 and give 1 month 2 weeks. With 36 days the rest of 6 is no
        // full week and is dropped.
        return rest < 7 ? Join({{months, Unit::MONTHS}}) : Join({{months, Unit::MONTHS}, {rest / 7, Unit::WEEKS}});
    }
    if (f.totalDays >= 7) {
        return rest % 7 == 0 ? Join({{rest / 7, Unit::WEEKS}})
                             : Join({{rest / 7, Unit::WEEKS}, {rest % 7, Unit::DAYS}});
    }
    if (f.totalDays >= 1) {
        return f.hours == 0 ? Join({{f.totalDays, Unit::DAYS}})
                            : Join({{f.totalDays, Unit::DAYS}, {f.hours, Unit::HOURS}});
    }
    if (f.totalHours >= 1) {
        // No full day is left in this branch, so hours equals totalHours.
        return f.minutes == 0 ? Join({{f.hours, Unit::HOURS}})
                              : Join({{f.hours, Unit::HOURS}, {f.minutes, Unit::MINUTES}});
    }
    // A zero or negative span ends here as 0 seconds, so the text is never empty.
    return f.minutes == 0 ? Join({{f.seconds, Unit::SECONDS}})
                          : Join({{f.minutes, Unit::MINUTES}, {f.seconds, Unit::SECONDS}});
}

std::string TimeUtils::FormatTimeSpanLong(Engine::TimeSpan span) {
    const Fields f = Split(span);
    const long long rest = f.totalDays % 30;
    if (f.totalDays >= 30)
        return Join({{f.totalDays / 30, Unit::MONTHS}, {rest / 7, Unit::WEEKS}, {rest % 7, Unit::DAYS}});
    if (f.totalDays >= 7) return Join({{rest / 7, Unit::WEEKS}, {rest % 7, Unit::DAYS}, {f.hours, Unit::HOURS}});
    if (f.totalDays >= 1) return Join({{f.totalDays, Unit::DAYS}, {f.hours, Unit::HOURS}, {f.minutes, Unit::MINUTES}});
    if (f.totalHours >= 1)
        return Join({{f.hours, Unit::HOURS}, {f.minutes, Unit::MINUTES}, {f.seconds, Unit::SECONDS}});
    if (f.minutes > 0) return Join({{f.minutes, Unit::MINUTES}, {f.seconds, Unit::SECONDS}});
    return Join({{f.seconds, Unit::SECONDS}});
}

std::string TimeUtils::FormatTimeSpanShort(Engine::TimeSpan span) {
    const Fields f = Split(span);
    // Takes totalHours because the clock form has no place for days.
    if (f.totalHours >= 1) return TextFormat::Format("{0}:{1:D2}:{2:D2}", {f.totalHours, f.minutes, f.seconds});
    return TextFormat::Format("{0}:{1:D2}", {f.minutes, f.seconds});
}

Engine::DateTime TimeUtils::GetNextWeekDay(const Engine::DateTime& start, Engine::DayOfWeek day) {
    // In C++ the remainder keeps the sign, so 7 is added and the remainder taken again: a
    // difference of -4 becomes 3 days ahead, and 0 stays 0.
    const int offset = ((static_cast<int>(day) - static_cast<int>(start.DayOfWeek())) % 7 + 7) % 7;
    return start.AddDays(offset);
}

}  // namespace Corvane

#pragma once
// Countdown texts for feature buttons and the store's sale header, and two small date helpers. Unit
// texts come from the localisation tables ("timeAbbreviatedDays"...); a month counts as 30 days and a week
// as 7, and every count is truncated.
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

#include <string>

namespace Corvane {

class TimeUtils {
public:
    // At most two units, the largest that apply: "1mo 2w", "3d 4h", "5m 7s"; a lower unit of 0 is left off.
    static std::string FormatTimeSpanMedium(Engine::TimeSpan span);
    // Three units from the largest that applies, zeros included ("1w 1d 0h"); under an hour two or one.
    static std::string FormatTimeSpanLong(Engine::TimeSpan span);
    // Clock form: "26:03:00" from an hour on (hours may pass 24), else "5:07".
    static std::string FormatTimeSpanShort(Engine::TimeSpan span);

    // `t`, or zero when it is negative.
    static Engine::TimeSpan ClampTimeSpan(Engine::TimeSpan t);
    // The first date on or after `start` that falls on `day`, at the same time of day (`start` itself on
    // that weekday).
    static Engine::DateTime GetNextWeekDay(const Engine::DateTime& start, Engine::DayOfWeek day);
};

}  // namespace Corvane

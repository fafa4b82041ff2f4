/*
 * Brings dates to one kind in two ways: AsLocal and AsUtc shift the time when the date has the
 * opposite kind, while the decoders only attach a kind to what was stored.
 */
#include "profile/ProfileDate.h"

#include "engine/time/DeviceClock.h"
#include "foundation/JSONUtils.h"

namespace Corvane {
namespace {

// Shifting either extreme by a zone offset could turn it into an ordinary date or push it out of
// range.
bool IsEndOfTime(const Engine::DateTime& date) {
    return date == Engine::DateTime::MinValue || date == Engine::DateTime::MaxValue;
}

}  // namespace

Engine::DateTime ProfileDate::AsLocal(const Engine::DateTime& date) {
    if (date.Kind() == Engine::DateTimeKind::UTC && !IsEndOfTime(date)) {
        return Engine::DeviceClock::Current().ToLocalTime(date);
    }
    // Changes the kind and not the clock reading: 10:00 unspecified becomes 10:00 local.
    return Engine::DateTime::SpecifyKind(date, Engine::DateTimeKind::LOCAL);
}

Engine::DateTime ProfileDate::AsUtc(const Engine::DateTime& date) {
    if (date.Kind() == Engine::DateTimeKind::LOCAL && !IsEndOfTime(date)) {
        return Engine::DeviceClock::Current().ToUniversalTime(date);
    }
    return Engine::DateTime::SpecifyKind(date, Engine::DateTimeKind::UTC);
}

Engine::DateTime ProfileDate::DecodeLocal(JsonView node) {
    return Engine::DateTime::SpecifyKind(JSONUtils::DecodeDate(node), Engine::DateTimeKind::LOCAL);
}

Engine::DateTime ProfileDate::DecodeUtc(JsonView node) {
    return Engine::DateTime::SpecifyKind(JSONUtils::DecodeDate(node), Engine::DateTimeKind::UTC);
}

}  // namespace Corvane

#pragma once
// Stored dates carry no time zone: each profile section says whether a member holds UTC or the device's
// local time. These helpers keep the two apart in memory. A member of one kind that is handed a date of
// the other kind converts it through the device clock; a date of unspecified kind is taken to be of the
// member's kind already (that is how stored text and hand-made dates arrive). The unset date (the minimum
// date) and the maximum date stay as they are, so "never" never turns into a real moment.
#include "engine/time/DateTime.h"
#include "foundation/JsonView.h"

namespace Corvane {

class ProfileDate {
public:
    // The date as device-local time (kind LOCAL).
    static Engine::DateTime AsLocal(const Engine::DateTime& date);
    // The date as UTC (kind UTC).
    static Engine::DateTime AsUtc(const Engine::DateTime& date);

    // A stored date read by the profile's date rule (absent or unreadable: unset), marked with its kind.
    static Engine::DateTime DecodeLocal(JsonView node);
    static Engine::DateTime DecodeUtc(JsonView node);
};

}  // namespace Corvane

#pragma once
// Texts that several debug pages show: clock readings, enumeration names as titles, the one-line form and
// the "missing here" marker of remote parameters, and the notification buttons' names.
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/DateTime.h"
#include "foundation/Json.h"
#include "foundation/types/EnumMembers.h"

namespace Corvane {

class DebugPageText {
public:
    // The rich-text red bullet before a remote configuration parameter the local configuration lacks.
    static constexpr const char* MISSING_MARKER = "<color=#ff453a>\xE2\x80\xA2</color> ";

    // "yyyy-MM-dd, HH:mm:ss", culture-independent.
    static std::string FormatSeconds(const Engine::DateTime& date);
    // An enumeration member's name with "_" as a blank, in title case ("LIGHTNING_STORM" -> "Lightning Storm").
    static std::string EnumTitle(std::string_view name);
    template <ReflectedEnum E>
    static std::string EnumTitle(E value) {
        return EnumTitle(EnumName(value));
    }

    // A remote value on one line: its text (a nested value as indented JSON, nothing for none), trimmed,
    // line breaks and tabs as blanks, then each run of four blanks (from the left, not overlapping) as one.
    static std::string RemoteValueText(const Json* value);
    // The configuration key a remote parameter name stands for: "config." or "config_" taken off, every
    // "_" read as "."; empty for a name that does not start with "config" (or is shorter than the prefix).
    static std::string RemoteConfigKey(std::string_view name);
    // MISSING_MARKER for a "config" parameter whose key the local configuration lacks, else empty.
    static std::string RemoteMarker(std::string_view name);

    // The local notifications the debug page can send, sorted by name (ordinally).
    static std::vector<std::string> NotificationNames();
    // "Send \"Come Back 1\"" for "comeBack1".
    static std::string NotificationButtonTitle(std::string_view name);
};

}  // namespace Corvane

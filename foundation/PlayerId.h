#pragma once
// The player id: a short, stable code made from the device identifier, shown as "xxxx-xxxx-xxxx" and used
// wherever the game names the player to a service (analytics, the cloud platform, support, the debug
// unlock code).
#include <string>
#include <string_view>

namespace Corvane {

class PlayerId {
public:
    // The id of a device without a readable identifier; several devices may share it.
    static constexpr const char* FALLBACK = "0000-0000-0000";

    // The hexadecimal digits of the identifier (any case, separators ignored), padded on the right with
    // "0" to at least 32, read in pairs as bytes (a last unpaired digit is dropped), Base32-encoded; the
    // first twelve digits in three groups of four. FALLBACK when the identifier holds no hexadecimal digit.
    static std::string FromDeviceIdentifier(std::string_view deviceIdentifier);

    // This device's id, derived on the first read from the platform's device identifier and kept until
    // the runtime ends.
    static const std::string& Current();

    // The form in which ids are compared: lower case, separators removed.
    static std::string Normalized(std::string_view id);
};

}  // namespace Corvane

/*
 * Derives the player id from the device identifier and caches it for the runtime. Current fills
 * the cache on first use through FromDeviceIdentifier, while Normalized stands apart and only
 * prepares ids for comparison.
 */
#include "foundation/PlayerId.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/platform/RuntimeScope.h"
#include "foundation/Base32.h"

namespace Corvane {

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Both statics are set up on the first call, so the reset is registered once, before anything is
// cached.
std::optional<std::string>& Cache() {
    static std::optional<std::string> cached;
    // A new runtime may run on another data folder, hence another device identifier.
    static const auto token = Engine::RuntimeScope::Register("PlayerId", [] { cached.reset(); });
    (void)token;
    return cached;
}

}  // namespace

std::string PlayerId::FromDeviceIdentifier(std::string_view deviceIdentifier) {
    std::vector<int> digits;
    for (char c : deviceIdentifier) {
        const int value = HexValue(c);
        if (value >= 0) digits.push_back(value);
    }
    // Tested before the padding, which would otherwise turn an identifier without digits into
    // sixteen zero bytes.
    if (digits.empty()) return FALLBACK;
    while (digits.size() < 32) digits.push_back(0);

    std::vector<std::uint8_t> bytes;
    bytes.reserve(digits.size() / 2);
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2) {
        // The first digit is the high half: "4f" gives 4 * 16 + 15 = 79.
        bytes.push_back(static_cast<std::uint8_t>(digits[i] * 16 + digits[i + 1]));
    }
    const std::string code = Base32::FromBytes(bytes, false);
    if (code.size() < 12) return FALLBACK;  // cannot happen with 16 bytes or more
    return code.substr(0, 4) + "-" + code.substr(4, 4) + "-" + code.substr(8, 4);
}

// The reference points into the cache and ends with its reset; copy the text to keep it longer.
const std::string& PlayerId::Current() {
    std::optional<std::string>& cached = Cache();
    if (!cached) {
        const std::string& device = Engine::Application::deviceUniqueIdentifier();
        cached = device.empty() ? std::string(FALLBACK) : FromDeviceIdentifier(device);
    }
    return *cached;
}

// Drops everything but ASCII letters and digits, so "AB12-cd34" and "ab12cd34" compare equal.
std::string PlayerId::Normalized(std::string_view id) {
    std::string result;
    result.reserve(id.size());
    for (char c : id) {
        if (c >= 'A' && c <= 'Z') {
            result.push_back(static_cast<char>(c - 'A' + 'a'));
        } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            result.push_back(c);
        }
    }
    return result;
}

}  // namespace Corvane

#pragma once
// MD5 digests through OpenSSL's EVP interface (checksums and debug codes, never for security).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/platform/Bytes.h"

namespace Engine {

class Md5 {
public:
    using Digest = std::array<std::uint8_t, 16>;

    static Digest Compute(ByteSpan data);
    // The digest as 32 lower-case hex digits.
    static std::string Hex(ByteSpan data);
    static std::string Hex(std::string_view text) { return Hex(AsBytes(text)); }
};

}  // namespace Engine

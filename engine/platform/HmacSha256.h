#pragma once
// HMAC-SHA256 through OpenSSL (signatures the stand-ins put on what they hand out, such as receipts).
#include <array>
#include <cstdint>

#include "engine/platform/Bytes.h"

namespace Engine {

class HmacSha256 {
public:
    using Digest = std::array<std::uint8_t, 32>;

    // The keyed digest of `data`; all zeros (and an error line) if OpenSSL refuses.
    static Digest Compute(ByteSpan key, ByteSpan data);
    // Whether the two byte runs are equal, in time that depends only on their lengths.
    static bool Equal(ByteSpan a, ByteSpan b);
};

}  // namespace Engine

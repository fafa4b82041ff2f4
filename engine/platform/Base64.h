#pragma once
// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks).
#include <string>
#include <string_view>

#include "engine/platform/Bytes.h"

namespace Engine {

class Base64 {
public:
    static std::string Encode(ByteSpan bytes);
    static std::string Encode(std::string_view text) { return Encode(AsBytes(text)); }

    // Strict: the length must be a multiple of 4, only the alphabet is allowed, and "=" may appear only as the
    // last one or two characters. Whitespace is refused too. On failure `out` is left empty.
    static bool Decode(std::string_view text, Bytes& out);
};

}  // namespace Engine

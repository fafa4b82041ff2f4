#pragma once
// Byte buffers as the codecs, the file system and the HTTP client pass them around.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Engine {

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

// The bytes of a text, without copying.
inline ByteSpan AsBytes(std::string_view text) {
    return ByteSpan(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

// The bytes as text, without copying or validation.
inline std::string_view AsText(ByteSpan bytes) {
    return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

}  // namespace Engine

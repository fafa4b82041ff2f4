#pragma once
// Gzip and zlib streams through zlib, with a cap on what an inflate may produce.
#include <cstddef>

#include "engine/platform/Bytes.h"

namespace Engine {

class Gzip {
public:
    static constexpr std::size_t DEFAULT_MAX_BYTES = 1024 * 1024;

    enum class Format { GZIP, ZLIB };

    // Inflates one whole gzip or zlib stream (the header tells which). Fails, with `out` empty and a warning,
    // on corrupt or truncated data, on bytes after the end of the stream, and when the inflated size would
    // exceed `maxBytes`: a small reply must not be able to grow into gigabytes.
    static bool Inflate(ByteSpan compressed, Bytes& out, std::size_t maxBytes = DEFAULT_MAX_BYTES);

    // Compresses `data` into one stream of the given format (tests and tools build their inputs with it).
    static bool Deflate(ByteSpan data, Bytes& out, Format format = Format::GZIP);
};

}  // namespace Engine

/*
 * Inflates and deflates whole buffers in memory through zlib, 16 KiB of output at a time. Both
 * directions loop over FeedInput, which hands zlib the next slice only once the last one is used
 * up, and collect the output in a local buffer. The caller's buffer is cleared first and filled
 * only on success, so a failure leaves it empty.
 */
#include "engine/platform/Gzip.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <string>

#include "engine/platform/Log.h"

namespace Engine {
namespace {

constexpr std::size_t CHUNK = 16 * 1024;

// zlib counts in uInt; feed big inputs in slices.
void FeedInput(z_stream& zs, ByteSpan data, std::size_t& offset) {
    if (zs.avail_in != 0 || offset >= data.size()) return;
    std::size_t slice = std::min<std::size_t>(data.size() - offset, UINT_MAX);
    zs.next_in = const_cast<Bytef*>(data.data() + offset);
    zs.avail_in = static_cast<uInt>(slice);
    offset += slice;
}

bool Fail(Bytes& out, const std::string& why) {
    out.clear();
    Log::Warning("Gzip.Inflate: " + why);
    return false;
}

}  // namespace

bool Gzip::Inflate(ByteSpan compressed, Bytes& out, std::size_t maxBytes) {
    out.clear();
    z_stream zs{};
    // 15 window bits + 32: detect a gzip or a zlib header automatically.
    if (inflateInit2(&zs, 15 + 32) != Z_OK) return Fail(out, "cannot start zlib");
    Bytes result;
    std::size_t offset = 0;
    unsigned char buffer[CHUNK];
    bool ended = false;
    std::string error;
    while (true) {
        FeedInput(zs, compressed, offset);
        zs.next_out = buffer;
        zs.avail_out = CHUNK;
        int ret = inflate(&zs, Z_NO_FLUSH);
        std::size_t produced = CHUNK - zs.avail_out;
        if (ret == Z_NEED_DICT || ret == Z_DATA_ERROR || ret == Z_MEM_ERROR || ret == Z_STREAM_ERROR) {
            error = std::string("corrupt data (") + (zs.msg ? zs.msg : "zlib error") + ")";
            break;
        }
        // The result never grows past maxBytes, so the subtraction cannot wrap. With a limit of
        // 20000, a first chunk of 16384 leaves room for 3616.
        if (produced > maxBytes - result.size()) {
            error = "inflated size exceeds the limit of " + std::to_string(maxBytes) + " bytes";
            break;
        }
        result.insert(result.end(), buffer, buffer + produced);
        if (ret == Z_STREAM_END) {
            ended = true;
            break;
        }
        // Z_BUF_ERROR means no progress was possible; the stream is cut off only when there is
        // also no input left to feed.
        if (ret == Z_BUF_ERROR && zs.avail_in == 0 && offset >= compressed.size()) {
            error = "truncated stream";
            break;
        }
    }
    // A second gzip member after the first counts as trailing bytes too.
    bool trailing = ended && (zs.avail_in != 0 || offset < compressed.size());
    inflateEnd(&zs);
    if (!ended) return Fail(out, error);
    if (trailing) return Fail(out, "unexpected bytes after the end of the stream");
    out = std::move(result);
    return true;
}

bool Gzip::Deflate(ByteSpan data, Bytes& out, Format format) {
    out.clear();
    z_stream zs{};
    int windowBits = format == Format::GZIP ? 15 + 16 : 15;
    if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        Log::Warning("Gzip.Deflate: cannot start zlib");
        return false;
    }
    Bytes result;
    std::size_t offset = 0;
    unsigned char buffer[CHUNK];
    int ret = Z_OK;
    while (ret != Z_STREAM_END) {
        FeedInput(zs, data, offset);
        // Z_FINISH waits until zlib has taken in all the input, then is repeated until the stream
        // ends, since the tail may need more than one chunk. Empty data starts with it and still
        // gives a valid stream.
        int flush = (zs.avail_in == 0 && offset >= data.size()) ? Z_FINISH : Z_NO_FLUSH;
        zs.next_out = buffer;
        zs.avail_out = CHUNK;
        ret = deflate(&zs, flush);
        if (ret == Z_STREAM_ERROR) break;
        result.insert(result.end(), buffer, buffer + (CHUNK - zs.avail_out));
    }
    deflateEnd(&zs);
    if (ret != Z_STREAM_END) {
        Log::Warning("Gzip.Deflate: compression failed");
        return false;
    }
    out = std::move(result);
    return true;
}

}  // namespace Engine

/*
 * Fills buffers with random bytes by trying sources in turn until one supplies the whole buffer.
 * Each helper reports plain success or failure, and Fill picks the next source from that. Hex
 * formats the bytes that Fill delivers.
 */
#include "engine/platform/OsRandom.h"

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <vector>

#include "engine/platform/Log.h"

namespace Engine {
namespace {

bool FromGetrandom(std::span<std::uint8_t> out) {
    std::size_t done = 0;
    while (done < out.size()) {
        // The call may deliver fewer bytes than asked, so the loop continues at the first unfilled
        // byte.
        ssize_t n = getrandom(out.data() + done, out.size() - done, 0);
        if (n < 0) {
            // A signal interrupted the call before it gave any bytes; this is no failure.
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool FromUrandom(std::span<std::uint8_t> out) {
    // Starts again at the first byte, overwriting anything a failed getrandom run left.
    int fd = open("/dev/urandom", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    std::size_t done = 0;
    while (done < out.size()) {
        ssize_t n = read(fd, out.data() + done, out.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // Zero means end of file; stopping here prevents an endless loop, and the size check below
        // reports the failure.
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    close(fd);
    return done == out.size();
}

}  // namespace

void OsRandom::Fill(std::span<std::uint8_t> out) {
    if (out.empty() || FromGetrandom(out) || FromUrandom(out)) return;
    Log::Error("OsRandom: the operating system's random source failed; using std::random_device");
    std::random_device device;
    for (auto& b : out) b = static_cast<std::uint8_t>(device());
}

std::string OsRandom::Hex(std::size_t byteCount) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::vector<std::uint8_t> bytes(byteCount);
    Fill(bytes);
    std::string out;
    out.reserve(byteCount * 2);
    for (std::uint8_t b : bytes) {
        out += DIGITS[b >> 4];
        out += DIGITS[b & 15];
    }
    return out;
}

}  // namespace Engine

/*
 * Computes a digest with one OpenSSL call over the whole span; Hex formats what Compute returns.
 */
#include "engine/platform/Md5.h"

#include <openssl/evp.h>

#include "engine/platform/Log.h"

namespace Engine {

Md5::Digest Md5::Compute(ByteSpan data) {
    Digest digest{};
    unsigned int length = 0;
    // EVP_Digest returns 1 on success. A failure is logged and gives 16 zero bytes, which Hex
    // shows as 32 zeros.
    if (EVP_Digest(data.data(), data.size(), digest.data(), &length, EVP_md5(), nullptr) != 1 ||
        length != digest.size()) {
        Log::Error("Md5: the digest failed");
        digest.fill(0);
    }
    return digest;
}

std::string Md5::Hex(ByteSpan data) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    Digest digest = Compute(data);
    std::string out;
    out.reserve(32);
    for (std::uint8_t b : digest) {
        out += DIGITS[b >> 4];
        out += DIGITS[b & 15];
    }
    return out;
}

}  // namespace Engine

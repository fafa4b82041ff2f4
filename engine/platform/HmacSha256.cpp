#include "engine/platform/HmacSha256.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "engine/platform/Log.h"

namespace Engine {

HmacSha256::Digest HmacSha256::Compute(ByteSpan key, ByteSpan data) {
    Digest digest{};
    unsigned int length = 0;
    // HMAC() takes a null key pointer as "no key"; an empty key must still be a valid pointer.
    static const std::uint8_t EMPTY = 0;
    const std::uint8_t* keyBytes = key.empty() ? &EMPTY : key.data();
    if (!HMAC(EVP_sha256(), keyBytes, static_cast<int>(key.size()), data.data(), data.size(), digest.data(), &length) ||
        length != digest.size()) {
        Log::Error("HmacSha256: the digest failed");
        digest.fill(0);
    }
    return digest;
}

bool HmacSha256::Equal(ByteSpan a, ByteSpan b) {
    if (a.size() != b.size()) return false;
    return a.empty() || CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace Engine

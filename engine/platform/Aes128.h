#pragma once
// AES-128 in ECB mode with PKCS7 padding, through OpenSSL's EVP interface.
#include <cstddef>

#include "engine/platform/Bytes.h"

namespace Engine {

class Aes128 {
public:
    static constexpr std::size_t KEY_SIZE = 16;
    static constexpr std::size_t BLOCK_SIZE = 16;

    // Both return false (with `out` empty and a warning that never shows the key) for a key that is not
    // exactly 16 bytes. Decrypt also fails for a length that is not a whole number of blocks (an empty input
    // included) and for wrong padding. Neither throws.
    static bool Encrypt(ByteSpan key, ByteSpan plain, Bytes& out);
    static bool Decrypt(ByteSpan key, ByteSpan cipher, Bytes& out);
};

}  // namespace Engine

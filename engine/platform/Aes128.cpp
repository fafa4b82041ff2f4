/*
 * Encrypts and decrypts whole buffers through one shared routine that differs only in direction.
 * It checks the sizes, runs OpenSSL into a local buffer and hands that over only once every step
 * has succeeded.
 */
#include "engine/platform/Aes128.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>
#include <string>

#include "engine/platform/Log.h"

namespace Engine {
namespace {

// Lets unique_ptr free the context on every return path.
struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

bool Run(bool encrypt, ByteSpan key, ByteSpan input, Bytes& out) {
    // Emptied first, so each failure below leaves no stale data.
    out.clear();
    const char* what = encrypt ? "Aes128.Encrypt: " : "Aes128.Decrypt: ";
    if (key.size() != Aes128::KEY_SIZE) {
        Log::Warning(std::string(what) + "the key must be 16 bytes, got " + std::to_string(key.size()));
        return false;
    }
    // OpenSSL takes lengths as int; the margin leaves room for the extra block of padding.
    if (input.size() > static_cast<std::size_t>(INT_MAX) - Aes128::BLOCK_SIZE) {
        Log::Warning(std::string(what) + "input too large");
        return false;
    }
    // Padding makes even an empty text one block long, so valid encrypted input is never empty.
    if (!encrypt && (input.empty() || input.size() % Aes128::BLOCK_SIZE != 0)) {
        Log::Warning(std::string(what) + "the input is not a whole number of blocks");
        return false;
    }
    std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter> ctx(EVP_CIPHER_CTX_new());
    if (!ctx) {
        Log::Warning(std::string(what) + "cannot create a cipher context");
        return false;
    }
    // EVP pads with PKCS7 by default and checks every padding byte on the way back.
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_128_ecb(), nullptr, key.data(), nullptr, encrypt ? 1 : 0) != 1) {
        Log::Warning(std::string(what) + "cannot initialise the cipher");
        return false;
    }
    // Padding adds 1 to 16 bytes: 5 bytes become 16, and 16 become 32.
    Bytes result(input.size() + Aes128::BLOCK_SIZE);
    int written = 0;
    int finalWritten = 0;
    if (EVP_CipherUpdate(ctx.get(), result.data(), &written, input.data(), static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), result.data() + written, &finalWritten) != 1) {
        Log::Warning(std::string(what) + (encrypt ? "the cipher failed" : "wrong key or corrupt data (bad padding)"));
        return false;
    }
    // Cuts off the unused tail, which after decryption includes the removed padding.
    result.resize(static_cast<std::size_t>(written + finalWritten));
    out = std::move(result);
    return true;
}

}  // namespace

bool Aes128::Encrypt(ByteSpan key, ByteSpan plain, Bytes& out) {
    return Run(true, key, plain, out);
}

bool Aes128::Decrypt(ByteSpan key, ByteSpan cipher, Bytes& out) {
    return Run(false, key, cipher, out);
}

}  // namespace Engine

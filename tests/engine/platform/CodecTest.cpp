// Base64, gzip, AES-128, MD5: known vectors, round trips and clean failures on bad input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Aes128.h"
#include "engine/platform/Base64.h"
#include "engine/platform/Gzip.h"
#include "engine/platform/HmacSha256.h"
#include "engine/platform/Md5.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SecretGuard.h"

using Engine::AsBytes;
using Engine::Bytes;

namespace {

// Runs the codecs against published vectors, round trips and damaged input. The small helpers turn
// hex and text into Bytes and back, so that expected values can be written as literals. Failure
// cases share one pattern: the output buffer starts with junk, the call must return false, and the
// buffer must come back empty. Where the codec logs its failures, a LogCapture made just before
// the call also checks the warning.
Bytes FromHex(const std::string& hex) {
    Bytes out;
    // Takes two digits at a time; an odd last digit is dropped, so "abc" gives the single byte
    // 0xab.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(std::stoi(hex.substr(i, 2), nullptr, 16));
    return out;
}

std::string ToHex(const Bytes& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (auto b : bytes) {
        // High half first, so 0xc4 gives "c4" and 0x0b keeps its leading zero.
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

// The view leaves out a literal's closing NUL, so "0123456789abcdef" gives exactly 16 bytes, a
// valid AES key.
Bytes Copy(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

std::string Text(const Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
    const std::vector<std::pair<std::string, std::string>> vectors = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (auto& [plain, encoded] : vectors) {
        EXPECT_EQ(Engine::Base64::Encode(plain), encoded);
        // Filled beforehand to show that Decode replaces the content and does not append; for ""
        // it must end up empty.
        Bytes decoded{1, 2, 3};
        EXPECT_TRUE(Engine::Base64::Decode(encoded, decoded)) << encoded;
        EXPECT_EQ(Text(decoded), plain);
    }
}

TEST(Base64, RoundTripsEveryByteValue) {
    Bytes all;
    for (int i = 0; i < 256; ++i) all.push_back(static_cast<std::uint8_t>(i));
    std::string encoded = Engine::Base64::Encode(all);
    // These characters stand for the values 62 and 63, the two that differ in the URL-safe
    // alphabet, so finding both pins the standard one.
    EXPECT_NE(encoded.find('+'), std::string::npos);
    EXPECT_NE(encoded.find('/'), std::string::npos);
    Bytes decoded;
    ASSERT_TRUE(Engine::Base64::Decode(encoded, decoded));
    EXPECT_EQ(decoded, all);
}

TEST(Base64, RefusesBadCharactersAndPadding) {
    // Covers missing, excess and misplaced padding, two encodings joined together, white space,
    // the URL-safe characters '-' and '_', and an embedded NUL. The explicit length 4 is needed
    // there, since a plain literal would end at the NUL.
    const std::vector<std::string> bad = {
        "Zg",    "Zg=",  "Z===", "====", "=Zg=", "Zg==Zg==", "Zm9v\n",  "Zm9v ",
        " Zm9v", "Zm9!", "Zg=a", "Zm-v", "Zm_v", "Zm9vY",    "Zm9vYg=", std::string("Zm\0v", 4),
    };
    for (const std::string& text : bad) {
        Bytes out{9};
        EXPECT_FALSE(Engine::Base64::Decode(text, out)) << "\"" << text << "\"";
        EXPECT_TRUE(out.empty()) << text;
    }
}

TEST(Gzip, InflatesStreamsMadeElsewhereWithEitherHeader) {
    // The first stream has a gzip header (1f8b), the second a zlib one (789c). Inflate is not told
    // which, so it has to find out from the data.
    for (const char* hex : {"1f8b0800000000000203cb48cdc9c9d75128492d2e4e2c4bcc490500e40add4e10000000",
                            "789ccb48cdc9c9d75128492d2e4e2c4bcc49050033670629"}) {
        Bytes out;
        ASSERT_TRUE(Engine::Gzip::Inflate(FromHex(hex), out)) << hex;
        EXPECT_EQ(Text(out), "hello, tessavale");
    }
}

TEST(Gzip, RoundTripsBothFormats) {
    std::string text;
    for (int i = 0; i < 5000; ++i) text += "line " + std::to_string(i) + "\n";
    for (auto format : {Engine::Gzip::Format::GZIP, Engine::Gzip::Format::ZLIB}) {
        Bytes packed, unpacked;
        ASSERT_TRUE(Engine::Gzip::Deflate(AsBytes(text), packed, format));
        EXPECT_LT(packed.size(), text.size());
        ASSERT_TRUE(Engine::Gzip::Inflate(packed, unpacked));
        EXPECT_EQ(Text(unpacked), text);
    }
}

TEST(Gzip, FailsOnCorruptTruncatedOrTrailingData) {
    Bytes good;
    std::string text(3000, 'x');
    // Every seventh letter varies, so the body is more than one long run.
    for (std::size_t i = 0; i < text.size(); i += 7) text[i] = static_cast<char>('a' + i % 26);
    ASSERT_TRUE(Engine::Gzip::Deflate(AsBytes(text), good));

    Bytes flippedBody = good;
    // Whether the change breaks the deflate codes or just alters the text, Inflate must refuse the
    // result.
    flippedBody[good.size() / 2] ^= 0x55;
    Bytes badCrc = good;
    // The gzip trailer is 8 bytes, CRC-32 and then size, 4 each. The CRC lies at size - 8 to size
    // - 5, so size - 6 hits it and leaves the length field intact.
    badCrc[good.size() - 6] ^= 0x01;  // the CRC-32 of the trailer
    // Removes just the length field; the body and CRC are complete, and it must still fail.
    Bytes truncated(good.begin(), good.end() - 4);
    Bytes cutInHalf(good.begin(), good.begin() + good.size() / 2);
    Bytes trailing = good;
    // A single extra zero byte after a complete stream is an error, not ignored padding.
    trailing.push_back(0);
    // The first byte, 0x48, could open a zlib stream, but the header 0x4865 is 18533, which is not
    // a multiple of 31 as zlib requires.
    Bytes notCompressed = FromHex("48656c6c6f");
    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"flipped body", flippedBody},
        {"bad crc", badCrc},
        {"no size trailer", truncated},
        {"cut in half", cutInHalf},
        {"trailing", trailing},
        {"plain text", notCompressed},
        {"empty", Bytes{}},
    };
    for (auto& [name, data] : cases) {
        TestSupport::LogCapture log;
        Bytes out{1};
        EXPECT_FALSE(Engine::Gzip::Inflate(data, out)) << name;
        EXPECT_TRUE(out.empty()) << name;
        EXPECT_TRUE(log.Contains("Gzip.Inflate", Engine::LogLevel::WARNING)) << name;
    }
}

TEST(Gzip, CapsTheInflatedSize) {
    // Two MiB of zeros pack into a few KiB: the classic way to make a small reply huge.
    Bytes zeros(2 * 1024 * 1024, 0), packed, out;
    ASSERT_TRUE(Engine::Gzip::Deflate(zeros, packed));
    ASSERT_LT(packed.size(), 16 * 1024u);
    {
        TestSupport::LogCapture log;
        EXPECT_FALSE(Engine::Gzip::Inflate(packed, out));  // default cap: 1 MiB
        EXPECT_TRUE(out.empty());
        EXPECT_TRUE(log.Contains("exceeds the limit", Engine::LogLevel::WARNING));
    }
    // The cap is inclusive: a limit of exactly 2 MiB passes, and one byte less fails below.
    EXPECT_TRUE(Engine::Gzip::Inflate(packed, out, zeros.size()));
    EXPECT_EQ(out.size(), zeros.size());
    TestSupport::LogCapture log;
    EXPECT_FALSE(Engine::Gzip::Inflate(packed, out, zeros.size() - 1));
}

TEST(Aes128, MatchesTheStandardVectorAndPadsAFullBlock) {
    Bytes key = FromHex("000102030405060708090a0b0c0d0e0f");
    Bytes plain = FromHex("00112233445566778899aabbccddeeff");
    Bytes cipher;
    ASSERT_TRUE(Engine::Aes128::Encrypt(key, plain, cipher));
    // A whole block of input gets a whole block of padding after it.
    ASSERT_EQ(cipher.size(), 32u);
    // The vector covers one bare block, so only the first 16 bytes are compared; the other 16 are
    // the encrypted padding.
    EXPECT_EQ(ToHex(Bytes(cipher.begin(), cipher.begin() + 16)), "69c4e0d86a7b0430d8cdb78070b4c55a");
    Bytes back;
    ASSERT_TRUE(Engine::Aes128::Decrypt(key, cipher, back));
    EXPECT_EQ(back, plain);
}

TEST(Aes128, RoundTripsEveryLengthAroundTheBlockSize) {
    Bytes key = Copy("0123456789abcdef");
    for (std::size_t length : {0u, 1u, 15u, 16u, 17u, 31u, 32u, 100u}) {
        Bytes plain(length);
        // The cast keeps the low 8 bits: i = 7 gives 259, stored as 3.
        for (std::size_t i = 0; i < length; ++i) plain[i] = static_cast<std::uint8_t>(i * 37);
        Bytes cipher, back;
        ASSERT_TRUE(Engine::Aes128::Encrypt(key, plain, cipher));
        // Padding adds 1 to 16 bytes, so the size always grows: 0 and 15 give 16, 16 gives 32, and
        // 100 gives 112.
        EXPECT_EQ(cipher.size(), (length / 16 + 1) * 16) << length;
        ASSERT_TRUE(Engine::Aes128::Decrypt(key, cipher, back));
        EXPECT_EQ(back, plain) << length;
    }
}

TEST(Aes128, AKeyThatIsNot16BytesFailsWithoutThrowingOrLoggingTheKey) {
    TestSupport::SecretGuard guard(false);
    const std::vector<std::string> keys = {"", "fifteen-bytes!!", "seventeen-bytes!!", std::string(32, 'k')};
    // All keys are registered before the first call, so a warning that quoted any of them would
    // count as a leak.
    for (const std::string& key : keys) guard.Register(key);
    for (const std::string& key : keys) {
        TestSupport::LogCapture log;
        Bytes out{1}, back{1};
        // Decrypt gets one whole block, which leaves the key length as the reason for refusal.
        // Both calls must report by return value, since callers are not expected to catch.
        EXPECT_NO_THROW({
            EXPECT_FALSE(Engine::Aes128::Encrypt(AsBytes(key), AsBytes("secret data"), out)) << key.size();
            EXPECT_FALSE(Engine::Aes128::Decrypt(AsBytes(key), Bytes(16, 0), back)) << key.size();
        });
        EXPECT_TRUE(out.empty());
        EXPECT_TRUE(back.empty());
        EXPECT_TRUE(log.Contains("must be 16 bytes", Engine::LogLevel::WARNING));
    }
    EXPECT_EQ(guard.leaks(), 0);
}

TEST(Aes128, DecryptFailsOnWrongPaddingAndPartialBlocks) {
    Bytes key = Copy("0123456789abcdef");
    // The first block of a ciphertext decrypts, alone, to its plain block: a block whose padding is wrong.
    auto firstBlockOf = [&](const Bytes& plainBlock) {
        Bytes cipher;
        EXPECT_TRUE(Engine::Aes128::Encrypt(key, plainBlock, cipher));
        return Bytes(cipher.begin(), cipher.begin() + 16);
    };
    Bytes zeroPad(16, 0);  // pad length 0
    Bytes tooLong(16, 'A');
    tooLong[15] = 17;  // pad length past the block
    Bytes mixed(16, 'A');
    mixed[15] = 2;  // says 2, but the byte before is not 2
    Bytes good;
    // The text has 23 bytes and encrypts to 32, so the cuts at 15 and 17 below stay inside it.
    ASSERT_TRUE(Engine::Aes128::Encrypt(key, AsBytes("a whole message of text"), good));
    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"pad length 0", firstBlockOf(zeroPad)},
        {"pad length 17", firstBlockOf(tooLong)},
        {"inconsistent pad", firstBlockOf(mixed)},
        {"empty", Bytes{}},
        {"15 bytes", Bytes(good.begin(), good.begin() + 15)},
        {"one block and a byte", Bytes(good.begin(), good.begin() + 17)},
    };
    for (auto& [name, cipher] : cases) {
        TestSupport::LogCapture log;
        Bytes out{1};
        EXPECT_FALSE(Engine::Aes128::Decrypt(key, cipher, out)) << name;
        EXPECT_TRUE(out.empty()) << name;
        // Exactly one warning, so a failure is not reported again by a second check.
        EXPECT_EQ(log.Count(Engine::LogLevel::WARNING), 1) << name;
    }
    Bytes back;
    // The uncut ciphertext still decrypts, so the failures above come from the damage and not from
    // the key.
    EXPECT_TRUE(Engine::Aes128::Decrypt(key, good, back));
    EXPECT_EQ(Text(back), "a whole message of text");
}

TEST(Md5, MatchesTheKnownDigests) {
    EXPECT_EQ(Engine::Md5::Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Engine::Md5::Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Engine::Md5::Hex("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
    Bytes binary{0x00, 0xff, 0x00};
    EXPECT_EQ(Engine::Md5::Hex(binary).size(), 32u);
    // The digest must cover the final zero byte; code that treated the data as a C string would
    // lose it.
    EXPECT_NE(Engine::Md5::Hex(binary), Engine::Md5::Hex(Bytes{0x00, 0xff}));
}

TEST(HmacSha256, MatchesTheStandardVectorsAndComparesWhole) {
    const auto digest = [](const Bytes& key, std::string_view data) {
        const auto d = Engine::HmacSha256::Compute(key, AsBytes(data));
        return ToHex(Bytes(d.begin(), d.end()));
    };
    // RFC 4231, test cases 1 and 2, and an empty key.
    EXPECT_EQ(digest(Bytes(20, 0x0b), "Hi There"), "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7");
    EXPECT_EQ(digest(Bytes{'J', 'e', 'f', 'e'}, "what do ya want for nothing?"),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    EXPECT_EQ(digest(Bytes{}, ""), "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad");

    const Bytes a{1, 2, 3};
    EXPECT_TRUE(Engine::HmacSha256::Equal(a, Bytes{1, 2, 3}));
    EXPECT_FALSE(Engine::HmacSha256::Equal(a, Bytes{1, 2, 4}));
    // Equal bytes up to the shorter length are not enough; the lengths must match too.
    EXPECT_FALSE(Engine::HmacSha256::Equal(a, Bytes{1, 2}));
}

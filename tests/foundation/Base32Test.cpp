/*
 * Checks two separate sides of the codec: byte buffers, cut into 5-bit digits and filled with "="
 * to groups of 8, and 64-bit numbers, whose text drops leading zeros. Expected texts are fixed
 * literals, backed by round trips. The sides report bad text differently: ToBytes returns no
 * value, while ToBase10 and Normalized throw. The last test seeds the engine's global random
 * generator, so it resets it at the end.
 */
#include "foundation/Base32.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/math/Random.h"

using Corvane::Base32;

TEST(Base32, BytesUseTheBitOrderOfTheStandardWithLowerCaseDigits) {
    const std::vector<std::uint8_t> five{0x00, 0x01, 0x02, 0x03, 0x04};
    // The 40 bits split into the digits 0 0 0 16 4 0 24 4; 16 is written g and 24 is written r,
    // because the alphabet skips i, l, o and u.
    EXPECT_EQ(Base32::FromBytes(five), "000g40r4");
    EXPECT_EQ(Base32::ToBytes("000g40r4"), five);
    EXPECT_EQ(Base32::ToBytes("000G40R4"), five);

    // Whole groups of 8 characters, the last filled with "=", whatever padInput says.
    const std::vector<std::uint8_t> sixteen(16, 0xFF);
    // 128 bits make 25 full digits with 3 bits left over; these are filled up to 11100 = 28,
    // written w, and six "=" bring the 26 digits to 32 characters.
    EXPECT_EQ(Base32::FromBytes(sixteen, false), std::string(25, 'z') + "w======");
    EXPECT_EQ(Base32::FromBytes(sixteen, true), std::string(25, 'z') + "w======");
    EXPECT_EQ(Base32::ToBytes(Base32::FromBytes(sixteen, false)), sixteen);
    EXPECT_EQ(Base32::FromBytes({}), "");
    EXPECT_EQ(Base32::FromBytes({0xFF}), "zw======");
    EXPECT_FALSE(Base32::ToBytes("").has_value());
    EXPECT_FALSE(Base32::ToBytes("ab-c").has_value());
}

TEST(Base32, WholeGroupsOfFiveBytesNeedNoPaddingEitherWay) {
    const struct {
        std::vector<std::uint8_t> bytes;
        const char* text;
    } cases[] = {
        {{0x00, 0x01, 0x02, 0x03, 0x04}, "000g40r4"},
        {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, "zzzzzzzz"},
        {{0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09}, "000g40r40m30e209"},
    };
    for (const auto& c : cases) {
        for (bool padInput : {false, true}) {
            EXPECT_EQ(Base32::FromBytes(c.bytes, padInput), c.text) << c.text << (padInput ? " padded" : "");
        }
        EXPECT_EQ(Base32::ToBytes(c.text), c.bytes) << c.text;
    }
}

TEST(Base32, NumbersReadBackWithAliasesAndEitherCase) {
    EXPECT_EQ(Base32::FromBase10(0), "0");
    EXPECT_EQ(Base32::FromBase10(32), "10");
    EXPECT_EQ(Base32::ToBase10("IO"), 32u);
    EXPECT_EQ(Base32::Normalized("IO"), "10");
    EXPECT_EQ(Base32::Normalized("00Lo"), "10");
    EXPECT_EQ(Base32::Normalized(""), "0");
    EXPECT_EQ(Base32::ToBase10(std::string(12, 'z')), (std::uint64_t{1} << 60) - 1);
    EXPECT_EQ(Base32::ToBase10(""), 0u);
    // UINT64_MAX needs 13 digits, the first holding only 4 bits, so it goes past the 60 bits
    // tested above.
    for (std::uint64_t n : {std::uint64_t{1}, std::uint64_t{31}, std::uint64_t{1234567890123}, UINT64_MAX}) {
        EXPECT_EQ(Base32::ToBase10(Base32::FromBase10(n)), n);
    }
    // The single-character overload answers -1 for a letter outside the alphabet instead of
    // throwing.
    EXPECT_EQ(Base32::ToBase10('U'), -1);
    EXPECT_EQ(Base32::ToBase10('L'), 1);
    EXPECT_EQ(Base32::ToBase10('Z'), 31);
}

TEST(Base32, RejectsCharactersOutsideTheAlphabet) {
    EXPECT_TRUE(Base32::IsValid(""));
    EXPECT_TRUE(Base32::IsValid("0123456789abcdefghijklmnopqrstvwxyzILO"));
    for (const char* bad : {"ab-c", "u", "a=", "a b", "\xc3\xa9"}) EXPECT_FALSE(Base32::IsValid(bad)) << bad;
    try {
        Base32::ToBase10("ab-c");
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "'ab-c' is not a valid base 32 string.");
    }
    EXPECT_THROW(Base32::Normalized("u"), std::invalid_argument);
}

TEST(Base32, RandomCodesDrawEveryDigitFromTheGlobalGenerator) {
    Engine::Random::InitState(99);
    for (int i = 0; i < 200; ++i) {
        const std::string code = Base32::Random(6, false);
        ASSERT_EQ(code.size(), 6u);
        // Over 200 codes, an unrestricted first digit would almost certainly be 0 at least once.
        EXPECT_NE(code[0], '0');
        EXPECT_TRUE(Base32::IsValid(code));
    }
    // The same seed gives the same code: the draws come from the seeded generator.
    Engine::Random::InitState(7);
    const std::string first = Base32::Random(8, true);
    Engine::Random::InitState(7);
    EXPECT_EQ(Base32::Random(8, true), first);
    Engine::Random::ResetForNewRuntime();
}

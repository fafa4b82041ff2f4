// UTF-8, case mapping, URL escaping and GUIDs.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/platform/Guid.h"
#include "engine/platform/TextCase.h"
#include "engine/platform/UrlEscape.h"
#include "engine/platform/Utf8.h"

namespace {
// Most tests walk a table of inputs and expected bytes, with text outside ASCII written as hex
// escapes. FFFD is the UTF-8 form of the replacement character, which stands in the expected
// results wherever bad input was replaced. Some literals are split after an escape because a
// following letter such as "b" or "e" would be read as one more hex digit.
const std::string FFFD = "\xEF\xBF\xBD";
}

TEST(Utf8, EncodesAndDecodesEveryLengthBoundary) {
    // The values sit on both sides of each change of length: 0x7F takes one byte and 0x80 two,
    // 0x7FF two and 0x800 three, 0xFFFF three and 0x10000 four. Zero needs the counted
    // constructor, as a plain literal would give an empty string.
    const std::vector<std::pair<char32_t, std::string>> table = {
        {0x0, std::string(1, '\0')},
        {0x7F, "\x7F"},
        {0x80, "\xC2\x80"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
    };
    for (auto& [cp, bytes] : table) {
        EXPECT_EQ(Engine::Utf8::Encode(cp), bytes) << std::hex << static_cast<std::uint32_t>(cp);
        std::size_t pos = 0;
        char32_t decoded = 0;
        EXPECT_TRUE(Engine::Utf8::Next(bytes, pos, decoded));
        EXPECT_EQ(decoded, cp);
        // Next moves `pos` past what it read, so reaching the end shows that the whole sequence
        // was used.
        EXPECT_EQ(pos, bytes.size());
    }
}

TEST(Utf8, EncodingASurrogateOrAValuePastTheRangeGivesTheReplacement) {
    // The first and last surrogate, the first value past the range and the largest 32-bit one.
    for (char32_t cp : {char32_t(0xD800), char32_t(0xDFFF), char32_t(0x110000), char32_t(0xFFFFFFFF)}) {
        std::string out = "x";
        // Returns false but still appends the replacement after the existing text.
        EXPECT_FALSE(Engine::Utf8::Append(out, cp));
        EXPECT_EQ(out, "x" + FFFD);
    }
}

TEST(Utf8, ReplacesEachMaximalBadSubpartOnce) {
    struct Case {
        std::string input;
        std::string sanitized;
        std::size_t length;
    };
    // `length` counts code points after replacement. E2 82 is a proper start of a three-byte form,
    // so both bytes become one replacement; in E0 80 AF the 80 may not follow E0, so each byte is
    // replaced by itself, which makes three.
    const std::vector<Case> cases = {
        {"\x80", FFFD, 1},                                   // stray continuation
        {"\xC0\xAF", FFFD + FFFD, 2},                        // overlong "/"
        {"\xE0\x80\xAF", FFFD + FFFD + FFFD, 3},             // overlong three-byte form
        {"\xED\xA0\x80", FFFD + FFFD + FFFD, 3},             // a surrogate
        {"\xF4\x90\x80\x80", FFFD + FFFD + FFFD + FFFD, 4},  // past U+10FFFF
        {"\xE2\x82", FFFD, 1},                               // cut short at the end
        {"a\xE2\x82"
         "b",
         "a" + FFFD + "b", 3},  // cut short in the middle
        {"\xF0\x9F\x98"
         "x",
         FFFD + "x", 2},               // four-byte form cut short
        {"\xFF\xFE", FFFD + FFFD, 2},  // never valid bytes
        {"h\xC3\xA9llo \xE2\x82\xAC\xF0\x9F\x98\x80", "h\xC3\xA9llo \xE2\x82\xAC\xF0\x9F\x98\x80", 8},  // all good
    };
    for (auto& c : cases) {
        // Text is valid exactly when sanitizing would leave it unchanged, so the table needs no
        // separate flag.
        bool valid = c.input == c.sanitized;
        EXPECT_EQ(Engine::Utf8::IsValid(c.input), valid) << c.sanitized;
        EXPECT_EQ(Engine::Utf8::Sanitize(c.input), c.sanitized);
        EXPECT_EQ(Engine::Utf8::CodePointLength(c.input), c.length) << c.sanitized;
        EXPECT_EQ(Engine::Utf8::FromCodePoints(Engine::Utf8::ToCodePoints(c.input)), c.sanitized);
    }
}

TEST(TextCase, MapsEachCodePointWithoutCultureRules) {
    struct Case {
        std::string text, lower, upper;
    };
    // Mapping is one code point to one, so it cannot always be undone: both Greek small sigmas
    // become the same capital, which goes back only to the ordinary one. Bad bytes are replaced on
    // the way.
    const std::vector<Case> cases = {
        {"HeLLo, World 42", "hello, world 42", "HELLO, WORLD 42"},
        {"\xC3\x84pfel \xC3\x96l \xC3\x9C"
         "ber",
         "\xC3\xA4pfel \xC3\xB6l \xC3\xBC"
         "ber",
         "\xC3\x84PFEL \xC3\x96L \xC3\x9C"
         "BER"},
        // Turkish dotted capital I: one code point to one, not the Turkish rules.
        {"\xC4\xB0", "i", "\xC4\xB0"},
        // Sharp s stays one code point in upper case.
        {"stra\xC3\x9F"
         "e",
         "stra\xC3\x9F"
         "e",
         "STRA\xC3\x9F"
         "E"},
        {"\xCE\xA3\xCE\xB1\xCF\x82", "\xCF\x83\xCE\xB1\xCF\x82", "\xCE\xA3\xCE\x91\xCE\xA3"},  // Greek
        {"bad \xFF", "bad " + FFFD, "BAD " + FFFD},
    };
    for (auto& c : cases) {
        EXPECT_EQ(Engine::TextCase::ToLowerInvariant(c.text), c.lower) << c.text;
        EXPECT_EQ(Engine::TextCase::ToUpperInvariant(c.text), c.upper) << c.text;
    }
}

TEST(UrlEscape, KeepsUnreservedWritesSpaceAsPlusAndEncodesTheRest) {
    // Escaping works on bytes, so the two-byte letter becomes %C3%A9, with upper-case hex digits.
    // A real plus becomes %2B, which keeps it apart from a space.
    const std::vector<std::pair<std::string, std::string>> table = {
        {"AZaz09-_.~", "AZaz09-_.~"},
        {"a b+c", "a+b%2Bc"},
        {"Hello World!", "Hello+World%21"},
        {"/?&=#%", "%2F%3F%26%3D%23%25"},
        {"caf\xC3\xA9 \xE2\x82\xAC", "caf%C3%A9+%E2%82%AC"},
        {"", ""},
    };
    for (auto& [text, escaped] : table) EXPECT_EQ(Engine::UrlEscape::Escape(text), escaped) << text;
}

TEST(UrlEscape, AMailLinkCanTellSpacesFromPlusSigns) {
    // Mail links write spaces as %20: replacing the "+" of the escaping is safe because a real "+" is %2B.
    std::string escaped = Engine::UrlEscape::Escape("1 + 1");
    std::string mail;
    // The escaped text is "1+%2B+1"; only the two pluses that stand for spaces are replaced.
    for (char c : escaped) mail += c == '+' ? std::string("%20") : std::string(1, c);
    EXPECT_EQ(mail, "1%20%2B%201");
}

TEST(Guid, IsVersion4TextAndNeverRepeats) {
    std::set<std::string> seen;
    for (int i = 0; i < 2000; ++i) {
        std::string guid = Engine::Guid::NewGuid();
        ASSERT_TRUE(Engine::Guid::IsValid(guid)) << guid;
        // In the 8-4-4-4-12 layout index 14 opens the third group and holds the version. Index 19
        // opens the fourth, where the variant bits 10xx leave only 8, 9, a or b.
        EXPECT_EQ(guid[14], '4') << guid;
        EXPECT_NE(std::string("89ab").find(guid[19]), std::string::npos) << guid;
        seen.insert(guid);
    }
    // The set drops duplicates, so a single repeat would make it smaller than 2000.
    EXPECT_EQ(seen.size(), 2000u);
}

TEST(Guid, SeedingTheStandardGeneratorsDoesNotRepeatIds) {
    // A seeded run of the game must not make two installs share ids.
    std::srand(7);
    std::string first = Engine::Guid::NewGuid();
    // The same seed again: ids drawn from std::rand would now repeat the first one.
    std::srand(7);
    EXPECT_NE(Engine::Guid::NewGuid(), first);
}

TEST(Guid, IsValidRefusesOtherShapes) {
    // In order: empty, no dashes, upper-case digits, one digit short, an underscore in place of a
    // dash, and a letter that is not hex.
    for (const char* text : {"", "0123456789abcdef0123456789abcdef", "01234567-89ab-4def-8123-456789ABCDEF",
                             "01234567-89ab-4def-8123-456789abcde", "01234567_89ab-4def-8123-456789abcdef",
                             "0123456g-89ab-4def-8123-456789abcdef"}) {
        EXPECT_FALSE(Engine::Guid::IsValid(text)) << text;
    }
    EXPECT_TRUE(Engine::Guid::IsValid("01234567-89ab-4def-8123-456789abcdef"));
}

// Rich-text markup: tags, visible characters, links, and text that only looks like markup.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/platform/Utf8.h"

#include "engine/ui/RichText.h"

namespace UiTests {
namespace {

using Engine::RichText;

// The styles are read by index into the visible text, where no tag counts: "big" sits at 3 to 5,
// the space after it at 6, "red" at 7 to 9, "s" at 11 and "t" at 12.
TEST(RichText, TagsStyleTheCharactersBetweenThemAndTakeNoPlace) {
    RichText r = RichText::Parse("Hi <b>big</b> <i><color=#ff0000>red</color></i> <size=50%>s</size><SIZE=30>t</SIZE>");
    EXPECT_EQ(r.plainText, "Hi big red st");
    // A fatal check, because the lines below index into styles and a shorter vector would be read
    // past its end.
    ASSERT_EQ(r.styles.size(), r.characters.size());
    EXPECT_FALSE(r.styles[0].bold);
    EXPECT_TRUE(r.styles[3].bold && r.styles[5].bold);
    EXPECT_FALSE(r.styles[6].bold);
    EXPECT_TRUE(r.styles[7].italic);
    ASSERT_TRUE(r.styles[7].color.has_value());
    EXPECT_TRUE(r.styles[7].color->Equals(Engine::Color(1, 0, 0, 1)));
    EXPECT_FALSE(r.styles[10].color.has_value());
    EXPECT_FLOAT_EQ(r.styles[11].SizeFor(40), 20);  // 50 % of the label's size
    EXPECT_FLOAT_EQ(r.styles[12].SizeFor(40), 30);  // an absolute size
}

TEST(RichText, UnderlineColoursAndNoBreakTagsAreRead) {
    RichText r =
        RichText::Parse("<u color=#00ff00><color=#00ff00><link>Terms</link></color></u> and <NOBR>Go !</NOBR>");
    EXPECT_EQ(r.plainText, "Terms and Go !");
    EXPECT_TRUE(r.styles[0].underline);
    ASSERT_TRUE(r.styles[0].underlineColor.has_value());
    EXPECT_TRUE(r.styles[0].underlineColor->Equals(Engine::Color(0, 1, 0, 1)));
    // The link field of a style is an index into r.links, and -1 marks a character outside a link,
    // such as the space at 5.
    EXPECT_EQ(r.styles[0].link, 0);
    EXPECT_EQ(r.styles[5].link, -1);
    EXPECT_TRUE(r.styles[10].noBreak && r.styles[12].noBreak && r.styles[13].noBreak);
    // The space at 9 comes before the tag and may still break, while the one at 12 lies inside it
    // and may not.
    EXPECT_FALSE(r.styles[9].noBreak);
}

TEST(RichText, LinksMapToTheirVisibleCharacterRangesInOrder) {
    RichText r =
        RichText::Parse("Read the <link=tos>terms</link> and <link=\"pp\">privacy <b>policy</b></link>.<link>x</link>");
    EXPECT_EQ(r.plainText, "Read the terms and privacy policy.x");
    ASSERT_EQ(r.links.size(), 3u);
    EXPECT_EQ(r.links[0].id, "tos");
    // "Read the " fills 0 to 8, so "terms" starts at 9 and ends at 13. After " and " the second
    // link covers 19 to 32, and the full stop at 33 puts "x" at 34.
    EXPECT_EQ(r.links[0].firstCharacter, 9);
    EXPECT_EQ(r.links[0].characterCount, 5);
    EXPECT_EQ(r.links[0].text, "terms");
    EXPECT_EQ(r.links[1].id, "pp");
    EXPECT_EQ(r.links[1].firstCharacter, 19);
    EXPECT_EQ(r.links[1].characterCount, 14);
    EXPECT_EQ(r.links[1].text, "privacy policy");
    EXPECT_EQ(r.links[2].id, "");
    EXPECT_EQ(r.links[2].firstCharacter, 34);
    // The bold tag inside the second link must not split it or clear its index, so the whole run
    // is checked.
    for (int i = 19; i < 33; ++i) EXPECT_EQ(r.styles[i].link, 1) << i;
}

TEST(RichText, MalformedTagsShowAsTheTextTheyAre) {
    struct Case {
        const char* markup;
        const char* shown;
    };
    // A tag that can't be read stays in the text together with its closing tag. In "<<b>>" the
    // inner "<b>" is a real tag and vanishes, which leaves the outer "<" and ">".
    const Case cases[] = {
        {"a < b and c > d", "a < b and c > d"},
        {"<b>left open", "left open"},  // a tag left open runs to the end
        {"</b>stray close", "</b>stray close"},
        {"<colour=red>x", "<colour=red>x"},
        {"<color=#zz>x</color>", "<color=#zz>x</color>"},
        {"<color>x</color>", "<color>x</color>"},
        {"cut <link", "cut <link"},
        {"<<b>>", "<>"},
        {"<size=huge>x</size>", "<size=huge>x</size>"},
        {"<u colr=#fff>x</u>", "<u colr=#fff>x</u>"},
        {"<>", "<>"},
        {"<b x>y", "<b x>y"},
        {"<noparse><b>kept</b>", "<b>kept</b>"},
        {"</>", "</>"},
        {"\xff<b>\xc3", "\xef\xbf\xbd\xef\xbf\xbd"},  // bad UTF-8 becomes replacement characters
    };
    for (const auto& c : cases) EXPECT_EQ(RichText::Parse(c.markup).plainText, c.shown) << c.markup;
}

TEST(RichText, WithoutRichTextTheMarkupIsTheText) {
    RichText r = RichText::Parse("<b>x</b>", false);
    EXPECT_EQ(r.plainText, "<b>x</b>");
    // With markup off the brackets are characters too, so "x" stands at 3.
    EXPECT_FALSE(r.styles[3].bold);
}

TEST(RichText, EscapedPlayerTextShowsExactlyAsTyped) {
    // One name holds "</noparse>", which would end a plain noparse wrap early and let the "<i>"
    // after it take effect.
    const char* const names[] = {"<b>Bob</b>", "<color=red>Eve", "</noparse><i>Mallory", "a<b",
                                 "<<<",        "plain",          "<link=x>click</link>"};
    for (const char* name : names) {
        RichText r = RichText::Parse(RichText::Escape(name));
        EXPECT_EQ(r.plainText, name);
        EXPECT_TRUE(r.links.empty()) << name;
        // The right text alone would not prove that a tag had no effect, so the styles are checked
        // as well.
        for (const auto& s : r.styles) EXPECT_FALSE(s.bold || s.italic || s.color.has_value()) << name;
    }
    // Escaped text inside the game's own markup keeps the markup around it working.
    RichText r = RichText::Parse("<b>" + RichText::Escape("<i>x") + "</b>");
    EXPECT_EQ(r.plainText, "<i>x");
    // Character 0 is the escaped "<", bold from the tag outside. Character 3 is "x", which the
    // escaped "<i>" must not turn italic.
    EXPECT_TRUE(r.styles[0].bold);
    EXPECT_FALSE(r.styles[3].italic);
}

TEST(RichText, ScrambledMarkupNeverBreaksTheParser) {
    // Pieces of tags, quotes, digits and multi-byte characters, shuffled into thousands of strings.
    const std::vector<std::string> pieces = {
        "<",       ">",  "/", "=", "#",  "b",  "i",   "u", "color",        "size", "link", "nobr",
        "noparse", "\"", "'", " ", "ff", "00", "50%", "x", "\xe2\x80\xa6", "Ж",    "\n",   "\xff"};
    // The seed is fixed, so a failing string comes up again on the next run. Taking rng() % n
    // directly avoids the standard distributions, whose results differ between libraries.
    std::mt19937 rng(20260101);
    for (int round = 0; round < 3000; ++round) {
        std::string markup;
        // Gives 0 to 23 pieces, so the empty string is tried too.
        int n = static_cast<int>(rng() % 24);
        for (int k = 0; k < n; ++k) markup += pieces[rng() % pieces.size()];
        RichText r = RichText::Parse(markup);
        ASSERT_EQ(r.styles.size(), r.characters.size()) << markup;
        ASSERT_TRUE(Engine::Utf8::IsValid(r.plainText)) << markup;
        for (const auto& link : r.links) {
            ASSERT_GE(link.firstCharacter, 0) << markup;
            // The end is exclusive, so a link that reaches the last character gives a sum equal to
            // the size.
            ASSERT_LE(link.firstCharacter + link.characterCount, static_cast<int>(r.characters.size())) << markup;
        }
        // Whatever it is, escaped it shows as itself (bad bytes as replacement characters).
        ASSERT_EQ(RichText::Parse(RichText::Escape(markup)).plainText, Engine::Utf8::Sanitize(markup)) << markup;
    }
}

}  // namespace
}  // namespace UiTests

// Labels: measured sizes from the font model, wrapping, link hit tests, glyph coverage and the
// styled-text notice.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestFixture.h"

namespace UiTests {
namespace {

using Engine::Node;
using Engine::Text;

class TextTest : public UiTest {
protected:
    Text* MakeLabel(const std::string& markup, Engine::Vector2 size = {300, 24}, float fontSize = 20) {
        if (!canvas) canvas = MakeCanvas("Canvas");
        auto* rect = MakeRect("Label", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
        auto* text = rect->node().AddComponent<Text>();
        text->SetFontSize(fontSize);
        text->SetText(markup);
        return text;
    }
    Node* canvas = nullptr;
};

TEST_F(TextTest, PreferredSizesComeFromTheVisibleCharactersOnly) {
    // Default font at 20: H .66, e .52, l .28, l .28, o .52 em = 45.2 units.
    struct Case {
        const char* markup;
        float width;
    };
    const Case cases[] = {
        {"Hello", 45.2f},
        {"<color=#ff0000>Hello</color>", 45.2f},
        {"<link=x><u>Hello</u></link>", 45.2f},
        {"<b>Hello</b>", 45.2f * 1.06f},
        {"<size=40>Hi</size>", (0.66f + 0.28f) * 40},
        {"Hi\nHello", 45.2f},
        {"Hello   ", 45.2f},  // trailing spaces take no room
        {"", 0.0f},
    };
    for (const auto& c : cases) {
        Text* text = MakeLabel(c.markup);
        EXPECT_NEAR(text->preferredWidth(), c.width, 1e-3) << c.markup;
    }
    EXPECT_NEAR(MakeLabel("Hello")->preferredHeight(), 24, 1e-3);  // one line: 1.2 x the size
    EXPECT_NEAR(MakeLabel("Hi\nHello")->preferredHeight(), 48, 1e-3);
    EXPECT_NEAR(MakeLabel("")->preferredHeight(), 0, 1e-3);

    // The measurer uses the label's own settings for other text.
    Text* label = MakeLabel("whatever", {300, 24}, 40);
    EXPECT_NEAR(label->GetPreferredWidth("\xe2\x80\xa6"), 0.84f * 40, 1e-3);  // the ellipsis
}

TEST_F(TextTest, LongTextWrapsAtSpacesButNeverInsideNoBreakParts) {
    // "aaaa bbbb" is 88.2 wide at 20; with " cccc" it passes the 100 width.
    Text* wrapped = MakeLabel("aaaa bbbb cccc", {100, 24});
    EXPECT_NEAR(wrapped->preferredHeight(), 48, 1e-3);
    auto boxes = wrapped->GetCharacterBoxes();
    ASSERT_EQ(boxes.size(), 14u);
    EXPECT_EQ(boxes[8].line, 0);   // last b
    EXPECT_EQ(boxes[10].line, 1);  // first c starts the second line at the left edge
    EXPECT_NEAR(boxes[10].rect.x, -50, 1e-3);

    Text* kept = MakeLabel("<nobr>aaaa bbbb cccc</nobr>", {100, 24});
    EXPECT_NEAR(kept->preferredHeight(), 24, 1e-3);
    // "Ready to go" is 103.2 wide and " !" would take it to 113.8: the "!" wraps, alone or with "go".
    auto loose = MakeLabel("Ready to go !", {110, 24})->GetCharacterBoxes();
    EXPECT_EQ(loose.back().line, 1);
    EXPECT_EQ(loose[loose.size() - 4].line, 0);
    auto glued = MakeLabel("Ready to go<nobr> !</nobr>", {110, 24})->GetCharacterBoxes();
    EXPECT_EQ(glued.back().line, 1);
    EXPECT_EQ(glued[glued.size() - 4].line, 1);

    Text* overflowing = MakeLabel("aaaa bbbb cccc", {100, 24});
    overflowing->SetHorizontalOverflow(Text::HorizontalWrapMode::OVERFLOW);
    EXPECT_NEAR(overflowing->preferredHeight(), 24, 1e-3);
}

TEST_F(TextTest, LinkHitTestsFindTheLinkUnderAScreenPoint) {
    // 300 x 24 at the screen's centre: x 390..690, y 948..972; left aligned.
    Text* text = MakeLabel("Go <link=a>here</link> or <link=b>there</link>");
    // "Go " is 28.6 wide, so "here" starts at x 418.6 and its "h" is 10.4 wide.
    EXPECT_EQ(text->FindIntersectingLink({423.8f, 960}), 0);
    EXPECT_EQ(text->FindIntersectingLink({400, 960}), -1);     // on "G"
    EXPECT_EQ(text->FindIntersectingLink({423.8f, 990}), -1);  // above the line
    Engine::Vector2 point;
    ASSERT_TRUE(text->GetLinkScreenPoint(1, point));
    EXPECT_EQ(text->FindIntersectingLink(point), 1);
    EXPECT_FALSE(text->GetLinkScreenPoint(2, point));

    // Centred text moves the links with it.
    text->SetAlignment(Engine::TextAnchor::MIDDLE_CENTER);
    EXPECT_EQ(text->FindIntersectingLink({423.8f, 960}), -1);
    ASSERT_TRUE(text->GetLinkScreenPoint(0, point));
    EXPECT_EQ(text->FindIntersectingLink(point), 0);
}

TEST_F(TextTest, FontsKnowTheirCharactersAndSearchTheirFallbacks) {
    auto defaultFont = Engine::Font::Default();
    EXPECT_TRUE(defaultFont->HasCharacters("Zoë's café – 5 € …"));
    EXPECT_FALSE(defaultFont->HasCharacters("Жанна"));

    auto latin = Engine::Font::Load("Prefabs/UiTest/Fonts/Latin");
    ASSERT_NE(latin, nullptr);
    EXPECT_TRUE(latin->HasCharacters("Hi Жанна …"));        // Cyrillic comes from the fallback
    EXPECT_FALSE(latin->HasCharacters("Hi Жанна", false));  // not from the font itself
    std::u32string missing;
    EXPECT_FALSE(latin->HasCharacters("äЖ漢ä\n", true, &missing));
    EXPECT_EQ(missing, U"ä漢");
    // The fallback draws with its own metrics.
    EXPECT_NEAR(latin->Advance(U'Ж', 20, false), 0.6f * 1.5f * 20, 1e-4);

    Text* label = MakeLabel("Name");
    label->SetFont("Prefabs/UiTest/Fonts/Latin");
    EXPECT_TRUE(label->HasCharacters("Борис"));
    EXPECT_FALSE(label->HasCharacters("Zoë"));
    TestSupport::LogCapture log;
    EXPECT_EQ(Engine::Font::Load("Prefabs/UiTest/Fonts/Missing"), nullptr);
    EXPECT_TRUE(log.Contains("font 'Prefabs/UiTest/Fonts/Missing'", Engine::LogLevel::WARNING));
}

TEST_F(TextTest, AChangedLabelIsNoticedOnceAtTheCanvasPass) {
    Text* label = MakeLabel("start");
    Step();
    int notices = 0;
    auto subscription = Text::OnTextChanged.Subscribe(nullptr, [&](Text& t) {
        if (&t == label) ++notices;
    });
    label->SetText("one");
    label->SetText("two");
    EXPECT_EQ(notices, 0);
    Step();
    EXPECT_EQ(notices, 1);
    label->SetText("two");  // no change
    Step();
    EXPECT_EQ(notices, 1);
    label->ForceMeshUpdate();
    EXPECT_EQ(notices, 2);

    // A hidden label waits until it shows.
    label->node().SetActive(false);
    label->SetText("three");
    Step();
    EXPECT_EQ(notices, 2);
    label->node().SetActive(true);
    Step();
    EXPECT_EQ(notices, 3);
}

TEST_F(TextTest, AListenerMayRewriteTheLabelItWasToldAbout) {
    // The highlight pattern: let go of the notice, rewrite, rebuild at once, listen again.
    Text* label = MakeLabel("plain");
    Step();
    int notices = 0;
    Engine::Subscription subscription;
    std::function<void(Text&)> onChanged = [&](Text& t) {
        if (&t != label) return;
        ++notices;
        subscription.Reset();
        std::string s = t.text();
        for (std::size_t p; (p = s.find('[')) != std::string::npos;) s.replace(p, 1, "<color=#ffeb04>");
        for (std::size_t p; (p = s.find(']')) != std::string::npos;) s.replace(p, 1, "</color>");
        t.SetText(s);
        t.ForceMeshUpdate();
        subscription = Text::OnTextChanged.Subscribe(nullptr, onChanged);
    };
    subscription = Text::OnTextChanged.Subscribe(nullptr, onChanged);
    label->SetText("Tap [here]");
    Step(3);
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(label->text(), "Tap <color=#ffeb04>here</color>");
    EXPECT_EQ(label->plainText(), "Tap here");
    subscription.Reset();
}

}  // namespace
}  // namespace UiTests

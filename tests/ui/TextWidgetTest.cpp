// Label components: localised labels that follow the language, one text on several labels, bracketed parts
// coloured, and labels cut with an ellipsis to fit a width.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/platform/Utf8.h"
#include "engine/ui/Text.h"
#include "foundation/StringManager.h"
#include "tests/ui/PresentationResources.h"
#include "tests/ui/WidgetTestFixture.h"
#include "ui/widgets/StyledTextLocalization.h"
#include "ui/widgets/TextGroup.h"
#include "ui/widgets/TextHighlight.h"
#include "ui/widgets/TextLocalization.h"
#include "ui/widgets/TextWidthLimit.h"

namespace WidgetTests {
namespace {

using Corvane::StringManager;
using Corvane::TextHighlight;

// The "id" is what LoadLanguage takes. The tests start out in English and switch to German.
constexpr const char* INDEX = R"({"languages": [
    {"id": "en", "nativeName": "English", "unityName": "English", "files": ["JSON/Strings/en.json"]},
    {"id": "de", "nativeName": "Deutsch", "unityName": "German", "files": ["JSON/Strings/de.json"]}
]})";

// No string service is started in SetUp, because some tests check how labels behave without one.
// Those that need it call StartStrings before the first frame.
class TextWidgetTest : public WidgetTest {
protected:
    // "quit" has no German entry, which gives the language test an id that cannot be translated
    // after the switch. "boosterHint" keeps its brackets in both languages for the highlight test.
    Engine::RuntimeOptions BaseOptions() override {
        resources.Write("JSON/Strings/Strings.json", INDEX);
        resources.Write("JSON/Strings/en.json",
                        R"({"playButton": "Play", "quit": "Quit", "boosterHint": "Use [Fan] now"})");
        resources.Write("JSON/Strings/de.json", R"({"playButton": "Spielen", "boosterHint": "Nutze [Fan] jetzt"})");
        return resources.Options();
    }
    // The canvas is the parent of each label made below, so it has to exist before the first call
    // to Label.
    void SetUp() override {
        WidgetTest::SetUp();
        canvas = MakeCanvas("Canvas");
    }
    // Init runs at once, so strings can be looked up before any frame. The service is also kept in
    // the fixture so that a test can switch the language later.
    StringManager* StartStrings() {
        strings = Engine::Node::Create("Strings")->AddComponent<StringManager>();
        strings->Init();
        return strings;
    }
    // The rectangle is 400 wide for every label, whatever its text. The width-limit tests set
    // their own maximum, which is independent of it.
    Engine::Text* Label(const std::string& name, const std::string& text) {
        auto* label = MakeRect(name, canvas, {0, 0}, {400, 60})->node().AddComponent<Engine::Text>();
        label->SetText(text);
        return label;
    }
    // Called without an id, the component takes the label's own text as the id when it starts. A
    // given id wins over the text: "authored" with the id "quit" ends up as "Quit". Nothing is
    // translated until a frame has run.
    template <class Localization>
    Engine::Text* Localized(const std::string& name, const std::string& text, const std::string& id = "") {
        Engine::Text* label = Label(name, text);
        label->node().AddComponent<Localization>()->SetStringID(id);
        return label;
    }

    TestSupport::PresentationResources resources;
    StringManager* strings = nullptr;
    Engine::Node* canvas = nullptr;
};

// ---- localised labels -----------------------------------------------------------------------------------

template <class T>
class LocalizationTest : public TextWidgetTest {};
using Localizations = ::testing::Types<Corvane::TextLocalization, Corvane::StyledTextLocalization>;
// Every TYPED_TEST of this suite runs once for each of the two components, which holds both to the
// same behaviour. The fixture is a dependent base there, so its members need "this->" and its
// member templates the word "template".
TYPED_TEST_SUITE(LocalizationTest, Localizations);

TYPED_TEST(LocalizationTest, AnAuthoredIdIsLocalisedAtTheStartAndOtherTextsStay) {
    this->StartStrings();
    Engine::Text* byText = this->template Localized<TypeParam>("PlayLabel", "playButton");
    // No string has this id, so the label is left as it was written instead of being emptied.
    Engine::Text* plain = this->template Localized<TypeParam>("Title", "Tessavale");
    Engine::Text* byId = this->template Localized<TypeParam>("QuitLabel", "authored", "quit");
    this->Step();
    EXPECT_EQ(byText->text(), "Play");
    EXPECT_EQ(plain->text(), "Tessavale");
    EXPECT_EQ(byId->text(), "Quit");
    // The id outlives the text it came from. The label now reads "Play", which is no id, so
    // without the stored one a later language change could not be followed.
    EXPECT_EQ(byText->node().template GetComponent<TypeParam>()->stringID(), "playButton");
}

TYPED_TEST(LocalizationTest, ALanguageChangeRelabelsEnabledLabelsAtOnceAndDisabledOnesWhenEnabled) {
    this->StartStrings();
    Engine::Text* shown = this->template Localized<TypeParam>("PlayLabel", "playButton");
    Engine::Text* hidden = this->template Localized<TypeParam>("OtherPlayLabel", "playButton");
    Engine::Text* missing = this->template Localized<TypeParam>("QuitLabel", "x", "quit");
    this->Step();
    auto* hiddenLocalization = hidden->node().template GetComponent<TypeParam>();
    // Disabled after the first frame, so this label already shows "Play" and any change to it must
    // come from being enabled again.
    hiddenLocalization->SetEnabled(false);

    // No frame runs between this call and the checks, so enabled labels are updated inside
    // LoadLanguage itself.
    ASSERT_TRUE(this->strings->LoadLanguage("de"));
    EXPECT_EQ(shown->text(), "Spielen");
    EXPECT_EQ(hidden->text(), "Play");
    EXPECT_EQ(missing->text(), "Quit");  // no German text: the last localised one stays
    // Enabling looks the string up again at once, which makes up for the language change that was
    // missed.
    hiddenLocalization->SetEnabled(true);
    EXPECT_EQ(hidden->text(), "Spielen");
}

TYPED_TEST(LocalizationTest, RefreshingEveryFrameTakesBackTheLocalisedText) {
    this->StartStrings();
    Engine::Text* every = this->template Localized<TypeParam>("PlayLabel", "playButton");
    // Refreshing is off by default. The second label stays without it and shows that an ordinary
    // one keeps whatever other code writes to it.
    every->node().template GetComponent<TypeParam>()->SetRefreshOnUpdate(true);
    Engine::Text* once = this->template Localized<TypeParam>("OtherPlayLabel", "playButton");
    this->Step();
    every->SetText("overwritten");
    once->SetText("overwritten");
    this->Step();
    EXPECT_EQ(every->text(), "Play");
    EXPECT_EQ(once->text(), "overwritten");
}

// StartStrings is not called. A missing service must not fail or blank the label, which goes on
// showing its id.
TYPED_TEST(LocalizationTest, WithoutAStringServiceTheLabelKeepsItsText) {
    Engine::Text* label = this->template Localized<TypeParam>("PlayLabel", "playButton");
    this->Step();
    EXPECT_EQ(label->text(), "playButton");
}

TYPED_TEST(LocalizationTest, ThePreviewUsesATemporaryStringServiceAndRemovesIt) {
    Engine::Text* label = this->Label("PlayLabel", "playButton");
    auto* localization = label->node().template AddComponent<TypeParam>();
    localization->CopyIDFromLabel();
    EXPECT_EQ(localization->stringID(), "playButton");
    // No service has been started and no frame has run, so SetString has to bring its own. The
    // checks below make sure that neither a component on the label nor the shared instance is left
    // behind, where it could pass for the real service.
    localization->SetString();
    EXPECT_EQ(label->text(), "Play");
    EXPECT_EQ(label->node().template GetComponent<StringManager>(), nullptr);
    EXPECT_EQ(StringManager::instance.get(), nullptr);
}

// ---- one text on several labels -------------------------------------------------------------------------

TEST_F(TextWidgetTest, AGroupShowsOneTextOnEveryLabelBelowItInactiveOnesIncluded) {
    Engine::RectTransform* root = MakeRect("BoosterName", canvas, {0, 0}, {400, 60});
    auto* own = root->node().AddComponent<Engine::Text>();
    auto* shadow = MakeRect("Shadow", &root->node(), {2, -2}, {400, 60})->node().AddComponent<Engine::Text>();
    auto* outline = MakeRect("Outline", &root->node(), {0, 0}, {400, 60})->node().AddComponent<Engine::Text>();
    // Switched off before the group is added, so the group has to include inactive nodes when it
    // gathers its labels.
    outline->node().SetActive(false);
    auto* group = root->node().AddComponent<Corvane::TextGroup>();

    group->SetText("12,500");
    EXPECT_EQ(own->text(), "12,500");
    EXPECT_EQ(shadow->text(), "12,500");
    EXPECT_EQ(outline->text(), "12,500");
    // The label on the group's own node and the two below it.
    EXPECT_EQ(group->texts().size(), 3u);

    // A label added later is not taken; a label that is gone is skipped.
    auto* late = MakeRect("Late", &root->node(), {0, 0}, {400, 60})->node().AddComponent<Engine::Text>();
    // Destroyed immediately, so the group still lists a label that no longer exists when the next
    // text is set.
    Engine::DestroyImmediate(&shadow->node());
    group->SetText("Fan");
    EXPECT_EQ(own->text(), "Fan");
    EXPECT_EQ(outline->text(), "Fan");
    EXPECT_EQ(late->text(), "");
    EXPECT_EQ(group->text(), std::optional<std::string>("Fan"));

    // The group reads its text back from the first label, the one on its own node. With that gone
    // it reports no text, although the outline still shows "Fan".
    Engine::DestroyImmediate(own);
    EXPECT_EQ(group->text(), std::nullopt);  // the first label is gone
    auto* empty = Engine::Node::Create("Empty", canvas)->AddComponent<Corvane::TextGroup>();
    EXPECT_EQ(empty->text(), std::nullopt);
    // A group without labels must accept a text and do nothing, so there is no result to check.
    empty->SetText("nothing to show it");
}

// ---- coloured bracketed parts ---------------------------------------------------------------------------

TEST_F(TextWidgetTest, BracketsBecomeColourTagsEachOnItsOwn) {
    // 255, 235 and 4 are ff, eb and 04 in hexadecimal, hence #ffeb04 in the results.
    const Engine::Color32 gold{255, 235, 4, 255};
    // The brackets are replaced one at a time and never paired, so a lone bracket gives a lone tag
    // and "][" gives the closing tag first.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"Use [Fan] now", "Use <color=#ffeb04>Fan</color> now"},
        {"[open only", "<color=#ffeb04>open only"},
        {"close] only", "close</color> only"},
        {"][", "</color><color=#ffeb04>"},
        {"no brackets", "no brackets"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(TextHighlight::GetString(c.in, gold), c.out) << c.in;
    // Each channel takes two lower-case digits with a leading zero: 1, 2 and 171 give 01, 02 and
    // ab. The alpha of 0 does not appear.
    EXPECT_EQ(TextHighlight::GetString("[x]", Engine::Color32(1, 2, 171, 0)), "<color=#0102ab>x</color>");  // no alpha
    // The tags contain no square brackets, so a second pass finds nothing. This lets the highlight
    // be applied again to a label it has already coloured.
    const std::string once = TextHighlight::GetString("[a] and [b]", gold);
    EXPECT_EQ(TextHighlight::GetString(once, gold), once);  // nothing left to replace
}

TEST_F(TextWidgetTest, AHighlightedLabelIsHighlightedAgainAfterEveryChange) {
    StartStrings();
    Engine::Text* label = Localized<Corvane::StyledTextLocalization>("HintLabel", "boosterHint");
    // Rich text starts switched off, so the check after the first frame shows that the highlight
    // turns it on. Otherwise the tags would be shown as plain characters.
    label->SetSupportRichText(false);
    auto* highlight = label->node().AddComponent<TextHighlight>();
    // This label has no highlight component, so its brackets must survive every frame.
    Engine::Text* other = Label("OtherLabel", "[untouched]");
    Step();
    EXPECT_TRUE(label->supportRichText());
    EXPECT_EQ(label->text(), "Use <color=#ffeb04>Fan</color> now");
    EXPECT_EQ(label->plainText(), "Use Fan now");

    strings->LoadLanguage("de");  // the localised label changes, the highlight follows in the same frame
    // Between the language change and the next frame the raw brackets are visible, because the
    // highlight reacts during the frame and not to the change itself.
    EXPECT_EQ(label->text(), "Nutze [Fan] jetzt");
    Step();
    EXPECT_EQ(label->text(), "Nutze <color=#ffeb04>Fan</color> jetzt");
    EXPECT_EQ(other->text(), "[untouched]");

    highlight->SetEnabled(false);
    label->SetText("[plain]");
    Step();
    EXPECT_EQ(label->text(), "[plain]");
    highlight->SetHighlightColor({0, 0, 255, 255});
    // Apply works straight away, without a frame and on a disabled component. The brackets left by
    // the previous step are coloured with the new value, 0, 0, 255 as #0000ff.
    highlight->Apply();
    EXPECT_EQ(label->text(), "<color=#0000ff>plain</color>");
}

// ---- labels cut to a width ------------------------------------------------------------------------------

class TextWidthLimitTest : public TextWidgetTest {
protected:
    // The component is returned and the label comes back through the reference. Horizontal
    // overflow lets the text run on in one line instead of wrapping at the rectangle's edge.
    Corvane::TextWidthLimit* Limited(Engine::Text*& label, const std::string& text, float maxWidth) {
        label = Label("Title", text);
        label->SetHorizontalOverflow(Engine::Text::HorizontalWrapMode::OVERFLOW);
        auto* limit = label->node().AddComponent<Corvane::TextWidthLimit>();
        limit->SetMaxWidth(maxWidth);
        return limit;
    }
    // The longest start of `text` that fits with the ellipsis, followed by it, as the cut should leave it.
    static std::string ExpectedCut(const Engine::Text& label, const std::string& text, float maxWidth) {
        // Byte offsets at which a whole character ends, with 0 for the empty start. A two-byte
        // letter followed by "a" gives 0, 2, 3, so a cut at one of them cannot split a character.
        std::vector<std::size_t> ends{0};
        std::size_t pos = 0;
        char32_t c = 0;
        while (Engine::Utf8::Next(text, pos, c)) ends.push_back(pos);
        const float ellipsis = label.GetPreferredWidth(Corvane::TextWidthLimit::ELLIPSIS);
        // The decrement comes before the first pass, so the whole text is not tried: three
        // one-byte letters give the offsets 0 to 3 and starts of 2, 1 and 0 letters. Callers pass
        // a text that is already too wide.
        for (std::size_t n = ends.size() - 1; n-- > 0;) {
            const std::string start = text.substr(0, ends[n]);
            // The comparison is strict, so a start that fills the width exactly is passed over for
            // a shorter one. The empty start counts too and leaves the ellipsis alone.
            if (maxWidth > label.GetPreferredWidth(start) + ellipsis) return start + Corvane::TextWidthLimit::ELLIPSIS;
        }
        // Reached when not even the ellipsis fits.
        return "";
    }
};

TEST_F(TextWidthLimitTest, ATextThatFitsExactlyIsNotCutAndAWiderOneLosesCharactersFromTheEnd) {
    const std::string title = "Daily tasks and rewards";
    Engine::Text* probe = Label("Probe", title);
    // Measured on a label without a limit, so the two limits below sit exactly at the text's width
    // and one unit under it.
    const float full = probe->preferredWidth();

    Engine::Text* exact = nullptr;
    Limited(exact, title, full);
    Engine::Text* narrow = nullptr;
    auto* limit = Limited(narrow, title, full - 1);
    Step();
    // Equal width counts as fitting for a whole text, whereas a shortened start has to stay below
    // the limit.
    EXPECT_EQ(exact->text(), title);
    const std::string cut = ExpectedCut(*narrow, title, full - 1);
    EXPECT_EQ(narrow->text(), cut);
    EXPECT_EQ(cut, "Daily tasks and rewar\u2026");  // what our font model makes of it
    EXPECT_LT(narrow->preferredWidth(), full - 1);
    EXPECT_FLOAT_EQ(limit->ellipsisWidth(), narrow->GetPreferredWidth("\u2026"));
    // The cache holds the cut text and not the title, so the component's own change is not taken
    // for a new text in the next frame.
    EXPECT_EQ(limit->cachedString(), std::optional<std::string>(cut));
}

TEST_F(TextWidthLimitTest, AFullTextSetAgainIsCutAgainInTheSameFrame) {
    Engine::Text* label = nullptr;
    Limited(label, "Quorbel champion of the week", 150);
    Step();
    const std::string cut = label->text();
    ASSERT_NE(cut, "Quorbel champion of the week");
    // The same text as at the beginning, but different from the cached cut one, so it has to be
    // noticed as a change and cut again.
    label->SetText("Quorbel champion of the week");
    Step();  // cut after the frame's updates
    EXPECT_EQ(label->text(), cut);
    label->SetText("Short");
    Step();
    EXPECT_EQ(label->text(), "Short");
}

TEST_F(TextWidthLimitTest, ChangingTheWidthMeasuresAgainAtOnceAndCutsAtWholeCharacters) {
    // Four of these letters take two bytes each in UTF-8, so cutting by bytes could leave half a
    // letter at the end.
    const std::string name = "\u00c9lodie \u00d1\u00fanez-\u00d6berg";
    Engine::Text* label = nullptr;
    auto* limit = Limited(label, name, 2000);
    Step();
    EXPECT_EQ(label->text(), name);
    // The label still shows the full name here, so this is half of the name's width. The new limit
    // takes effect inside the call, without a frame.
    limit->SetMaxWidth(label->preferredWidth() / 2);
    EXPECT_EQ(label->text(), ExpectedCut(*label, name, limit->maxWidth()));
    EXPECT_TRUE(Engine::Utf8::IsValid(label->text()));

    limit->SetMaxWidth(1);  // nothing fits: the label ends up empty, the full text stays cached
    EXPECT_EQ(label->text(), "");
    EXPECT_NE(limit->cachedString(), std::optional<std::string>(""));
    Step();
    // The next frame takes the empty label for a new text and caches that, so the full name is no
    // longer held there.
    EXPECT_EQ(limit->cachedString(), std::optional<std::string>(""));
}

}  // namespace
}  // namespace WidgetTests

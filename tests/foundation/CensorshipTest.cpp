// The text filter for typed names: whole words after lower-casing, and emoji beyond the basic plane.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/platform/ResourceFiles.h"
#include "foundation/CensorshipManager.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestRuntime.h"

namespace {

using Corvane::CensorshipManager;

class CensorshipTest : public TestSupport::RuntimeTest {
protected:
    CensorshipManager* StartWith(const char* list) {
        Engine::ResourceFiles::SetFolder(resources.path());
        std::filesystem::remove_all(resources.Path("JSON"));
        if (list) {
            std::filesystem::create_directories(resources.Path("JSON"));
            std::ofstream(resources.Path("JSON/Censorship.json")) << list;
        }
        auto* filter = Engine::Node::Create("Filter")->AddComponent<CensorshipManager>();
        filter->Init();
        return filter;
    }
    TestSupport::TempFolder resources;
};

TEST_F(CensorshipTest, RejectsListedWholeWordsAndCharactersBeyondTheBasicPlane) {
    CensorshipManager* filter = StartWith(R"({"badWords": ["heck", "Darn", "heck"]})");
    const struct {
        const char* text;
        bool allowEmoji;
        bool valid;
    } cases[] = {
        {"heck", false, false},
        {"HECK", false, false},       // the typed word is lower-cased
        {"darn", false, false},       // and so is a list entry written with a capital
        {"nice heck", false, false},  // any word counts
        {"heckler", false, true},     // a listed word inside a longer one passes
        {"heck!", false, true},       // punctuation belongs to the word
        {"a\theck", false, true},     // only spaces cut words
        {"", false, true},
        {"two  spaces", false, true},            // the empty word between them is not listed
        {"Kai \xF0\x9F\x98\x80", false, false},  // U+1F600, beyond the basic plane
        {"Kai \xF0\x9F\x98\x80", true, true},
        {"Kai \xE2\x9D\xA4", false, true},  // U+2764 lies inside it
        {"\xF0\x9F\x98\x80 heck", true, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(filter->IsValidText(c.text, c.allowEmoji), c.valid) << c.text << " emoji " << c.allowEmoji;
    EXPECT_EQ(filter->badWords().size(), 2u);
    EXPECT_FALSE(filter->initialized());  // the filter's start never marks it initialised
}

TEST_F(CensorshipTest, AnEmptyEntryMatchesOnlyEmptyWords) {
    CensorshipManager* filter = StartWith(R"({"badWords": [""]})");
    EXPECT_FALSE(filter->IsValidText("", false));
    EXPECT_FALSE(filter->IsValidText("two  spaces", false));
    EXPECT_FALSE(filter->IsValidText("trailing ", false));
    EXPECT_TRUE(filter->IsValidText("one space", false));
}

TEST_F(CensorshipTest, WithoutAListOnlyTheEmojiRuleApplies) {
    const char* lists[] = {nullptr, "{\"badWords\": [", R"({"words": ["heck"]})"};
    for (const char* list : lists) {
        CensorshipManager* filter = StartWith(list);
        EXPECT_TRUE(filter->IsValidText("heck", false)) << (list ? list : "(no file)");
        EXPECT_FALSE(filter->IsValidText("\xF0\x9F\x98\x80", false)) << (list ? list : "(no file)");
        Engine::DestroyImmediate(&filter->node());
    }
    // Before its start too.
    Engine::ResourceFiles::Reset();
    auto* unstarted = Engine::Node::Create("Unstarted")->AddComponent<CensorshipManager>();
    EXPECT_TRUE(unstarted->IsValidText("fuck", false));
}

TEST_F(CensorshipTest, TheShippedListRejectsAListedWord) {
    auto* filter = Engine::Node::Create("Filter")->AddComponent<CensorshipManager>();
    filter->Init();
    EXPECT_GT(filter->badWords().size(), 10u);
    EXPECT_FALSE(filter->IsValidText("Big Fuck", false));
    EXPECT_TRUE(filter->IsValidText("Friendly Player", false));
    for (const std::string& word : filter->badWords()) EXPECT_TRUE(filter->IsValidText(word + "x", true)) << word;
}

}  // namespace

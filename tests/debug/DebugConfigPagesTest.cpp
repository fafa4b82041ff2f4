// The configuration and remote data pages on the booted game: the search over the raw entries, what an
// edit stores, and the remote parameters with the bullet on those the local configuration lacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "debug/DebugConfigPopup.h"
#include "debug/DebugConfigPopupElement.h"
#include "debug/DebugHeaderControl.h"
#include "debug/DebugLabelControl.h"
#include "debug/DebugPageText.h"
#include "debug/DebugRemoteDataPopup.h"
#include "engine/platform/BuildSettings.h"
#include "foundation/Config.h"
#include "services/cloudservices/RemoteConfigClient.h"
#include "tests/debug/DebugPagesFixture.h"

namespace DebugTest {
namespace {

using Corvane::Config;
using Corvane::DebugConfigPopupElement;
using Corvane::Json;
using TestSupport::UiDriver;

// Boots the unlocked game, opens the configuration page or the remote data page, and compares the
// rows with the data behind them: the raw entries of Config, or the parameters held by
// RemoteConfigClient. Searches and edits go through the on-screen controls, and the outcome is
// read from the rows and, for edits, from Config too. The remote data has to be dispatched before
// its page is opened.
class DebugConfigPageTest : public DebugPagesFixture {
protected:
    // The rows shown now, each as its key and its two ends ("T-", "-B", "TB", "--").
    static std::vector<std::string> ShownRows(const Corvane::DebugConfigPopup& page) {
        std::vector<std::string> rows;
        for (const auto& element : page.elements()) {
            // The null test comes first because the rest dereferences the element. A row counts as
            // shown by its own active flag, so one that the search has switched off can stay in
            // the list.
            if (!element || !element->node().activeSelf()) continue;
            const bool top = element->node().FindInSubtree("BackgroundTopRound")->activeSelf();
            const bool bottom = element->node().FindInSubtree("BackgroundBottomRound")->activeSelf();
            rows.push_back(element->key() + " " + (top ? "T" : "-") + (bottom ? "B" : "-"));
        }
        return rows;
    }
};

TEST_F(DebugConfigPageTest, TheSearchKeepsTheMatchingKeysWithRoundedEnds) {
    ASSERT_TRUE(BootUnlocked());
    auto& page = OpenPage<Corvane::DebugConfigPopup>();
    const std::size_t entries = Config::instance().rawEntries().size();
    ASSERT_EQ(page.elements().size(), entries);
    // Rows follow the order of the raw entries, so the first row carries the first key.
    EXPECT_EQ(page.elements().front()->key(), Config::instance().rawEntries().begin()->first);

    // Upper case and blanks around the text make no difference.
    ASSERT_TRUE(UiDriver::Type("SearchInputField", "  LEVEL.turnduration "));
    // The text is found inside the key, not only at its start. A single match is both the first
    // and the last row, so both of its ends are rounded.
    EXPECT_EQ(ShownRows(page), (std::vector<std::string>{"game.level.turnDuration TB"}));

    ASSERT_TRUE(Tap("SearchResetButton"));
    const std::vector<std::string> all = ShownRows(page);
    ASSERT_EQ(all.size(), entries);
    // The last two characters of each string are the mark for the ends. The top is rounded only on
    // the first row and the bottom only on the last.
    EXPECT_EQ(all.front().substr(all.front().size() - 2), "T-");
    EXPECT_EQ(all.back().substr(all.back().size() - 2), "-B");
    EXPECT_EQ(all[1].substr(all[1].size() - 2), "--");
}

TEST_F(DebugConfigPageTest, AnEditStoresTheValueItSpellsAndDropsTheOverrides) {
    ASSERT_TRUE(BootUnlocked());
    OpenPage<Corvane::DebugConfigPopup>();
    const std::string row = "game.level.turnDuration";
    ASSERT_EQ(UiDriver::TextOf(row + "/InputField"), Config::instance().rawEntries().find(row)->second.dump());

    struct Case {
        const char* typed;
        Json stored;
    };
    // Text that reads as JSON is stored with its type, so 30 becomes a number and [1,2] an array.
    // TRUE counts as a boolean in spite of its case, and abc is kept as a string.
    const std::vector<Case> cases = {
        {"30", Json(30)}, {"abc", Json("abc")}, {"[1,2]", Json::array({1, 2})}, {"TRUE", Json(true)}, {"", Json("")},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Enter(row, c.typed)) << c.typed;
        EXPECT_EQ(Config::instance().rawEntries().find(row)->second, c.stored) << c.typed;
        EXPECT_EQ(UiDriver::TextOf(row + "/InputField"), c.typed);  // the field keeps what was typed
    }

    // Text that is no value leaves the entry as it was.
    ASSERT_TRUE(Enter(row, "30"));
    // The 30 entered just before gives a known value to fall back on. An object that is never
    // closed is refused, whereas abc above was taken as plain text.
    ASSERT_TRUE(Enter(row, "{"));
    EXPECT_EQ(Config::instance().rawEntries().find(row)->second, Json(30));

    // An override of the in-match page goes with any edit of a raw entry.
    Config::instance().SetValue<float>("game.combo.emptyDuration", 12.0f);
    ASSERT_TRUE(Enter(row, "25"));
    // The edit was made to another key, yet the 12 set above is gone and the getter returns the
    // raw entry again. The fallback of -1 would show up if the key were missing.
    EXPECT_EQ(Config::instance().GetValue<float>("game.combo.emptyDuration", -1.0f),
              Config::instance().rawEntries().find("game.combo.emptyDuration")->second.get<float>());
    EXPECT_EQ(Config::instance().GetValue<float>(row, 0.0f), 25.0f);
}

TEST_F(DebugConfigPageTest, NoRowShowsASecretBuildSetting) {
    ASSERT_TRUE(BootUnlocked());
    auto& page = OpenPage<Corvane::DebugConfigPopup>();
    std::vector<std::string> secrets;
    // Empty settings are left out because an empty text is found in every string, which would make
    // every row fail.
    for (const std::string& name : Engine::BuildSettings::Names())
        if (Engine::BuildSettings::IsSecret(name) && !Engine::BuildSettings::Get(name).empty())
            secrets.push_back(Engine::BuildSettings::Get(name));
    // With no secret to look for, the loop below would pass without checking anything.
    ASSERT_FALSE(secrets.empty());
    for (const auto& element : page.elements()) {
        const std::string shown = element->key() + " " + element->inputField()->text();
        for (const std::string& secret : secrets) EXPECT_EQ(shown.find(secret), std::string::npos) << element->key();
    }
}

class DebugRemoteDataPageTest : public DebugPagesFixture {};

TEST_F(DebugRemoteDataPageTest, OnlyTheConfigurationParameterMissingHereIsBulleted) {
    ASSERT_TRUE(BootUnlocked());
    // What the client last received, as it keeps it.
    Corvane::RemoteConfigClient& client = *Corvane::RemoteConfigClient::instance;
    // Both spellings of the prefix, with a dot and with an underscore, mark a configuration
    // parameter. The rewards entry has neither, so it is listed without a bullet.
    client.Dispatch(Json::parse(R"({
        "config.game.level.turnDuration": 25,
        "config.game.level.noSuchKey": 3,
        "config_game_level_otherMissing": true,
        "rewards": {"daily": [{"coins": 50}]}
    })"));
    OpenPage<Corvane::DebugRemoteDataPopup>();
    const std::string bullet = Corvane::DebugPageText::MISSING_MARKER;
    struct Shown {
        std::string title;
        std::string value;
    };
    std::vector<Shown> shown;
    const auto labels = Content()->node().GetComponentsInChildren<Corvane::DebugLabelControl>();
    // Four parameters with a title and a value each. The loop below reads labels in pairs, so the
    // count must be right before it runs.
    ASSERT_EQ(labels.size(), 8u);
    for (std::size_t i = 0; i < labels.size(); i += 2)
        shown.push_back({labels[i]->node().name(), labels[i + 1]->node().name()});  // rows bear their titles
    EXPECT_EQ(shown[0].title, "config.game.level.turnDuration");
    EXPECT_EQ(shown[0].value, "25");
    EXPECT_EQ(shown[1].title, bullet + "config.game.level.noSuchKey");
    EXPECT_EQ(shown[2].title, bullet + "config_game_level_otherMissing");
    EXPECT_EQ(shown[2].value, "true");
    EXPECT_EQ(shown[3].title, "rewards");
    // A nested value is written on one line, with a blank after the colon.
    EXPECT_EQ(shown[3].value.find('\n'), std::string::npos);
    EXPECT_NE(shown[3].value.find("\"coins\": 50"), std::string::npos);
}

TEST_F(DebugRemoteDataPageTest, WithoutRemoteDataOnlyTheHeaderShows) {
    ASSERT_TRUE(BootUnlocked());
    ASSERT_FALSE(Corvane::RemoteConfigClient::instance->cachedGameParameters());  // nothing fetched on this machine
    OpenPage<Corvane::DebugRemoteDataPopup>();
    const auto headers = Content()->node().GetComponentsInChildren<Corvane::DebugHeaderControl>();
    ASSERT_EQ(headers.size(), 1u);
    EXPECT_EQ(headers[0]->text()->text(), "NO REMOTE DATA DEFINED");
    EXPECT_TRUE(Content()->node().GetComponentsInChildren<Corvane::DebugLabelControl>().empty());
}

}  // namespace
}  // namespace DebugTest

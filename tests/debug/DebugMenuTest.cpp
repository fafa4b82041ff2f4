// The debug menu's popup and main page: who may open it, what the main page lists, the search, and how
// Back, Close, Escape and the dimmer leave a page.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "debug/Cheats.h"
#include "debug/DebugButtonControl.h"
#include "debug/DebugEntryControl.h"
#include "debug/DebugMainPopup.h"
#include "debug/DebugMarketingPopup.h"
#include "debug/DebugPopupContainer.h"
#include "debug/DebugSearchControl.h"
#include "debug/DebugToggleSwitchControl.h"
#include "engine/platform/Utf8.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "screens/MatchScreen.h"
#include "tests/debug/DebugFixture.h"
#include "tests/support/UiDriver.h"
#include "ui/navigation/ScreenManager.h"

namespace DebugTest {
namespace {

using Corvane::DebugEntryControl;
using Corvane::DebugMainPopup;
using Corvane::Params;
using TestSupport::UiDriver;

// A page of one button whose tap closes the popup with a parameter of its own.
class ClosingPage final : public Corvane::DebugPopupBase {
public:
    std::string title() const override { return "Closing"; }
    void CreateControls(Engine::Transform* parent) override {
        // The result is passed as a std::string because the test reads it back with
        // Get<std::string>. The first argument, false, marks the close as not cancelled.
        Corvane::DebugButtonControl::Create(
            parent, "Finish", [this] { Close(false, "result", std::string("done")); }, true, true);
    }
};

class DebugMenuTest : public DebugFixture {
protected:
    // The lock has to be opened before the popup is shown, since a locked menu closes itself at
    // once. The result is false when the boot fails or the menu is not the current popup.
    bool OpenMenu() {
        if (!BootQuietly()) return false;
        Corvane::Cheats::SetUnlocked(true);
        Open("debug");
        return CurrentPopup() == "debug";
    }
    // Gives null both when the popup is not there and when it shows some other page, so tests also
    // use it to ask whether the main page is the one on show.
    static DebugMainPopup* Main(const std::string& id = "debug") {
        Corvane::DebugPopupContainer* container = Container(id);
        return container ? dynamic_cast<DebugMainPopup*>(container->content()) : nullptr;
    }
    // Keeps the page's own order and leaves out entries that a search has hidden.
    static std::vector<std::string> Shown(const DebugMainPopup& page) {
        std::vector<std::string> titles;
        for (const auto& entry : page.orderedEntries())
            if (entry && entry->node().activeInHierarchy()) titles.push_back(entry->text()->text());
        return titles;
    }
    // Writes an entry's two end flags as text: "T-" opens a group, "-B" closes it, "--" lies
    // inside it and "TB" stands alone.
    static std::string Ends(const DebugEntryControl& entry) {
        return std::string(entry.isTop() ? "T" : "-") + (entry.isBottom() ? "B" : "-");
    }
    // Takes the main page and its first search control without checking either, so it may be
    // called only while the "debug" popup shows the main page.
    static Engine::InputField& SearchField() {
        return *Main()
                    ->contentContainer()
                    ->node()
                    .GetComponentsInChildren<Corvane::DebugSearchControl>()[0]
                    ->inputField();
    }
    // The tests read the filtered list straight after this call without running a frame, so the
    // filter has to work as the text is set.
    static void Search(const std::string& text) { SearchField().SetText(text); }
    static std::string SearchText() { return SearchField().text(); }
};

TEST_F(DebugMenuTest, WhileTheLockIsClosedTheMenuClosesAtOnceAsCancelled) {
    ASSERT_TRUE(BootQuietly());
    const int before = saves();
    // Calls Show directly because Open would run a whole second, and this test wants the menu gone
    // within two frames.
    popups().Show(
        "debug",
        [this](bool canceled, const Params& p) {
            m_closed = Closed{canceled, p};
        },
        Params(), false);
    Step(2);
    EXPECT_NE(CurrentPopup(), "debug");
    ASSERT_TRUE(m_closed.has_value());
    EXPECT_TRUE(m_closed->canceled);
    EXPECT_EQ(saves(), before);  // no page was shown, so nothing was saved
}

TEST_F(DebugMenuTest, TheMainPageListsTheTwentyFourEntriesInTheirGroups) {
    ASSERT_TRUE(OpenMenu());
    Corvane::DebugPopupContainer& container = *Container("debug");
    EXPECT_EQ(container.titleText()->text(), "Debug");
    EXPECT_FALSE(container.backButton()->activeSelf());
    DebugMainPopup& page = *Main();

    struct Row {
        const char* title;
        char32_t glyph;
        Engine::Color32 background;
        const char* ends;
    };
    // The rows stand in display order, and their end marks divide them into groups of 7, 3, 6 and
    // 8, which makes 24. Adding or moving an entry also shifts the spacer positions and the totals
    // checked further down.
    const std::vector<Row> rows = {
        {"Profile", 0xF007, {94, 92, 230, 255}, "T-"},          {"Player Stats", 0xF200, {191, 90, 242, 255}, "--"},
        {"Trophy Progress", 0xF091, {255, 159, 10, 255}, "--"}, {"Boosters", 0xF0E7, {50, 215, 75, 255}, "--"},
        {"Stages", 0xF008, {255, 69, 58, 255}, "--"},           {"Avatars", 0xF3E0, {102, 212, 207, 255}, "--"},
        {"Emotes", 0xF58C, {255, 214, 10, 255}, "-B"},          {"Free Booster Box", 0xF06B, {90, 200, 245, 255}, "T-"},
        {"Bonus Ftue", 0xF022, {10, 132, 255, 255}, "--"},      {"Daily Tasks", 0xF274, {191, 90, 242, 255}, "-B"},
        {"Tutorials", 0xF02D, {50, 215, 75, 255}, "T-"},        {"Progress Gates", 0xF3C1, {255, 214, 10, 255}, "--"},
        {"Notifications", 0xF0F3, {255, 159, 10, 255}, "--"},   {"Rating", 0xF118, {255, 69, 58, 255}, "--"},
        {"Purchases", 0xF07A, {191, 90, 242, 255}, "--"},       {"Segmentation", 0xF0C0, {10, 132, 255, 255}, "-B"},
        {"Advertising", 0xF155, {50, 215, 75, 255}, "T-"},      {"Server Time", 0xF017, {255, 69, 58, 255}, "--"},
        {"Remote Data", 0xF471, {10, 132, 255, 255}, "--"},     {"Version Update", 0xF35B, {191, 90, 242, 255}, "--"},
        {"Configuration", 0xF0AD, {255, 159, 10, 255}, "--"},   {"Cloud Save", 0xF0C2, {255, 214, 10, 255}, "--"},
        {"AI Simulation", 0xF544, {90, 200, 245, 255}, "--"},   {"General", 0xF013, {152, 152, 157, 255}, "-B"},
    };
    // Stops the test on a different size, because the loop indexes the page's entries by the
    // table's length.
    ASSERT_EQ(page.orderedEntries().size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const DebugEntryControl& entry = *page.orderedEntries()[i];
        SCOPED_TRACE(rows[i].title);
        EXPECT_EQ(entry.node().name(), rows[i].title);
        EXPECT_EQ(entry.text()->text(), rows[i].title);
        EXPECT_EQ(entry.icon()->text(), Engine::Utf8::Encode(rows[i].glyph));
        EXPECT_TRUE(entry.icon()->HasCharacters(entry.icon()->text())) << "the icon font draws the glyph";
        EXPECT_EQ(entry.iconBackground()->color().ToColor32(), rows[i].background);
        // The last row, General, is the one entry with a grey glyph; the others are white.
        const Engine::Color32 foreground =
            rows[i].glyph == 0xF013 ? Engine::Color32{210, 210, 212, 255} : Engine::Color32{255, 255, 255, 255};
        EXPECT_EQ(entry.icon()->color().ToColor32(), foreground);
        EXPECT_EQ(Ends(entry), rows[i].ends);
        EXPECT_EQ(page.PageOf(&entry)->title(), rows[i].title);
    }
    // The search row first, then the entries with a spacer after the seventh, tenth and sixteenth.
    std::vector<std::string> order;
    for (Engine::Node* child : page.contentContainer()->node().children()) order.push_back(child->name());
    // One search row, 24 entries and 3 spacers make 28. The search row takes place 0 and the first
    // seven entries places 1 to 7, so the first spacer is at 8; three more entries put the next at
    // 12, and six more the last at 19.
    ASSERT_EQ(order.size(), 28u);
    EXPECT_EQ(order[0], "DebugSearchControl");
    EXPECT_EQ(order[8], "Spacer");
    EXPECT_EQ(order[12], "Spacer");
    EXPECT_EQ(order[19], "Spacer");
    EXPECT_EQ(page.spacers().size(), 3u);
}

TEST_F(DebugMenuTest, TheSearchFiltersByTitleAndKeywordAndGivesTheMatchesTheirOwnEnds) {
    ASSERT_TRUE(OpenMenu());
    DebugMainPopup& page = *Main();
    struct Case {
        const char* typed;
        std::vector<std::string> shown;
    };
    // " SEG " shows that case and outer spaces do not matter. "cpi" finds Segmentation and "st"
    // finds Advertising although neither title contains the typed text, so those matches come from
    // keywords.
    const std::vector<Case> cases = {
        {"seg", {"Segmentation"}},
        {" SEG ", {"Segmentation"}},
        {"ads", {"Advertising"}},  // its keyword "remove ads"
        {"time", {"Server Time"}},
        {"cpi", {"Segmentation"}},
        {"st", {"Player Stats", "Boosters", "Stages", "Free Booster Box", "Advertising"}},
        {"zzz", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Search(c.typed);
        EXPECT_EQ(Shown(page), c.shown);
        std::vector<std::string> ends;
        for (const auto& entry : page.orderedEntries())
            if (entry->node().activeInHierarchy()) ends.push_back(Ends(*entry));
        // The ends are worked out anew for the matches. With "st", Player Stats goes from "--" to
        // "T-" and Advertising from "T-" to "-B". For "zzz" neither block runs, which matters
        // because front() and back() must not be called on an empty list.
        if (c.shown.size() == 1) {
            EXPECT_EQ(ends, (std::vector<std::string>{"TB"}));
        }
        if (c.shown.size() > 1) {
            EXPECT_EQ(ends.front(), "T-");
            EXPECT_EQ(ends.back(), "-B");
        }
        for (const auto& spacer : page.spacers()) EXPECT_FALSE(spacer->activeSelf());
    }
    // Clearing the field (here with its reset button) brings back all 24 with their group ends.
    ASSERT_TRUE(UiDriver::Tap("SearchResetButton"));
    EXPECT_EQ(Shown(page).size(), 24u);
    // Places 6, 7 and 15 are Emotes, Free Booster Box and Segmentation, all at the edge of a
    // group. Segmentation was "TB" while it was the only match, so its old mark has to come back.
    EXPECT_EQ(Ends(*page.orderedEntries()[6]), "-B");
    EXPECT_EQ(Ends(*page.orderedEntries()[7]), "T-");
    EXPECT_EQ(Ends(*page.orderedEntries()[15]), "-B");
    for (const auto& spacer : page.spacers()) EXPECT_TRUE(spacer->activeSelf());
}

TEST_F(DebugMenuTest, EscapeOnTheRootClosesItAsNotCancelled) {
    ASSERT_TRUE(OpenMenu());
    ASSERT_TRUE(UiDriver::Key("Escape"));
    EXPECT_EQ(CurrentPopup(), "");
    ASSERT_TRUE(m_closed.has_value());
    // Leaving the root with Escape counts as a normal close, unlike the close button on a page
    // opened from it, which reports a cancel.
    EXPECT_FALSE(m_closed->canceled);
}

TEST_F(DebugMenuTest, BackOrEscapeFromAPageGiveANewRootAndCloseOrTheDimmerCloseBoth) {
    enum class Leave { BACK, ESCAPE, CLOSE, DIMMER };
    struct Case {
        Leave leave;
        bool rootStays;
        int saves;
    };
    ASSERT_TRUE(OpenMenu());
    // The cases run one after another in the same game. Closing both popups costs one save more
    // than going back, because the root closes as well.
    for (const Case& c : std::vector<Case>{
             {Leave::BACK, true, 2}, {Leave::ESCAPE, true, 2}, {Leave::CLOSE, false, 3}, {Leave::DIMMER, false, 3}}) {
        SCOPED_TRACE(static_cast<int>(c.leave));
        // Back and Escape leave the root open for the next case, so only the dimmer case, which
        // follows the close button, has to open the menu again.
        if (CurrentPopup() != "debug") Open("debug");
        ASSERT_EQ(CurrentPopup(), "debug");
        m_closed.reset();
        // "rat" keeps the Rating entry visible for the tap and leaves text in the field, so an
        // empty field afterwards proves that the main page is a new one.
        Search("rat");
        // Taken after the menu is open and filtered, so the difference covers just entering the
        // page and leaving it.
        const int savesBefore = saves();
        ASSERT_TRUE(UiDriver::Tap("Rating"));
        RunFor(1.0);
        ASSERT_EQ(CurrentPopup(), "debugEntry");
        EXPECT_EQ(Container("debugEntry")->titleText()->text(), "Rating");
        EXPECT_TRUE(Container("debugEntry")->backButton()->activeSelf());
        switch (c.leave) {
            case Leave::BACK:
                // The full path is needed because the root uses the same kind of container; it
                // picks the header button of the page and not that of the root.
                ASSERT_TRUE(UiDriver::Tap("debugEntry/Window/Header/BackButton"));
                break;
            case Leave::ESCAPE:
                ASSERT_TRUE(UiDriver::Key("Escape"));
                break;
            case Leave::CLOSE:
                ASSERT_TRUE(UiDriver::Tap("debugEntry/Window/Header/CloseButton"));
                break;
            case Leave::DIMMER:
                // A point near the corner of the screen, which lands on the dimmer and not on the
                // window.
                UiDriver::TapAt({20, 20});
                break;
        }
        Step(2);
        EXPECT_EQ(saves() - savesBefore, c.saves);
        if (c.rootStays) {
            ASSERT_EQ(CurrentPopup(), "debug");
            // A new main page: an empty search field (it held "rat") and every entry.
            EXPECT_EQ(SearchText(), "");
            EXPECT_EQ(Shown(*Main()).size(), 24u);
            // The callback belongs to the root, which is still open, so it must not have run yet.
            EXPECT_FALSE(m_closed.has_value());
        } else {
            EXPECT_EQ(CurrentPopup(), "");
            ASSERT_TRUE(m_closed.has_value());
            EXPECT_TRUE(m_closed->canceled);
        }
    }
}

TEST_F(DebugMenuTest, APageOpenedOnItsOwnClosesWithItsOwnAnswer) {
    enum class Leave { BACK, ESCAPE, CLOSE, PAGE };
    struct Case {
        Leave leave;
        bool canceled;
        bool result;
    };
    ASSERT_TRUE(BootQuietly());
    Corvane::Cheats::SetUnlocked(true);
    // There is no root beneath this page, so Back and Escape close it for good and report no
    // cancel. The close button reports a cancel, and only the page's own button sends a parameter.
    for (const Case& c : std::vector<Case>{{Leave::BACK, false, false},
                                           {Leave::ESCAPE, false, false},
                                           {Leave::CLOSE, true, false},
                                           {Leave::PAGE, false, true}}) {
        SCOPED_TRACE(static_cast<int>(c.leave));
        auto page = std::make_shared<ClosingPage>();
        Open("debugEntry", Params::Of("content", Corvane::DebugPopupBase::Content(page)));
        ASSERT_EQ(CurrentPopup(), "debugEntry");
        // The container must show the very object that was passed in, not a page built from it.
        ASSERT_EQ(Container("debugEntry")->content(), page.get());
        switch (c.leave) {
            case Leave::BACK:
                ASSERT_TRUE(UiDriver::Tap("debugEntry/Window/Header/BackButton"));
                break;
            case Leave::ESCAPE:
                ASSERT_TRUE(UiDriver::Key("Escape"));
                break;
            case Leave::CLOSE:
                ASSERT_TRUE(UiDriver::Tap("debugEntry/Window/Header/CloseButton"));
                break;
            case Leave::PAGE:
                ASSERT_TRUE(UiDriver::Tap("Finish"));
                break;
        }
        EXPECT_EQ(CurrentPopup(), "");
        ASSERT_TRUE(m_closed.has_value());
        EXPECT_EQ(m_closed->canceled, c.canceled);
        // A missing result reads as the empty string and so compares as false. The next check goes
        // further and makes sure that no parameter at all came back in those cases.
        EXPECT_EQ(Params::Get<std::string>(m_closed->param, "result", "") == "done", c.result);
        EXPECT_EQ(m_closed->param.has(), c.result);
    }
}

TEST_F(DebugMenuTest, EscapeDuringTheAppearPulseDoesNothing) {
    ASSERT_TRUE(BootQuietly());
    Corvane::Cheats::SetUnlocked(true);
    // Shown directly because Open runs a second to let the popup finish appearing, and the key has
    // to arrive before that.
    popups().Show(
        "debug",
        [this](bool canceled, const Params& p) {
            m_closed = Closed{canceled, p};
        },
        Params(), false);
    ASSERT_TRUE(UiDriver::Key("Escape"));
    EXPECT_EQ(CurrentPopup(), "debug");
    EXPECT_FALSE(m_closed.has_value());
}

TEST_F(DebugMenuTest, APageThatIsNoPageShowsTheMainPage) {
    ASSERT_TRUE(BootQuietly());
    Corvane::Cheats::SetUnlocked(true);
    // The content is a plain string instead of a page. The container then falls back to the main
    // page, even under the "debugEntry" id.
    Open("debugEntry", Params::Of("content", std::string("Profile")));
    ASSERT_EQ(CurrentPopup(), "debugEntry");
    EXPECT_NE(Main("debugEntry"), nullptr);
}

TEST_F(DebugMenuTest, AToastDuringAToastStartsAgainWithTheNewText) {
    ASSERT_TRUE(OpenMenu());
    Corvane::DebugPopupContainer& container = *Container("debug");
    Main()->ShowToast("first");
    RunFor(0.5);
    Main()->ShowToast("second");
    EXPECT_EQ(container.toastText()->text(), "second");
    EXPECT_TRUE(container.toastTweener()->playing());
    // A tenth of a second after the second toast the alpha must still be low. That tells a fade
    // started afresh from a running toast that merely changed its text.
    RunFor(0.1);
    EXPECT_LT(container.toastTweener()->node().GetComponent<Engine::CanvasGroup>()->alpha(), 0.5f);
}

TEST_F(DebugMenuTest, APopupClosingOverAPageLeavesANewMainPageThere) {
    ASSERT_TRUE(BootQuietly());
    Corvane::Cheats::SetUnlocked(true);
    auto page = std::make_shared<ClosingPage>();
    Open("debugEntry", Params::Of("content", Corvane::DebugPopupBase::Content(page)));
    std::optional<Closed> rated;
    // The answer goes into a variable of its own because Open clears the one it is given and the
    // callback keeps a pointer to it; the page below still reports to m_closed.
    Open("rateUs", Params(), &rated);
    ASSERT_EQ(CurrentPopup(), "rateUs");
    ASSERT_TRUE(UiDriver::Key("Escape"));
    RunFor(1.0);
    ASSERT_EQ(CurrentPopup(), "debugEntry");
    // The page passed in at the start does not come back: the container now holds a main page,
    // with the title "Debug" and all 24 entries.
    EXPECT_NE(Main("debugEntry"), nullptr);
    EXPECT_EQ(Container("debugEntry")->titleText()->text(), "Debug");
    EXPECT_EQ(Shown(*Main("debugEntry")).size(), 24u);
}

TEST_F(DebugMenuTest, TheSettingsDebugButtonOpensTheMenuOnlyWhileTheLockIsOpen) {
    ASSERT_TRUE(BootQuietly());
    Open("settings");
    ASSERT_EQ(CurrentPopup(), "settings");
    // The tap succeeds, so the button is there even while the lock is closed; it just opens
    // nothing.
    ASSERT_TRUE(UiDriver::Tap("DebugButton"));
    RunFor(1.0);
    EXPECT_EQ(CurrentPopup(), "settings");

    // The lock opens while the settings stay on screen, so the button has to ask for it at each
    // tap and not once when the popup appears.
    Corvane::Cheats::SetUnlocked(true);
    ASSERT_TRUE(UiDriver::Tap("DebugButton"));
    RunFor(1.0);
    ASSERT_EQ(CurrentPopup(), "debug");
    EXPECT_EQ(Container("debug")->titleText()->text(), "Debug");
    EXPECT_EQ(Shown(*Main()).size(), 24u);
    ASSERT_TRUE(UiDriver::Key("Escape"));
    RunFor(1.0);
    // The settings lie beneath the menu and come back when it closes.
    EXPECT_EQ(CurrentPopup(), "settings");
}

TEST_F(DebugMenuTest, TheScoreboardsLongPressOpensTheMenuOnlyWhileTheLockIsOpen) {
    ASSERT_TRUE(BootQuietly());
    // Looks the screen up anew on each call, since it may not exist yet while the loop below is
    // waiting. A missing manager or screen gives null, which callers test before using it.
    auto match = [] {
        return Corvane::ScreenManager::instance
                   ? dynamic_cast<Corvane::MatchScreen*>(Corvane::ScreenManager::instance->GetScreen("match"))
                   : nullptr;
    };
    for (int frame = 0; frame < 1200 && !(match() && match()->state() == Corvane::MatchScreen::State::IDLE); ++frame)
        Step();
    // The wait also ends after 1200 frames, so the state is checked once more before the screen is
    // used.
    ASSERT_TRUE(match() && match()->state() == Corvane::MatchScreen::State::IDLE);
    ASSERT_TRUE(UiDriver::Hold("Scoreboard", 1.2));
    EXPECT_EQ(CurrentPopup(), "");
    // With the lock closed the long press must not even pause the level. Once the lock is open,
    // the same press opens the menu and pauses the level.
    EXPECT_FALSE(match()->level()->paused());

    Corvane::Cheats::SetUnlocked(true);
    ASSERT_TRUE(UiDriver::Hold("Scoreboard", 1.2));
    RunFor(1.0);
    EXPECT_EQ(CurrentPopup(), "debug");
    EXPECT_TRUE(match()->level()->paused());
}

TEST_F(DebugMenuTest, APageRebuildsAndRefreshesItsRowsAndDoesNothingBeforeItIsShown) {
    int refreshed = 0;
    class CountingPage final : public Corvane::DebugPopupBase {
    public:
        explicit CountingPage(int& reads) : m_reads(reads) {}
        std::string title() const override { return "Counting"; }
        void CreateControls(Engine::Transform* parent) override {
            // The switch adds one to the counter each time its value is read, which makes a
            // refresh measurable from outside. The value itself is always true here.
            Corvane::DebugToggleSwitchControl::Create(
                parent, "Hidden switch", [this] { return ++m_reads > 0; }, [](bool) {}, true, true);
            // Has to follow the switch directly, while that is still the last child; after the
            // button is made, back() would be the button.
            parent->node().children().back()->SetActive(false);
            Corvane::DebugButtonControl::Create(parent, "Tap", {}, true, true);
        }

    private:
        int& m_reads;
    };
    auto page = std::make_shared<CountingPage>(refreshed);
    // Never shown: no toast, no close, no rows.
    page->ShowToast("nobody sees this");
    page->Close(true);
    EXPECT_TRUE(page->controls().empty());

    ASSERT_TRUE(BootQuietly());
    Corvane::Cheats::SetUnlocked(true);
    Open("debugEntry", Params::Of("content", Corvane::DebugPopupBase::Content(page)));
    ASSERT_EQ(page->controls().size(), 2u);
    // Building the rows may already have read the switch, so the count is taken relative to this
    // point.
    const int before = refreshed;
    page->Refresh();
    EXPECT_EQ(refreshed, before + 1);  // the inactive switch too
    // Rows left over from the first build would show up as 4 instead of 2, either in the page's
    // list or among the children of its container.
    page->Reload();
    EXPECT_EQ(page->controls().size(), 2u);  // only the new rows
    EXPECT_EQ(page->contentContainer()->node().childCount(), 2);
    for (Engine::ScrollRect* scroll : Container("debugEntry")->node().GetComponentsInChildren<Engine::ScrollRect>(true))
        EXPECT_EQ(scroll->scrollSensitivity(), 20.0f);
    // The Close call made before the page was shown must not take effect later, so the popup is
    // still open and has given no answer.
    EXPECT_FALSE(m_closed.has_value());
}

// Uses no fixture: the page is created without a booted game, so its title, keywords and
// back-button flag have to be available before it is ever shown.
TEST(DebugMarketingPage, HasItsTitleAndNoRows) {
    Corvane::DebugMarketingPopup page;
    EXPECT_EQ(page.title(), "Marketing");
    EXPECT_TRUE(page.keywords().empty());
    EXPECT_TRUE(page.showBackButton());
}

}  // namespace
}  // namespace DebugTest

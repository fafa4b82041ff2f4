// Screen navigation: the registry and its mode words, screens made at start or on first show, the order
// of a screen's show and hide, the history and the follow-up queue, leaving a screen the way the game's
// screens do (queue, fade out, Next), and the failures that leave navigation where it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/ui/NavigationTestFixture.h"
#include "ui/navigation/ScreenProperties.h"

namespace NavigationTests {
namespace {

using Corvane::CreationMode;
using Corvane::DestructionMode;
using Corvane::Params;
using Corvane::Screen;
using TestSupport::UiDriver;
using Lines = std::vector<std::string>;

TEST(ScreenModeWords, ReadInTheirLooseKeywordForm) {
    struct Case {
        const char* word;
        CreationMode creation;
        DestructionMode destruction;
    };
    const Case cases[] = {
        {"", CreationMode::ON_INIT, DestructionMode::ON_QUIT},
        {"On_Init", CreationMode::ON_INIT, DestructionMode::ON_QUIT},
        {"  ONINIT ", CreationMode::ON_INIT, DestructionMode::ON_QUIT},
        {"startup", CreationMode::ON_INIT, DestructionMode::ON_QUIT},  // unlisted words read as 0
        {"init-or-unload", CreationMode::ON_INIT_OR_LEVEL_UNLOADED, DestructionMode::ON_QUIT},
        {"OnLevelLoaded", CreationMode::ON_LEVEL_LOADED, DestructionMode::ON_LEVEL_LOADED},
        {"level started", CreationMode::ON_LEVEL_LOADED, DestructionMode::ON_LEVEL_LOADED},
        {"Level-Ended", CreationMode::ON_LEVEL_UNLOADED, DestructionMode::ON_LEVEL_UNLOADED},
        {"on'show", CreationMode::ON_SHOW, DestructionMode::ON_QUIT},
        {"Hide", CreationMode::ON_INIT, DestructionMode::ON_HIDE},
        {"never", CreationMode::ON_INIT, DestructionMode::ON_QUIT},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Corvane::ParseCreationMode(c.word), c.creation) << '"' << c.word << '"';
        EXPECT_EQ(Corvane::ParseDestructionMode(c.word), c.destruction) << '"' << c.word << '"';
    }
    // Only the two init modes are made when the manager starts: level events make nothing.
    EXPECT_TRUE(Corvane::CreatedAtStart(CreationMode::ON_INIT_OR_LEVEL_UNLOADED));
    EXPECT_FALSE(Corvane::CreatedAtStart(CreationMode::ON_LEVEL_LOADED));
    EXPECT_FALSE(Corvane::CreatedAtStart(CreationMode::ON_LEVEL_UNLOADED));

    const Corvane::Json entry = Corvane::Json::parse(R"({"create": "show"})");
    const Corvane::ScreenProperties props{Corvane::JsonView(entry)};
    EXPECT_FALSE(props.prefab().has_value());  // no "prefab" key: no template at all
    EXPECT_EQ(props.destructionMode(), DestructionMode::ON_QUIT);
}

class ScreenNavigationTest : public NavigationTest {
protected:
    // Every shown and hidden event, with the screen named as current while it was raised.
    void Follow() {
        m_shown = Screen::OnScreenShown.Subscribe(nullptr, [this](Screen& s) {
            events.push_back("shown " + s.node().name() + " during " + screens->currentScreenName());
        });
        m_hidden = Screen::OnScreenHidden.Subscribe(nullptr, [this](Screen& s) {
            events.push_back("hidden " + s.node().name() + " during " + screens->currentScreenName());
        });
    }
    void TearDown() override {
        m_shown.Reset();
        m_hidden.Reset();
        NavigationTest::TearDown();
    }
    Lines events;

private:
    Engine::Subscription m_shown;
    Engine::Subscription m_hidden;
};

TEST_F(ScreenNavigationTest, StartMakesTheInitScreensHiddenAndLeavesTheOthersUnborn) {
    Follow();
    StartNavigation();
    EXPECT_TRUE(screens->initialized());
    EXPECT_EQ(screens->screenIds(), (Lines{"splash", "main", "preMatch", "match", "postMatch", "broken"}));
    // "main" has neither word: made now, ran OnInit then OnHide, inactive, hidden once before ever shown.
    RecordingScreen* main = ScreenOf("main");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(JournalOf("main"), (Lines{"main OnInit", "main OnHide"}));
    EXPECT_EQ(events, (Lines{"hidden main during "}));
    EXPECT_FALSE(main->node().activeSelf());
    EXPECT_EQ(main->node().parent(), &screens->node());
    auto* rect = main->node().GetComponent<Engine::RectTransform>();
    EXPECT_EQ(rect->anchorMin(), Engine::Vector2(0, 0));
    EXPECT_EQ(rect->anchorMax(), Engine::Vector2(1, 1));
    EXPECT_EQ(rect->sizeDelta(), Engine::Vector2(0, 0));
    for (const char* id : {"splash", "preMatch", "match", "postMatch", "broken"})
        EXPECT_EQ(screens->GetScreen(id), nullptr) << id;
    EXPECT_EQ(screens->GetScreen("nothing"), nullptr);
    EXPECT_EQ(screens->currentScreenName(), "");
    EXPECT_EQ(screens->GetCurrentScreen(), nullptr);
    EXPECT_EQ(screens->GetProperties("postMatch")->destructionMode(), DestructionMode::ON_HIDE);
}

TEST_F(ScreenNavigationTest, ShowRunsOnShowBeforeActivationAndRaisesShownAfterIt) {
    StartNavigation();
    Follow();
    TakeJournal();
    screens->SetScreen("main", "applyEase", true);
    EXPECT_EQ(TakeJournal(), (Lines{"main OnShow {applyEase=true} inactive", "main OnEnable"}));
    EXPECT_EQ(events, (Lines{"shown main during "}));  // raised before the id is pushed
    EXPECT_EQ(UiDriver::CurrentScreen(), "main");

    // A screen made on its first show: made hidden first, then the old one goes before the new one comes.
    events.clear();
    screens->SetScreen("match", Params{{"restart", true}, {"level", 3}}, false);
    EXPECT_EQ(TakeJournal(), (Lines{"match OnInit", "match OnHide", "main OnHide",
                                    "match OnShow {level=3,restart=true} inactive", "match OnEnable"}));
    EXPECT_EQ(events, (Lines{"hidden match during main", "hidden main during main", "shown match during main"}));
    EXPECT_FALSE(ScreenOf("main")->node().activeSelf());
    EXPECT_TRUE(ScreenOf("match")->node().activeSelf());
}

TEST_F(ScreenNavigationTest, TheHistoryGrowsUntilAResetAndBackWalksItWithoutParameters) {
    StartNavigation();
    screens->SetScreen("main");
    screens->SetScreen("preMatch", "applyEase", true);
    EXPECT_EQ(screens->navigationStack(), (Lines{"main", "preMatch"}));
    EXPECT_TRUE(screens->canNavigateBack());

    TakeJournal();
    EXPECT_TRUE(screens->Back());
    EXPECT_EQ(TakeJournal(), (Lines{"preMatch OnHide", "main OnShow none inactive", "main OnEnable"}));
    EXPECT_EQ(screens->navigationStack(), (Lines{"main"}));
    EXPECT_EQ(screens->GetScreen("preMatch"), nullptr);  // an ON_HIDE screen goes when it is left
    EXPECT_FALSE(screens->Back());                       // one entry: nowhere to go
    EXPECT_FALSE(screens->canNavigateBack());

    // A screen that refuses to be left keeps everything as it is, and Back still answers true.
    screens->SetScreen("match");
    ScreenOf("match")->allowBack = false;
    TakeJournal();
    EXPECT_TRUE(screens->Back());
    EXPECT_TRUE(TakeJournal().empty());
    EXPECT_EQ(screens->currentScreenName(), "match");

    screens->SetScreen("postMatch", true);
    EXPECT_EQ(screens->navigationStack(), (Lines{"postMatch"}));
    EXPECT_FALSE(ScreenOf("match")->node().activeSelf());
}

TEST_F(ScreenNavigationTest, NextShowsTheMostRecentlyQueuedScreen) {
    StartNavigation();
    EXPECT_FALSE(screens->Next());  // nothing queued
    EXPECT_EQ(screens->currentScreenName(), "");

    screens->PushNextScreen("main");
    screens->PushNextScreen("match", "restart", true, true);
    ASSERT_EQ(screens->nextScreens().size(), 2u);
    TakeJournal();
    EXPECT_TRUE(screens->Next());
    EXPECT_EQ(screens->currentScreenName(), "match");
    EXPECT_EQ(TakeJournal()[2], "match OnShow {restart=true} inactive");
    EXPECT_TRUE(screens->Next());  // the first one stayed queued
    EXPECT_EQ(screens->navigationStack(), (Lines{"match", "main"}));

    // Ids are checked only when shown: an unknown one is consumed and changes nothing.
    screens->PushNextScreen("nowhere");
    EXPECT_TRUE(screens->Next());
    EXPECT_TRUE(screens->nextScreens().empty());
    EXPECT_EQ(screens->currentScreenName(), "main");

    screens->PushNextScreen("preMatch");
    screens->PushNextScreen("match", Params(), false, true);  // resetNext drops what was queued
    EXPECT_EQ(screens->nextScreens().size(), 1u);
}

TEST_F(ScreenNavigationTest, ShowingTheTopScreenAgainHidesItShowsItAndPushesItTwice) {
    StartNavigation();
    screens->SetScreen("main");
    TakeJournal();
    screens->SetScreen("main");
    EXPECT_EQ(TakeJournal(), (Lines{"main OnHide", "main OnShow none inactive", "main OnEnable"}));
    EXPECT_EQ(screens->navigationStack(), (Lines{"main", "main"}));

    // An ON_HIDE screen shown again from the top is kept: it is the very screen being shown.
    screens->SetScreen("preMatch");
    Screen* preMatch = screens->GetScreen("preMatch");
    screens->SetScreen("preMatch");
    Step();  // past the frame's deferred destruction
    EXPECT_EQ(screens->GetScreen("preMatch"), preMatch);
    ASSERT_NE(preMatch, nullptr);
    EXPECT_TRUE(preMatch->node().activeInHierarchy());
    EXPECT_EQ(screens->navigationStack(), (Lines{"main", "main", "preMatch", "preMatch"}));
}

TEST_F(ScreenNavigationTest, CloseHidesTheWholeHistory) {
    StartNavigation();
    screens->SetScreen("main");
    screens->SetScreen("postMatch");
    screens->Close();
    EXPECT_TRUE(screens->navigationStack().empty());
    EXPECT_FALSE(ScreenOf("main")->node().activeSelf());
    EXPECT_EQ(screens->GetScreen("postMatch"), nullptr);
    EXPECT_EQ(screens->currentScreenName(), "");
}

TEST_F(ScreenNavigationTest, UnknownAndBrokenScreensLeaveNavigationWhereItIs) {
    StartNavigation();
    screens->SetScreen("main");
    TestSupport::LogCapture log;
    screens->SetScreen("");
    screens->SetScreen("nowhere");
    EXPECT_EQ(log.Count(Engine::LogLevel::WARNING), 0);
    // A template without a Screen component leaves the screen absent; showing it keeps the current one.
    screens->SetScreen("broken");
    EXPECT_EQ(screens->GetScreen("broken"), nullptr);
    EXPECT_TRUE(log.Contains("Screen 'broken' could not be made", Engine::LogLevel::WARNING));
    EXPECT_EQ(screens->navigationStack(), (Lines{"main"}));
    EXPECT_TRUE(ScreenOf("main")->node().activeSelf());
    Step();
    EXPECT_EQ(UiDriver::Find("NoScreenHere"), nullptr);  // nothing of it is kept
}

TEST_F(ScreenNavigationTest, AnUnreadableRegistryKeepsTheEntriesBeforeTheFault) {
    resources().Write("JSON/UI/Screens.json", R"({"screens": {
        "main": {"prefab": "Prefabs/NavTest/Screen"},
        "odd": "not an entry",
        "match": {"prefab": "Prefabs/NavTest/Screen"}}})");
    StartNavigation();
    EXPECT_TRUE(screens->initialized());
    EXPECT_EQ(screens->screenIds(), (Lines{"main"}));
    EXPECT_NE(screens->GetScreen("main"), nullptr);
}

TEST_F(ScreenNavigationTest, TextThatIsNoJsonRegistersNothingButTheManagerStarts) {
    resources().Write("JSON/UI/Screens.json", "{ screens: ");
    StartNavigation();
    EXPECT_TRUE(screens->initialized());
    EXPECT_TRUE(screens->screenIds().empty());
}

TEST_F(ScreenNavigationTest, ButtonsAreBoundByNameInactiveOnesToo) {
    StartNavigation();
    screens->SetScreen("main");
    Step();
    Lines clicked;
    auto sub = Screen::OnScreenButtonClicked.Subscribe(nullptr, [&](Screen& s, const std::string& name) {
        clicked.push_back(s.node().name() + " " + name + " after " + Journal().back());
    });
    TakeJournal();
    ASSERT_TRUE(UiDriver::Tap("main/PlayButton"));
    ScreenOf("main")->node().FindInSubtree("Footer")->SetActive(true);  // inactive when the screen was made
    ASSERT_TRUE(UiDriver::Tap("main/Footer/SettingsButton"));
    EXPECT_EQ(clicked, (Lines{"main PlayButton after main Button PlayButton",
                              "main SettingsButton after main Button SettingsButton"}));
    // OnClick is the same press without a touch.
    ScreenOf("main")->OnClick("BackButton");
    EXPECT_EQ(clicked.back(), "main BackButton after main Button BackButton");
}

TEST_F(ScreenNavigationTest, AScreenLeavesByQueueingFadingOutAndCallingNext) {
    StartNavigation();
    screens->SetScreen("main");
    ScreenOf("main")->leaveTo = "match";
    Step();
    Corvane::Fader& fader = *Corvane::Fader::instance;
    ASSERT_TRUE(UiDriver::Tap("main/PlayButton"));
    EXPECT_TRUE(fader.animating());
    EXPECT_TRUE(fader.showing());  // covering
    EXPECT_EQ(UiDriver::CurrentScreen(), "main");
    ASSERT_EQ(screens->nextScreens().size(), 1u);

    RunFor(0.3);  // the 0.25 s fade, then the poll that sees it over
    EXPECT_EQ(UiDriver::CurrentScreen(), "match");
    EXPECT_TRUE(fader.showing());
    EXPECT_FALSE(fader.animating());
    EXPECT_FLOAT_EQ(fader.alpha(), 1.0f);
    EXPECT_EQ(screens->navigationStack(), (Lines{"match"}));  // queued with resetNavigation
    const Lines journal = TakeJournal();
    ASSERT_FALSE(journal.empty());
    EXPECT_NE(std::find(journal.begin(), journal.end(), "main Next"), journal.end());
    EXPECT_TRUE(ScreenOf("match")->node().activeSelf());
}

TEST_F(ScreenNavigationTest, ScreensRefuseInputWhileAPopupIsOpenOrTheBusyOverlayIsUp) {
    StartNavigation();
    screens->SetScreen("main");
    Step();
    Screen* main = screens->GetScreen("main");
    EXPECT_TRUE(main->IsInputEnabled());

    Corvane::BusyOverlay::instance->Show();
    Step();
    EXPECT_FALSE(main->IsInputEnabled());
    // The overlay's blocker takes the touch: the button underneath cannot be reached.
    const UiDriver::Result tap = UiDriver::TryTap("main/PlayButton");
    EXPECT_FALSE(tap.ok);
    EXPECT_NE(tap.reason.find("BusyOverlay"), std::string::npos) << tap.reason;
    Corvane::BusyOverlay::instance->Hide();
    EXPECT_TRUE(main->IsInputEnabled());

    popups->Show("a");
    EXPECT_FALSE(main->IsInputEnabled());
    popups->Back();
    EXPECT_TRUE(main->IsInputEnabled());
}

}  // namespace
}  // namespace NavigationTests

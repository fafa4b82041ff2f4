// The match screen on the booted game: a new player's first match straight from the splash, the quick
// settings and the quit confirmation over a running match, the game area, the debug gestures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/AISimulationManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/time/Time.h"
#include "foundation/DebugLockProvider.h"
#include "foundation/TutorialSequences.h"
#include "match/Board.h"
#include "match/Level.h"
#include "match/Player.h"
#include "profile/Profile.h"
#include "profile/ProgressGateManager.h"
#include "screens/LevelQuitConfirmationPopup.h"
#include "screens/MatchScreen.h"
#include "screens/QuickSettingsPopup.h"
#include "tests/screens/ScreensFixture.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MatchHudHarness.h"
#include "tests/support/UiDriver.h"
#include "ui/navigation/ScreenManager.h"
#include "ui/presentation/MusicManager.h"
#include "ui/presentation/SoundEffectManager.h"

namespace ScreensTest {
namespace {

using Corvane::Level;
using Corvane::MatchScreen;
using State = Corvane::MatchScreen::State;
using TestSupport::UiDriver;

// A debug lock the test opens and closes.
class TestLock final : public Corvane::DebugLockProvider {
public:
    bool open = false;
    bool debugLockOpen() const override { return open; }
};

class MatchScreenTest : public ScreensFixture {
protected:
    // Boots a new player whose consent and terms are settled.
    bool BootSettled() {
        if (!Boot()) return false;
        Corvane::Profile::instance().settings().general().SetConsent(Corvane::Consent::GRANTED);
        Corvane::Profile::instance().player().SetTermsAccepted(true);
        // A new player's first match teaches the basics; these tests are about the screen, so the lessons
        // count as done while the main screen stays closed, as for a new player.
        Corvane::TutorialSequences::CompleteMainSequences();
        Corvane::ProgressGateManager::SetOpen(Corvane::ProgressGate::MAIN_SCREEN, false);
        return true;
    }
    // A settled player past the first match, a second into the match screen: the opponent search now comes
    // before every match.
    bool BootPastFirstMatch() {
        if (!BootSettled() || !RunUntil([&] { return CurrentScreen() == "match"; }, 1.0)) return false;
        RunFor(1.0);
        Corvane::ProgressGateManager::SetOpen(Corvane::ProgressGate::MATCH_START_UI, true);
        return true;
    }
    // Boots a new player whose consent and terms are settled: the splash hands straight over to a match.
    // Returns once the match screen is IDLE with the local player's first turn running.
    bool BootIntoMatch() {
        if (!BootSettled()) return false;
        if (!RunUntil([&] { return CurrentScreen() == "match"; }, 1.0)) return false;
        sounds = Corvane::ScreenManager::instance->node().AddComponent<TestSupport::SoundLog>();
        if (!RunUntil([&] { return match() && match()->state() == State::IDLE; }, 5.0)) return false;
        // The turn's opening scan holds the clock for a moment; wait until it runs.
        return RunUntil(
            [&] { return level().state() == Level::State::TURN && level().timeRemaining < level().turnDuration; },
            30.0);
    }
    MatchScreen* match() { return ScreenOf<MatchScreen>("match"); }
    Level& level() { return *match()->level(); }
    bool LocalPaused() { return level().player(0)->paused(); }
    std::string QueuedScreen() const {
        const auto& next = Corvane::ScreenManager::instance->nextScreens();
        return next.empty() ? "" : next.back().name;
    }
    // Waits for the popup's appear pulse to end (keys count only once it is fully shown).
    void SettleFor(double seconds = 0.6) { RunFor(seconds); }

    void TearDown() override {
        Corvane::DebugLockProvider::SetCurrent(nullptr);
        ScreensFixture::TearDown();
    }

    TestSupport::SoundLog* sounds = nullptr;
};

TEST_F(MatchScreenTest, ANewPlayersMatchKeepsTheScreenAwakeUntilTheScreenHides) {
    ASSERT_TRUE(BootIntoMatch());
    EXPECT_EQ(match()->statesEntered(), (std::vector<State>{State::INITIAL, State::FADING_IN, State::IDLE}));
    EXPECT_TRUE(Engine::Application::keepScreenAwake());
    EXPECT_FALSE(UiDriver::IsShown("MatchStartOverlay"));  // the gate is closed for a new player
    EXPECT_TRUE(level().node().activeInHierarchy());
    Corvane::ScreenManager::instance->SetScreen("splash", true);
    EXPECT_FALSE(Engine::Application::keepScreenAwake());
}

TEST_F(MatchScreenTest, QuickSettingsPauseOnlyThePlayerAndItsQuitLeadsToTheConfirmation) {
    ASSERT_TRUE(BootIntoMatch());
    ASSERT_TRUE(UiDriver::Tap("SettingsButton"));
    EXPECT_EQ(CurrentPopup(), "quickSettings");
    EXPECT_TRUE(LocalPaused());
    // Only the player's input: the turn clock keeps running and time is not stopped.
    const float before = level().timeRemaining;
    RunFor(0.5);
    EXPECT_LT(level().timeRemaining, before);
    EXPECT_GT(Engine::Time::timeScale(), 0.0f);

    ASSERT_TRUE(UiDriver::Tap("quickSettings/Window/QuitButton"));
    EXPECT_EQ(CurrentPopup(), "levelQuitConfirmation");
    EXPECT_TRUE(LocalPaused());
    SettleFor();
    ASSERT_TRUE(UiDriver::Key("Escape"));
    EXPECT_EQ(CurrentPopup(), "");
    EXPECT_FALSE(LocalPaused());
    EXPECT_EQ(level().state(), Level::State::TURN);

    // Return on the confirmation gives up the match: it ends as PLAYER_QUIT and the screen leaves.
    ASSERT_TRUE(UiDriver::Key("Escape"));  // the back key in IDLE is the quit button
    EXPECT_EQ(CurrentPopup(), "levelQuitConfirmation");
    SettleFor();
    ASSERT_TRUE(UiDriver::Key("Return"));
    EXPECT_FALSE(LocalPaused());
    ASSERT_TRUE(RunUntil([&] { return match()->state() == State::FADING_OUT; }, 10.0));
    EXPECT_EQ(level().stats().result, Corvane::LevelResult::PLAYER_QUIT);
    EXPECT_EQ(QueuedScreen(), "postMatch");
    ASSERT_TRUE(RunUntil([&] { return match()->state() == State::DONE; }, 1.0));
    EXPECT_FALSE(level().loaded());
}

TEST_F(MatchScreenTest, EscapeOpensTheConfirmationWithoutAButtonEventAndOneEscapeNeverDoesTwoThings) {
    ASSERT_TRUE(BootIntoMatch());
    TestSupport::EventRecorder events;
    events.Record("OnScreenButtonClicked", Corvane::Screen::OnScreenButtonClicked);
    ASSERT_TRUE(UiDriver::Key("Escape"));
    EXPECT_EQ(CurrentPopup(), "levelQuitConfirmation");
    EXPECT_TRUE(events.Take().empty());
    SettleFor();
    ASSERT_TRUE(UiDriver::Key("Escape"));
    EXPECT_EQ(CurrentPopup(), "");

    // The quick settings close on the key's release; the same key opens nothing under them.
    ASSERT_TRUE(UiDriver::Tap("SettingsButton"));
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"OnScreenButtonClicked(match, SettingsButton)"}));
    SettleFor();
    ASSERT_TRUE(UiDriver::Key("Escape"));
    Step(3);
    EXPECT_EQ(CurrentPopup(), "");
    EXPECT_FALSE(LocalPaused());
}

TEST_F(MatchScreenTest, TheDebugTextShowsTheMatchWhileSwitchedOnAndGoesTheNextFrameWhenOff) {
    ASSERT_TRUE(BootIntoMatch());
    EXPECT_FALSE(UiDriver::IsShown("DebugTextContainer"));
    MatchScreen::SetShowDebug(true);
    Step();
    ASSERT_TRUE(UiDriver::IsShown("DebugTextContainer"));
    const std::string text = UiDriver::TextOf("DebugText");
    const std::string complexity[] = {"easy", "normal", "hard"};
    const auto* board = level().board();
    ASSERT_NE(board, nullptr);
    const std::string opening = "Level " + std::to_string(Corvane::Profile::instance().player().level()) + "\n" +
                                std::to_string(board->count()) + " items\nAI difficulty ";
    EXPECT_EQ(text.rfind(opening, 0), 0u) << text;
    EXPECT_NE(text.find("\n\nBoard\nBase difficulty "), std::string::npos) << text;
    EXPECT_NE(text.find("\nComplexity " + complexity[static_cast<int>(board->currentComplexity())]), std::string::npos)
        << text;
    MatchScreen::SetShowDebug(false);
    Step();
    EXPECT_FALSE(UiDriver::IsShown("DebugTextContainer"));
}

struct EndedUnderCase {
    const char* name;
    const char* opener;  // the screen's button that opens the popup
    const char* popup;
};

class MatchEndedUnderPopupTest : public MatchScreenTest, public ::testing::WithParamInterface<EndedUnderCase> {};

TEST_P(MatchEndedUnderPopupTest, AMatchEndingUnderThePopupClosesItCanceledAndTheScreenMovesOn) {
    ASSERT_TRUE(BootIntoMatch());
    match()->OnButtonClicked(GetParam().opener);
    ASSERT_EQ(CurrentPopup(), GetParam().popup);
    ASSERT_TRUE(LocalPaused());
    level().CheatWin();  // the match goes to its outro
    EXPECT_EQ(CurrentPopup(), "");
    EXPECT_FALSE(LocalPaused());
    ASSERT_TRUE(RunUntil([&] { return match()->state() == State::FADING_OUT; }, 10.0));
    EXPECT_EQ(QueuedScreen(), "postMatch");
    EXPECT_EQ(level().stats().result, Corvane::LevelResult::PLAYER_WON);  // no abort followed
}

INSTANTIATE_TEST_SUITE_P(Popups, MatchEndedUnderPopupTest,
                         ::testing::Values(EndedUnderCase{"QuickSettings", "SettingsButton", "quickSettings"},
                                           EndedUnderCase{"QuitConfirmation", "QuitButton", "levelQuitConfirmation"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MatchScreenTest, TheSwitchesStoreExactlyOnOrOffReportTheOptionAndClickOnlyWhenSoundComesOn) {
    ASSERT_TRUE(BootIntoMatch());
    ASSERT_TRUE(UiDriver::Tap("SettingsButton"));
    SettleFor();
    analytics().Clear();
    sounds->Take();
    struct Case {
        const char* toggle;
        const char* savedPath;
        Corvane::Json saved;
        std::vector<std::string> options;
        int clicks;
    };
    const std::vector<Case> cases = {
        {"SoundToggleSwitch", "settings/audio/effectsVolume", 0.0, {"option=\"sfx\"", "action=\"off\""}, 0},
        {"SoundToggleSwitch", "settings/audio/effectsVolume", 1.0, {"option=\"sfx\"", "action=\"on\""}, 1},
        {"MusicToggleSwitch", "settings/audio/musicVolume", 0.0, {"option=\"music\"", "action=\"off\""}, 0},
        {"HapticsToggleSwitch", "settings/general/haptics", false, {"option=\"haptics\"", "action=\"off\""}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.toggle) + " " + c.saved.dump());
        ASSERT_TRUE(UiDriver::Tap(std::string(c.toggle) + "/Track"));
        RunFor(0.3);  // the switch's 0.15 s change
        EXPECT_EQ(Saved(c.savedPath), c.saved);
        const std::vector<Report> options = Events("options");
        ASSERT_EQ(options.size(), 1u);
        EXPECT_EQ(Describe(options[0], 2), c.options);
        EXPECT_EQ(sounds->Count("buttonClick"), c.clicks);
        analytics().Clear();
        sounds->Take();
    }
    // The music is silent at once, and the next showing presents what the profile holds.
    EXPECT_EQ(Corvane::MusicManager::instance->volume(), 0.0f);
    ASSERT_TRUE(UiDriver::Tap("quickSettings/Window/CloseButton"));
    EXPECT_FALSE(LocalPaused());
    ASSERT_TRUE(UiDriver::Tap("SettingsButton"));
    auto* popup = dynamic_cast<Corvane::QuickSettingsPopup*>(popups().GetPopup("quickSettings"));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->soundSwitch()->isOn());
    EXPECT_FALSE(popup->musicSwitch()->isOn());
    EXPECT_FALSE(popup->hapticsSwitch()->isOn());
}

TEST_F(MatchScreenTest, TheGameAreaFollowsALocatorThatMovesMoreThanATenth) {
    ASSERT_TRUE(BootIntoMatch());
    Engine::Node* locator = UiDriver::Find("LocatorTopLeft");
    ASSERT_NE(locator, nullptr);
    const int fits = match()->gameAreaFits();
    const Engine::Vector3 start = locator->transform().position();
    locator->transform().SetPosition(start + Engine::Vector3(0.09f, 0, 0));
    Step();
    EXPECT_EQ(match()->gameAreaFits(), fits);
    locator->transform().SetPosition(start + Engine::Vector3(0.11f, 0, 0));
    Step();
    EXPECT_EQ(match()->gameAreaFits(), fits + 1);
    EXPECT_FLOAT_EQ(match()->GetGameAreaRect().x, start.x + 0.11f);
}

struct GestureCase {
    const char* name;
    bool unlocked;
    bool timeUp;
};

class MatchGestureTest : public MatchScreenTest, public ::testing::WithParamInterface<GestureCase> {};

TEST_P(MatchGestureTest, TheTurnTimersLongPressEndsTheTurnOnlyWithTheDebugLockOpen) {
    TestLock lock;
    lock.open = GetParam().unlocked;
    Corvane::DebugLockProvider::SetCurrent(&lock);
    ASSERT_TRUE(BootIntoMatch());
    ASSERT_GT(level().timeRemaining, 1.0f);
    ASSERT_TRUE(UiDriver::Hold("TurnTimer", 1.2));
    EXPECT_EQ(level().timeRemaining <= 0.0f || level().state() != Level::State::TURN, GetParam().timeUp);
    // The scoreboard's long press opens the debug menu, which this build does not have: nothing pauses.
    ASSERT_TRUE(UiDriver::Hold("Scoreboard", 1.2));
    EXPECT_EQ(CurrentPopup(), "");
    EXPECT_FALSE(level().paused());
}

INSTANTIATE_TEST_SUITE_P(Locks, MatchGestureTest,
                         ::testing::Values(GestureCase{"Locked", false, false}, GestureCase{"Unlocked", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MatchScreenTest, AStageWithoutBoardTemplatesLeavesForTheMainScreenWithTheStockUnchanged) {
    ASSERT_TRUE(BootSettled());
    Corvane::Profile& profile = Corvane::Profile::instance();
    profile.player().SetStage("noSuchStage");
    profile.boosters().Add(Corvane::BoosterType::MAGIC_WAND, 3);
    profile.boosters().SetSelected(Corvane::BoosterType::MAGIC_WAND);
    TestSupport::LogCapture log;
    ASSERT_TRUE(RunUntil([&] { return match() && match()->state() == State::FADING_OUT; }, 2.0));
    EXPECT_TRUE(log.Contains("the stage has no board template", Engine::LogLevel::WARNING));
    EXPECT_EQ(QueuedScreen(), "main");
    ASSERT_NE(profile.boosters().Find(Corvane::BoosterType::MAGIC_WAND), nullptr);
    EXPECT_EQ(profile.boosters().Find(Corvane::BoosterType::MAGIC_WAND)->count, 3);
    EXPECT_FALSE(level().loaded());
}

TEST_F(MatchScreenTest, ABatchOfSimulatedMatchesPlaysBackToBackOnTheScreenThenLeavesForThePostMatchScreen) {
    ASSERT_TRUE(BootIntoMatch());
    Corvane::AISimulationManager* simulation = Corvane::AISimulationManager::instance.get();
    ASSERT_NE(simulation, nullptr);
    simulation->data.matches = 2;
    simulation->data.rounds = 1;
    // Each load, with the frame it came in and whether a match was ending at that moment.
    std::vector<std::int64_t> loads;
    bool insideEnded = false, loadedInsideEnded = false;
    Engine::Subscription started = Level::OnStarted.Subscribe(nullptr, [&](Level&) {
        loads.push_back(Engine::Time::frameCount());
        loadedInsideEnded = loadedInsideEnded || insideEnded;
    });
    Engine::Subscription ended = Level::OnEnded.Subscribe(nullptr, [&](Level&) { insideEnded = true; });
    ASSERT_TRUE(simulation->StartSimulation());
    EXPECT_EQ(CurrentScreen(), "match");
    ASSERT_TRUE(RunUntil(
        [&] {
            insideEnded = false;
            return match()->state() == State::FADING_OUT;
        },
        120.0));
    EXPECT_EQ(loads.size(), 2u);
    EXPECT_FALSE(loadedInsideEnded);
    EXPECT_FALSE(simulation->active());
    EXPECT_EQ(simulation->matchEndedEvents().size(), 2u);
    EXPECT_EQ(QueuedScreen(), "postMatch");
}

TEST_F(MatchScreenTest, ACancelledOpponentSearchReturnsToMainWithTheMatchNeverPlayed) {
    ASSERT_TRUE(BootPastFirstMatch());
    Corvane::Profile& profile = Corvane::Profile::instance();
    // Past the scripted opponents of the first matches too, who are found at once with nothing to cancel.
    profile.player().SetLevel(4);
    profile.boosters().Add(Corvane::BoosterType::MAGIC_WAND, 3);
    profile.boosters().SetSelected(Corvane::BoosterType::MAGIC_WAND);
    Corvane::ScreenManager::instance->SetScreen("match", true);
    ASSERT_TRUE(RunUntil([&] { return match()->state() == State::IDLE; }, 2.0));
    EXPECT_TRUE(UiDriver::IsShown("MatchStartOverlay"));
    EXPECT_TRUE(level().loaded());
    EXPECT_EQ(level().state(), Level::State::INITIAL);  // loaded, not started
    ASSERT_TRUE(UiDriver::Tap("MatchStartOverlay/AnimationContainer/CancelButton"));
    ASSERT_TRUE(RunUntil([&] { return match()->state() == State::FADING_OUT; }, 5.0));
    EXPECT_EQ(QueuedScreen(), "main");
    ASSERT_TRUE(RunUntil([&] { return match()->state() == State::DONE; }, 1.0));
    EXPECT_FALSE(level().loaded());
    ASSERT_NE(profile.boosters().Find(Corvane::BoosterType::MAGIC_WAND), nullptr);
    EXPECT_EQ(profile.boosters().Find(Corvane::BoosterType::MAGIC_WAND)->count, 3);
}

TEST_F(MatchScreenTest, AFoundOpponentStartsTheMatchBehindTheSearch) {
    ASSERT_TRUE(BootPastFirstMatch());
    Corvane::ScreenManager::instance->SetScreen("match", true);
    ASSERT_TRUE(RunUntil([&] { return match()->state() == State::IDLE; }, 2.0));
    EXPECT_EQ(level().state(), Level::State::INITIAL);
    EXPECT_FALSE(level().paused());  // unpaused behind the search, not yet started
    ASSERT_TRUE(RunUntil([&] { return level().state() != Level::State::INITIAL; }, 20.0));
    EXPECT_FALSE(UiDriver::IsShown("MatchStartOverlay"));
    EXPECT_EQ(match()->state(), State::IDLE);
    EXPECT_EQ(Corvane::MusicManager::instance->currentTrack(), Corvane::MusicManager::instance->GetTrack("gameplay"));
}

}  // namespace
}  // namespace ScreensTest

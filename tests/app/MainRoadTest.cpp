// A new player's road through the real game, from an empty data folder: the splash with its consent, the
// first match with its lesson, the post-match screen, the main screen and its rewards, the next matches
// against the AI, each step reached by taps alone (the UI driver and taps on items through the camera).
// Then a second start on the folder the first run left behind: a returning player.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "foundation/AnalyticsManager.h"
#include "foundation/Json.h"
#include "foundation/TutorialButtonFilter.h"
#include "foundation/types/BoosterType.h"
#include "match/Board.h"
#include "match/Collector.h"
#include "match/Item.h"
#include "match/Level.h"
#include "match/Player.h"
#include "match/boosters/Booster.h"
#include "profile/Profile.h"
#include "profile/ProfileBoosters.h"
#include "screens/MatchScreen.h"
#include "screens/RewardOverlay.h"
#include "tests/support/GameFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RecordingAnalyticsLogger.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UiDriver.h"
#include "ui/navigation/Popup.h"
#include "ui/navigation/PopupManager.h"
#include "ui/navigation/Screen.h"
#include "ui/navigation/ScreenManager.h"

namespace {

using Corvane::Json;
using Corvane::Level;
using TestSupport::UiDriver;

// One start of the game on a data folder, with what the road looks at recorded from the boot on.
class Start {
public:
    explicit Start(const std::string& data) : m_game(Options(data)) {
        m_shown = Corvane::Screen::OnScreenShown.Subscribe(
            nullptr, [this](Corvane::Screen& screen) { screens.push_back(screen.node().name()); });
        m_popups = Corvane::Popup::OnPopupShown.Subscribe(
            nullptr, [this](Corvane::Popup& popup) { popups.push_back(popup.node().name()); });
        m_ended = Level::OnEnded.Subscribe(nullptr, [this](Level& level) { results.push_back(level.stats().result); });
    }
    ~Start() {
        m_shown.Reset();
        m_popups.Reset();
        m_ended.Reset();
    }

    bool Boot() {
        if (!m_game.Boot()) return false;
        if (!Corvane::AnalyticsManager::instance) return false;
        m_analytics = Corvane::AnalyticsManager::instance->AddLogger<TestSupport::RecordingAnalyticsLogger>();
        return true;
    }
    TestSupport::Game& game() { return m_game; }
    std::string Screen() const { return TestSupport::Game::CurrentScreen(); }

    bool RunUntil(const std::function<bool()>& done, double seconds) {
        const int frames = static_cast<int>(seconds * 60) + 1;
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            m_game.Step();
        }
        return done();
    }
    bool RunUntilScreen(const std::string& screen, double seconds) {
        return RunUntil([&] { return Screen() == screen; }, seconds);
    }
    // Waits for the button (on a screen: and for the screen to have settled, its animations over and its
    // input on), and taps it.
    bool TapWhenShown(const std::string& path, bool onScreen = true, double seconds = 10.0) {
        auto settled = [onScreen] {
            if (!onScreen) return true;
            Corvane::Screen* screen =
                Corvane::ScreenManager::instance ? Corvane::ScreenManager::instance->GetCurrentScreen() : nullptr;
            return screen && !screen->animating() && screen->IsInputEnabled();
        };
        if (!RunUntil([&] { return UiDriver::IsShown(path) && settled(); }, seconds)) {
            Corvane::Screen* screen =
                Corvane::ScreenManager::instance ? Corvane::ScreenManager::instance->GetCurrentScreen() : nullptr;
            ADD_FAILURE() << path << " never came up on " << Screen() << " (shown " << UiDriver::IsShown(path)
                          << ", animating " << (screen && screen->animating()) << ", input "
                          << (screen && screen->IsInputEnabled()) << ")";
            return false;
        }
        return UiDriver::Tap(path);
    }

    // On a menu screen: the reward overlays are tapped away, a lesson's words are tapped through (a tap
    // on its dim), and `button` is tapped once a finger can reach it, until the screen changes. Each tap
    // is half a second after the last. False when the screen stays.
    bool TapThrough(const std::string& button, double seconds = 30.0) {
        const std::string from = Screen();
        int frame = 0;
        return RunUntil(
            [&] {
                if (Screen() != from) return true;
                if (frame++ % 30 != 29) return false;
                if (auto* overlay = Engine::SceneManager::FindComponentOfType<Corvane::RewardOverlay>(true);
                    overlay && overlay->node().activeInHierarchy()) {
                    if (overlay->state() == Corvane::RewardOverlay::State::IDLE) {
                        UiDriver::TryTap(overlay->node().name() + "/Dim");
                    }
                    return false;
                }
                Corvane::Screen* screen = Corvane::ScreenManager::instance->GetCurrentScreen();
                if (screen && screen->animating()) return false;
                const UiDriver::Result pressed = UiDriver::TryTap(button);
                if (pressed) return false;
                Engine::Vector2 centre;
                if (Corvane::TutorialButtonFilter::AnySequenceActive() && UiDriver::ScreenCentre("Tutorials", centre)) {
                    UiDriver::TapAt(centre);
                }
                return false;
            },
            seconds);
    }

    // Plays the match on screen to its end by taps: a lesson's dim is tapped away, and at the player's
    // turn an item a finger would pick is tapped half a second after the last, a charged booster at once (of a kind
    // already in the bar when one is in sight). False when the match screen did not go within `seconds`.
    bool PlayMatch(double seconds) {
        int frame = 0;
        const bool ended = RunUntil(
            [&] {
                if (Screen() != "match") return true;
                if (++frame % 30 != 0) return false;
                if (UiDriver::IsShown(BOOSTER_BUTTON) && UiDriver::TryTap(BOOSTER_BUTTON)) return false;
                if (!TapAnItem() && Corvane::TutorialButtonFilter::AnySequenceActive()) UiDriver::TapAt({540, 900});
                return false;
            },
            seconds);
        if (!ended) {
            Level* level = LiveLevel();
            ADD_FAILURE() << "the match did not end: state " << (level ? static_cast<int>(level->state()) : -1)
                          << ", seat " << (level ? level->currentPlayerIndex : -1) << ", lesson "
                          << Corvane::TutorialButtonFilter::AnySequenceActive() << ", popup "
                          << (Corvane::PopupManager::instance ? Corvane::PopupManager::instance->currentPopupName()
                                                              : "")
                          << ", ticking " << (level && level->timerTicking) << ", paused " << (level && level->paused())
                          << ", input " << (level && level->player(0)->inputEnabled()) << ", booster "
                          << (level && level->player(0)->booster ? static_cast<int>(level->player(0)->booster->state())
                                                                 : -1);
        }
        return ended;
    }

    // The event names the analytics back end received, in order.
    std::vector<std::string> Events() const {
        std::vector<std::string> names;
        for (const auto& report : m_analytics->reports()) names.push_back(report.name);
        return names;
    }
    // The lessons' step reports as "sequence: step".
    std::vector<std::string> FtueSteps() const {
        std::vector<std::string> steps;
        for (const auto& report : m_analytics->reports()) {
            if (report.name != "ftueStep" || !report.parameters) continue;
            steps.push_back(Text(*report.parameters, "ftueSequenceName") + ": " +
                            Text(*report.parameters, "ftueStepName"));
        }
        return steps;
    }
    // The rewards reported as received, as "name amount".
    std::vector<std::string> Rewards() const {
        std::vector<std::string> rewards;
        for (const auto& report : m_analytics->reports()) {
            if (report.name != "rewardReceived" || !report.parameters) continue;
            const auto* amount = report.parameters->Get<std::int32_t>("rewardAmount");
            rewards.push_back(Text(*report.parameters, "rewardSource") + " " + Text(*report.parameters, "rewardName") +
                              " " + (amount ? std::to_string(*amount) : "?"));
        }
        return rewards;
    }
    // A screen still animating or a popup up.
    bool Busy() const {
        Corvane::Screen* screen =
            Corvane::ScreenManager::instance ? Corvane::ScreenManager::instance->GetCurrentScreen() : nullptr;
        return !screen || screen->animating() ||
               (Corvane::PopupManager::instance && Corvane::PopupManager::instance->GetCurrentPopup());
    }

    std::vector<std::string> screens;
    std::vector<std::string> popups;
    std::vector<Level::Result> results;
    static constexpr const char* BOOSTER_BUTTON = "Players/Player0/Booster/ButtonActive";

private:
    static std::string Text(const Corvane::AnalyticsParams& parameters, const char* key) {
        const auto* value = parameters.Get<std::string>(key);
        return value ? *value : "?";
    }
    static Engine::RuntimeOptions Options(const std::string& data) {
        Engine::RuntimeOptions options = TestSupport::GameOptions();
        options.dataFolder = data;
        return options;
    }

public:
    static Level* LiveLevel() {
        auto* screen = Corvane::ScreenManager::instance
                           ? dynamic_cast<Corvane::MatchScreen*>(Corvane::ScreenManager::instance->GetScreen("match"))
                           : nullptr;
        return screen ? screen->level() : nullptr;
    }

private:
    static Engine::Vector2 ScreenPoint(const Corvane::Item& item) {
        const Engine::Vector3 p = Engine::Camera::main()->WorldToScreenPoint(item.transform().position());
        return {p.x, p.y};
    }
    // A finger there would press a button of the HUD (the settings, the booster) rather than the item.
    static bool UnderAButton(Engine::Vector2 point) {
        Engine::EventSystem* events = Engine::EventSystem::current();
        if (!events) return false;
        const Engine::RaycastResult top = events->Raycast(point);
        return top.isValid() && top.node && top.node->GetComponentInParent<Engine::Selectable>();
    }
    bool TapAnItem() {
        Level* level = LiveLevel();
        if (!level || !level->board() || level->state() != Level::State::TURN || level->currentPlayerIndex != 0)
            return false;
        auto& human = static_cast<Corvane::HumanPlayer&>(*level->player(0));
        std::map<std::string, std::vector<Corvane::Item*>> inSight;
        for (const auto& item : level->board()->items()) {
            if (!item || !item->idle() || !item->interactable()) continue;
            if (human.selection().GetItemAt(ScreenPoint(*item)) == item.get() && !UnderAButton(ScreenPoint(*item)))
                inSight[item->id()].push_back(item.get());
        }
        std::string kind;
        for (const auto& slot : level->collector()->slots())
            if (slot && slot->item() && inSight.contains(slot->item()->id())) kind = slot->item()->id();
        if (kind.empty())
            for (const auto& [id, items] : inSight)
                if (kind.empty() || items.size() > inSight[kind].size()) kind = id;
        if (kind.empty()) return false;
        UiDriver::TapAt(ScreenPoint(*inSight[kind].front()));
        return true;
    }

    TestSupport::Game m_game;
    TestSupport::RecordingAnalyticsLogger* m_analytics = nullptr;
    Engine::Subscription m_shown, m_popups, m_ended;
};

// The profile the folder holds, decrypted.
Json Stored(const std::string& data) {
    std::string text;
    if (!Engine::FileSystem::ReadText(data + "/profile.dat", text)) return Json();
    const std::optional<std::string> plain = Corvane::Profile::DecryptData(text);
    if (!plain) return Json();
    return Json::parse(*plain, nullptr, false);
}
// The members of two documents that differ, as "path: before -> after", walking objects only.
void Diff(const Json& before, const Json& after, const std::string& path, std::map<std::string, std::string>& out) {
    if (before.is_object() && after.is_object()) {
        for (const auto& [key, value] : after.items())
            Diff(before.contains(key) ? before[key] : Json(), value, path + "/" + key, out);
        for (const auto& [key, value] : before.items())
            if (!after.contains(key)) Diff(value, Json(), path + "/" + key, out);
        return;
    }
    if (before != after) out[path] = before.dump() + " -> " + after.dump();
}
std::map<std::string, std::string> Changes(const Json& before, const Json& after) {
    std::map<std::string, std::string> out;
    Diff(before, after, "", out);
    return out;
}

// What a step of the road changed in the stored profile, without the save's own time stamp and the
// figures that depend on how each trio fell (the scores and the items collected), which are checked apart.
const std::vector<std::string> PLAY_FIGURES = {"/player/stats/highScore", "/player/stats/itemsCollected",
                                               "/player/stats/totalScore"};
std::map<std::string, std::string> RoadChanges(const Json& before, const Json& after) {
    std::map<std::string, std::string> changes = Changes(before, after);
    changes.erase("/meta/modifiedTimestamp");
    for (const std::string& figure : PLAY_FIGURES) changes.erase(figure);
    return changes;
}
int At(const Json& profile, const std::string& pointer) {
    const Json::json_pointer at(pointer);
    return profile.contains(at) && profile[at].is_number_integer() ? profile[at].get<int>() : -1;
}
// The event names with each run of "turnEnded" as one (how many turns a match takes is the play's).
std::vector<std::string> Collapsed(const std::vector<std::string>& names) {
    std::vector<std::string> out;
    for (const std::string& name : names)
        if (name != "turnEnded" || out.empty() || out.back() != "turnEnded") out.push_back(name);
    return out;
}

TEST(MainRoad, ANewPlayerPlaysTheFirstMatchesByTapsAndComesBackAsAReturningPlayer) {
    TestSupport::TempFolder data;
    TestSupport::LogCapture log;
    using Changed = std::map<std::string, std::string>;
    {
        Start run(data.path());
        ASSERT_TRUE(run.Boot());
        EXPECT_EQ(run.Screen(), "splash");
        const Json fresh = Stored(data.path());
        ASSERT_TRUE(fresh.is_object()) << "a new player's profile is saved at the boot";
        EXPECT_EQ(At(fresh, "/player/coins"), 250);
        EXPECT_EQ(At(fresh, "/meta/sessions"), 1);

        // The splash asks for consent to targeted ads; accepting it hands over to the first match, where the
        // basic lesson's dim is tapped away and its trio wins the match.
        ASSERT_TRUE(run.TapWhenShown("AcceptButton", false));
        ASSERT_TRUE(run.RunUntilScreen("match", 10.0));
        ASSERT_TRUE(run.PlayMatch(120.0));
        ASSERT_EQ(run.Screen(), "postMatch");
        const Json first = Stored(data.path());
        EXPECT_EQ(Changes(fresh, first).erase("/meta/modifiedTimestamp"), 1u);
        EXPECT_EQ(RoadChanges(fresh, first),
                  (Changed{{"/player/difficulty", "3 -> 2"},
                           {"/player/level", "0 -> 1"},
                           {"/player/stats/levelResults/playerWon", "0 -> 1"},
                           {"/player/stats/levelsPlayed", "0 -> 1"},
                           {"/player/stats/stageLevelsPlayed", "0 -> 1"},
                           {"/player/stats/starsAwarded", "[0,0,0,0] -> [0,0,0,1]"},
                           {"/player/termsAccepted", "false -> true"},
                           {"/player/trophies", "0 -> 25"},
                           {"/progressGates/open", "[] -> [\"mainScreen\",\"roundFeedback\",\"turnFeedback\"]"},
                           {"/settings/general/consent", "\"unknown\" -> \"granted\""},
                           {"/trophyProgress/pending", "0 -> 25"},
                           {"/tutorials/completed", "[] -> [\"basicGameplay\"]"}}));
        // One trio of ten points won it.
        EXPECT_EQ(At(first, "/player/stats/totalScore"), 10);
        EXPECT_EQ(At(first, "/player/stats/itemsCollected"), 3);

        // The trophy road pays its first tier (50 coins) on the main screen, the friend's lesson talks and
        // points at Play, and the second match opens the opponent search and the combo meter.
        ASSERT_TRUE(run.TapWhenShown("ContinueButton"));
        ASSERT_TRUE(run.RunUntilScreen("main", 10.0));
        ASSERT_TRUE(run.TapThrough("PlayButton"));
        ASSERT_EQ(run.Screen(), "match");
        const Json main1 = Stored(data.path());
        EXPECT_EQ(RoadChanges(first, main1),
                  (Changed{{"/player/coins", "250 -> 300"},
                           {"/player/difficulty", "2 -> 0"},
                           {"/progressGates/open",
                            "[\"mainScreen\",\"roundFeedback\",\"turnFeedback\"] -> "
                            "[\"mainScreen\",\"matchStartUi\",\"roundFeedback\",\"turnFeedback\",\"combo\"]"},
                           {"/trophyProgress/currentTier", "0 -> 1"},
                           {"/trophyProgress/pending", "25 -> 0"}}));
        ASSERT_TRUE(run.PlayMatch(300.0));
        ASSERT_EQ(run.Screen(), "postMatch");
        const Json second = Stored(data.path());
        EXPECT_EQ(RoadChanges(main1, second),
                  (Changed{{"/player/difficulty", "0 -> 2"},
                           {"/player/level", "1 -> 2"},
                           {"/player/stats/currentWinStreak", "0 -> 1"},
                           {"/player/stats/levelResults/playerWon", "1 -> 2"},
                           {"/player/stats/levelsPlayed", "1 -> 2"},
                           {"/player/stats/longestWinStreak", "0 -> 1"},
                           {"/player/stats/stageLevelsPlayed", "1 -> 2"},
                           {"/player/stats/starsAwarded", "[0,0,0,1] -> [0,0,0,2]"},
                           {"/player/trophies", "25 -> 50"},
                           {"/trophyProgress/pending", "0 -> 25"},
                           {"/tutorials/completed",
                            "[\"basicGameplay\"] -> [\"basicGameplay\",\"combo\",\"friendIntro\"]"}}));
        for (const std::string& figure : PLAY_FIGURES) EXPECT_GT(At(second, figure), At(main1, figure)) << figure;

        // Level 2: the second tier pays three Lightning Storms, the booster lesson opens the boosters, the
        // pre-match screen and the bonus goals, and Play leads to the pre-match screen, whose lesson lifts the
        // Lightning Storm's Play into its spotlight.
        ASSERT_TRUE(run.TapWhenShown("ContinueButton"));
        ASSERT_TRUE(run.RunUntilScreen("main", 10.0));
        ASSERT_TRUE(run.TapThrough("PlayButton"));
        ASSERT_EQ(run.Screen(), "preMatch");
        const Json main2 = Stored(data.path());
        EXPECT_EQ(RoadChanges(second, main2),
                  (Changed{{"/boosters/boosters/lightningStorm", "null -> {\"count\":3,\"unlocked\":true}"},
                           {"/progressGates/open",
                            "[\"mainScreen\",\"matchStartUi\",\"roundFeedback\",\"turnFeedback\",\"combo\"] -> "
                            "[\"mainScreen\",\"preMatch\",\"matchStartUi\",\"roundFeedback\",\"turnFeedback\","
                            "\"boosters\",\"bonusItems\",\"combo\"]"},
                           {"/trophyProgress/currentTier", "1 -> 2"},
                           {"/trophyProgress/pending", "25 -> 0"}}));
        ASSERT_TRUE(run.TapThrough("Spotlight/PlayButton"));
        ASSERT_EQ(run.Screen(), "match");
        // The chosen booster is taken as the match begins ...
        ASSERT_TRUE(run.RunUntil(
            [] { return Start::LiveLevel() && Start::LiveLevel()->state() >= Level::State::LEVEL_INTRO; }, 10.0));
        EXPECT_EQ(Corvane::Profile::instance().boosters().Count(Corvane::BoosterType::LIGHTNING_STORM), 2);
        ASSERT_TRUE(run.PlayMatch(400.0));
        ASSERT_EQ(run.Screen(), "postMatch");
        const Json third = Stored(data.path());
        // The boosters' lesson has the charged Lightning Storm used; the AI wins the match all the same, so
        // the booster taken at its start stays spent and no trophy is won.
        EXPECT_EQ(RoadChanges(main2, third), (Changed{{"/boosters/boosters/lightningStorm/count", "3 -> 2"},
                                                      {"/player/difficulty", "2 -> 0"},
                                                      {"/player/stats/currentWinStreak", "1 -> 0"},
                                                      {"/player/stats/levelResults/opponentWon", "0 -> 1"},
                                                      {"/player/stats/levelsPlayed", "2 -> 3"},
                                                      {"/player/stats/stageLevelsPlayed", "2 -> 3"},
                                                      {"/player/stats/starsAwarded", "[0,0,0,2] -> [0,1,0,2]"},
                                                      {"/tutorials/completed",
                                                       "[\"basicGameplay\",\"combo\",\"friendIntro\"] -> "
                                                       "[\"basicGameplay\",\"boosterSelection\",\"boosterUnlocked\","
                                                       "\"boosters\",\"combo\",\"friendIntro\"]"}}));
        EXPECT_GT(At(third, "/player/stats/totalScore"), At(main2, "/player/stats/totalScore"));
        EXPECT_GT(At(third, "/player/stats/itemsCollected"), At(main2, "/player/stats/itemsCollected"));
        EXPECT_EQ(At(third, "/player/coins"), 300);

        // The lost match's lesson talks over the post-match screen; Back leads to the main screen.
        ASSERT_TRUE(run.TapThrough("BackButton"));
        ASSERT_TRUE(run.RunUntilScreen("main", 10.0));
        ASSERT_TRUE(run.RunUntil([&] { return !run.Busy(); }, 10.0));

        EXPECT_EQ(run.screens, (std::vector<std::string>{"splash", "match", "postMatch", "main", "match", "postMatch",
                                                         "main", "preMatch", "match", "postMatch", "main"}));
        EXPECT_EQ(run.popups, (std::vector<std::string>{"targetedAdsConsent"}));
        EXPECT_EQ(run.results, (std::vector<Level::Result>{Level::Result::PLAYER_WON, Level::Result::PLAYER_WON,
                                                           Level::Result::OPPONENT_WON}));
        // From the splash on: the consent and its buttons, the attribution that has no account on this device,
        // the lessons' steps, each match's start, turns and end, Continue and the trophy road's reward.
        EXPECT_EQ(
            Collapsed(run.Events()),
            (std::vector<std::string>{
                "uiInteraction", "uiInteraction",  "warning",    "uiInteraction", "playerStats",    "matchStarted",
                "ftueStep",      "ftueStep",       "matchEnded", "uiInteraction", "rewardReceived", "ftueStep",
                "ftueStep",      "matchStarted",   "ftueStep",   "ftueStep",      "turnEnded",      "matchEnded",
                "uiInteraction", "rewardReceived", "ftueStep",   "ftueStep",      "matchStarted",   "ftueStep",
                "ftueStep",      "turnEnded",      "matchEnded", "ftueStep",      "uiInteraction"}));
        EXPECT_EQ(run.FtueSteps(),
                  (std::vector<std::string>{
                      "Basic Gameplay: 00 Welcome", "Basic Gameplay: 01 Collect Three Items",
                      "Friend Intro: 00 Friend Intro", "Friend Intro: 01 Click On Play", "Combo: 00 Turn Timer",
                      "Combo: 01 Combo", "Booster Unlocked: 00 Click On Play", "Booster Selection: 00 Click On Play",
                      "Boosters: 00 Activate Booster", "Boosters: 01 Bonus Items", "Match Lost: 00 Match Lost"}));
        // Earned: the trophy road's first two tiers. Spent: the Lightning Storm of the lost match; no coins.
        EXPECT_EQ(run.Rewards(),
                  (std::vector<std::string>{"trophyProgress coins 50", "trophyProgress lightningStorm 3"}));
        const Json last = Stored(data.path());
        EXPECT_EQ(At(last, "/player/coins"), 300);
        EXPECT_EQ(At(last, "/boosters/boosters/lightningStorm/count"), 2);
        EXPECT_EQ(At(last, "/trophyProgress/currentTier"), 2);
    }
    for (const TestSupport::LogLine& line : log.lines()) EXPECT_LT(line.level, Engine::LogLevel::WARNING) << line.text;
    log.Clear();

    // The second start on the folder the first left: a returning player, straight to the main screen with
    // no lesson again.
    const Json before = Stored(data.path());
    {
        Start run(data.path());
        ASSERT_TRUE(run.Boot());
        ASSERT_TRUE(run.RunUntilScreen("main", 10.0));
        ASSERT_TRUE(run.RunUntil([&] { return !run.Busy(); }, 10.0));
        run.game().RunFor(2.0);
        EXPECT_EQ(run.screens, (std::vector<std::string>{"splash", "main"}));
        EXPECT_EQ(run.popups, (std::vector<std::string>{}));
        EXPECT_EQ(run.FtueSteps(), (std::vector<std::string>{}));
        EXPECT_FALSE(Corvane::TutorialButtonFilter::AnySequenceActive());
        const Json after = Stored(data.path());
        EXPECT_EQ(At(after, "/meta/sessions"), 2);
        EXPECT_EQ(after["tutorials"], before["tutorials"]);
        // Only the session's own record changed.
        std::map<std::string, std::string> changed = RoadChanges(before, after);
        EXPECT_EQ(changed["/meta/sessions"], "1 -> 2");
        changed.erase("/meta/sessions");
        changed.erase("/meta/previousSessionStart");
        changed.erase("/meta/previousSessionEnd");
        EXPECT_EQ(changed, (std::map<std::string, std::string>{}));
        EXPECT_EQ(run.Events(), (std::vector<std::string>{"playerStats"}));
    }
    for (const TestSupport::LogLine& line : log.lines()) EXPECT_LT(line.level, Engine::LogLevel::WARNING) << line.text;
}

}  // namespace

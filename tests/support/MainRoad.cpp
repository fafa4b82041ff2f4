/*
 * Plays the game from boot through three matches and back to the main screen by tapping the
 * interface as a player would. Walk is the script; it waits through RunUntil, which advances the
 * game by Frame. After each step Frame calls Watch, which asks Current for the name of what is on
 * screen and hands it to the camera once it has stood still long enough. Taps wait for Calm,
 * meaning the present moment has already been pictured, so no tap disturbs a picture that is still
 * due. Subscriptions and an analytics logger gather the lists that tests compare.
 */
#include "tests/support/MainRoad.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "boot/GameComponents.h"
#include "boot/Loader.h"
#include "engine/animation/Animator.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "foundation/AnalyticsManager.h"
#include "foundation/TutorialButtonFilter.h"
#include "hud/BoosterOverlay.h"
#include "hud/RoundFeedback.h"
#include "match/Board.h"
#include "match/Collector.h"
#include "match/Item.h"
#include "match/Player.h"
#include "match/boosters/Booster.h"
#include "screens/MatchScreen.h"
#include "screens/RewardOverlay.h"
#include "screens/ShineEffect.h"
#include "tests/support/GameFixture.h"
#include "tests/support/RecordingAnalyticsLogger.h"
#include "tests/support/UiDriver.h"
#include "tutorials/TutorialManager.h"
#include "tutorials/TutorialSequence.h"
#include "tutorials/TutorialStep.h"
#include "ui/navigation/Fader.h"
#include "ui/navigation/Popup.h"
#include "ui/navigation/PopupManager.h"
#include "ui/navigation/Screen.h"
#include "ui/navigation/ScreenManager.h"
#include "ui/navigation/ScreenTransition.h"

namespace TestSupport {
namespace {

using Corvane::Level;

// A missing parameter shows as "?" in the lists instead of dropping the entry.
std::string Text(const Corvane::AnalyticsParams& parameters, const char* key) {
    const auto* value = parameters.Get<std::string>(key);
    return value ? *value : "?";
}

Corvane::Screen* CurrentScreenObject() {
    return Corvane::ScreenManager::instance ? Corvane::ScreenManager::instance->GetCurrentScreen() : nullptr;
}

// The lesson running now (waiting out its delay or showing a step), if any.
Corvane::TutorialSequence* RunningLesson() {
    if (!Corvane::TutorialManager::instance) return nullptr;
    for (Corvane::TutorialSequence* lesson : Corvane::TutorialManager::instance->sequences())
        if (lesson && lesson->active()) return lesson;
    return nullptr;
}

}  // namespace

// Subscribing here, ahead of Boot, lets the lists include the first screen shown while booting.
MainRoad::MainRoad(Stepper step, Camera camera) : m_step(std::move(step)), m_camera(std::move(camera)) {
    m_shown = Corvane::Screen::OnScreenShown.Subscribe(
        nullptr, [this](Corvane::Screen& screen) { screens.push_back(screen.node().name()); });
    m_popupShown = Corvane::Popup::OnPopupShown.Subscribe(
        nullptr, [this](Corvane::Popup& popup) { popups.push_back(popup.node().name()); });
    m_ended = Level::OnEnded.Subscribe(nullptr, [this](Level& level) { results.push_back(level.stats().result); });
}

// The callbacks write to this object's lists, so they are cut off before any member is destroyed.
MainRoad::~MainRoad() {
    m_shown.Reset();
    m_popupShown.Reset();
    m_ended.Reset();
}

bool MainRoad::Boot(double seconds) {
    Corvane::RegisterGameComponents();
    if (!Engine::SceneManager::LoadScene("Boot")) {
        ADD_FAILURE() << "the boot scene did not load";
        return false;
    }
    auto loading = [] { return Engine::SceneManager::FindComponentOfType<Corvane::Loader>(true) != nullptr; };
    // Seconds are turned into frames at 60 a second, plus one: 10 seconds allow 601 frames.
    const int frames = static_cast<int>(seconds * 60) + 1;
    for (int i = 0; i < frames && loading(); ++i) Frame();
    if (loading() || !Corvane::ScreenManager::instance || !Corvane::AnalyticsManager::instance) {
        ADD_FAILURE() << "the game did not reach its first screen";
        return false;
    }
    // The manager exists only once the game is up, so the logger joins here; until then Events,
    // FtueSteps and Rewards return empty lists.
    m_analytics = Corvane::AnalyticsManager::instance->AddLogger<RecordingAnalyticsLogger>();
    return true;
}

// Stops at the first step that fails, with a test failure already added, so the checkpoints called
// are an unbroken run from BOOTED. Each checkpoint is called between frames, with the game
// standing where the step left it.
bool MainRoad::Walk(const Checkpoint& checkpoint) {
    auto stop = [&](Stop at) {
        if (checkpoint) checkpoint(at);
    };
    auto on = [&](const char* screen, const char* what) {
        if (Screen() == screen) return true;
        ADD_FAILURE() << what << ": on '" << Screen() << "', not '" << screen << "'";
        return false;
    };
    if (!on("splash", "the game starts")) return false;
    stop(Stop::BOOTED);

    // The splash asks for consent to targeted ads; accepting it hands over to the first match, where the
    // basic lesson's dim is tapped away and its trio wins the match.
    if (!TapWhenShown("AcceptButton", false)) return false;
    // The wait has just failed, so on() is sure to return false here; it is called for its
    // message, which names the screen reached instead.
    if (!RunUntilScreen("match", 10.0)) return on("match", "the consent given");
    if (!PlayMatch(120.0) || !on("postMatch", "the first match over")) return false;
    stop(Stop::FIRST_MATCH_WON);

    // The trophy road pays its first tier on the main screen, the friend's lesson talks and points at Play.
    if (!TapWhenShown("ContinueButton")) return false;
    if (!RunUntilScreen("main", 10.0)) return on("main", "Continue tapped");
    if (!TapThrough("PlayButton") || !on("match", "Play tapped")) return false;
    stop(Stop::SECOND_MATCH_STARTED);
    if (!PlayMatch(300.0) || !on("postMatch", "the second match over")) return false;
    stop(Stop::SECOND_MATCH_WON);

    // Level 2: the second tier pays the boosters, and Play leads to the pre-match screen, whose lesson
    // lifts the Lightning Storm's Play into its spotlight.
    if (!TapWhenShown("ContinueButton")) return false;
    if (!RunUntilScreen("main", 10.0)) return on("main", "Continue tapped");
    if (!TapThrough("PlayButton") || !on("preMatch", "Play tapped at level 2")) return false;
    stop(Stop::AT_PRE_MATCH);
    if (!TapThrough("Spotlight/PlayButton") || !on("match", "Play tapped with a booster")) return false;
    // The match screen may come up before its level exists, hence the null check. The comparison
    // accepts any state from LEVEL_INTRO on, so a level that has already moved further passes too.
    if (!RunUntil([] { return LiveLevel() && LiveLevel()->state() >= Level::State::LEVEL_INTRO; }, 10.0)) {
        ADD_FAILURE() << "the third match did not begin";
        return false;
    }
    stop(Stop::THIRD_MATCH_STARTED);
    if (!PlayMatch(400.0) || !on("postMatch", "the third match over")) return false;
    stop(Stop::THIRD_MATCH_WON);

    // Continue leads to the main screen, where the trophy road pays its third tier.
    if (!TapWhenShown("ContinueButton")) return false;
    if (!RunUntilScreen("main", 10.0)) return on("main", "Continue tapped after the third match");
    // Calm alone would accept a popup that has been pictured, and Busy alone would accept a screen
    // not yet pictured; together they mean the screen is free of popups and recorded.
    if (!RunUntil([&] { return !Busy() && Calm(); }, 10.0)) {
        ADD_FAILURE() << "the main screen did not settle";
        return false;
    }
    stop(Stop::BACK_ON_MAIN);
    return true;
}

std::string MainRoad::Screen() const {
    return Game::CurrentScreen();
}

// The list holds node names, so a screen id is counted only where its node bears the same name.
int MainRoad::Visits(const std::string& screen) const {
    return static_cast<int>(std::count(screens.begin(), screens.end(), screen));
}

// Every wait in this class has to advance the game through here: Watch counts consecutive frames,
// and a step taken elsewhere would go unseen.
void MainRoad::Frame() {
    m_step();
    Watch();
}

// The condition is tested once before each frame and once more after the last, so a change made by
// the final frame still counts. TapThrough and PlayMatch rely on the single call per frame, as
// their conditions count frames and tap.
bool MainRoad::RunUntil(const std::function<bool()>& done, double seconds) {
    const int frames = static_cast<int>(seconds * 60) + 1;
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        Frame();
    }
    return done();
}

bool MainRoad::RunUntilScreen(const std::string& screen, double seconds) {
    return RunUntil([&] { return Screen() == screen; }, seconds);
}

bool MainRoad::TapWhenShown(const std::string& path, bool onScreen, double seconds) {
    auto settled = [onScreen] {
        if (!onScreen) return true;
        Corvane::Screen* screen = CurrentScreenObject();
        return screen && !screen->animating() && screen->IsInputEnabled();
    };
    // Waiting for Calm lets the camera have this moment before the tap ends it.
    if (!RunUntil([&] { return UiDriver::IsShown(path) && settled() && Calm(); }, seconds)) {
        Corvane::Screen* screen = CurrentScreenObject();
        ADD_FAILURE() << path << " never came up on " << Screen() << " (shown " << UiDriver::IsShown(path)
                      << ", animating " << (screen && screen->animating()) << ", input "
                      << (screen && screen->IsInputEnabled()) << ", moment '" << Current().name << "')";
        return false;
    }
    return UiDriver::Tap(path);
}

// Taps whatever stands between the player and the button, then the button itself, until the screen
// changes. It succeeds on any change of screen, so the caller checks which one was reached.
bool MainRoad::TapThrough(const std::string& button, double seconds) {
    const std::string from = Screen();
    int frame = 0;
    const bool left = RunUntil(
        [&] {
            if (Screen() != from) return true;
            // Acts on the 30th, 60th, 90th check and so on, half a second apart at 60 frames a
            // second, giving each tap time to take effect. When the moment is not calm on such a
            // check, the next try comes 30 checks later.
            if (frame++ % 30 != 29 || !Calm()) return false;
            if (auto* overlay = Engine::SceneManager::FindComponentOfType<Corvane::RewardOverlay>(true);
                overlay && overlay->node().activeInHierarchy()) {
                // An active reward overlay is dealt with before anything else, but its dim is
                // tapped only when idle; in its other states this just waits.
                if (overlay->state() == Corvane::RewardOverlay::State::IDLE) {
                    UiDriver::TryTap(overlay->node().name() + "/Dim");
                }
                return false;
            }
            Corvane::Screen* screen = CurrentScreenObject();
            if (screen && screen->animating()) return false;
            // A tap that lands still returns false, because the change of screen is noticed by the
            // first test on a later frame.
            if (UiDriver::TryTap(button)) return false;
            Engine::Vector2 centre;
            // The button could not be tapped while a lesson is running, so a tap in the middle of
            // the tutorial layer moves the lesson on.
            if (Corvane::TutorialButtonFilter::AnySequenceActive() && UiDriver::ScreenCentre("Tutorials", centre)) {
                UiDriver::TapAt(centre);
            }
            return false;
        },
        seconds);
    if (!left) ADD_FAILURE() << button << " did not lead off " << from << " (moment '" << Current().name << "')";
    return left;
}

// Plays one action every 30 checks until the match screen is left. It does not judge the outcome:
// leaving for any screen counts as the end.
bool MainRoad::PlayMatch(double seconds) {
    int frame = 0;
    const bool ended = RunUntil(
        [&] {
            if (Screen() != "match") return true;
            if (++frame % 30 != 0 || !Calm()) return false;
            // The booster is tapped only while a lesson runs. If the tap does not land, the turn
            // goes on to the items below.
            if (Corvane::TutorialButtonFilter::AnySequenceActive() && UiDriver::IsShown(BOOSTER_BUTTON) &&
                UiDriver::TryTap(BOOSTER_BUTTON))
                return false;
            // An item comes first even during a lesson; the dim is tapped only when none could be.
            // Outside a lesson, a check without a tappable item passes without a tap.
            if (!TapAnItem() && Corvane::TutorialButtonFilter::AnySequenceActive()) {
                // Anywhere on a lesson's dim, above the middle of the pile.
                UiDriver::TapAt(
                    {Engine::Application::displayWidth() * 0.5f, Engine::Application::displayHeight() * 0.47f});
            }
            return false;
        },
        seconds);
    if (!ended) {
        Level* level = LiveLevel();
        // The level may be gone by now, so each part is guarded; -1 stands for no level, or no
        // booster in the booster's place.
        ADD_FAILURE() << "the match did not end: state " << (level ? static_cast<int>(level->state()) : -1) << ", seat "
                      << (level ? level->currentPlayerIndex : -1) << ", lesson "
                      << Corvane::TutorialButtonFilter::AnySequenceActive() << ", popup "
                      << (Corvane::PopupManager::instance ? Corvane::PopupManager::instance->currentPopupName() : "")
                      << ", ticking " << (level && level->timerTicking) << ", paused " << (level && level->paused())
                      << ", input " << (level && level->player(0)->inputEnabled()) << ", booster "
                      << (level && level->player(0)->booster ? static_cast<int>(level->player(0)->booster->state())
                                                             : -1)
                      << ", moment '" << Current().name << "'";
    }
    return ended;
}

// Having no current screen counts as busy, so waiting for the opposite also waits for a screen to
// exist.
bool MainRoad::Busy() const {
    Corvane::Screen* screen = CurrentScreenObject();
    return !screen || screen->animating() ||
           (Corvane::PopupManager::instance && Corvane::PopupManager::instance->GetCurrentPopup());
}

// Looks the match screen up by name and not through the current screen, so a level can be returned
// while another screen is showing. Null when the screen is absent, of another type or without a
// level.
Level* MainRoad::LiveLevel() {
    auto* screen = Corvane::ScreenManager::instance
                       ? dynamic_cast<Corvane::MatchScreen*>(Corvane::ScreenManager::instance->GetScreen("match"))
                       : nullptr;
    return screen ? screen->level() : nullptr;
}

std::vector<std::string> MainRoad::Events() const {
    std::vector<std::string> names;
    if (!m_analytics) return names;
    for (const auto& report : m_analytics->reports()) names.push_back(report.name);
    return names;
}

std::vector<std::string> MainRoad::FtueSteps() const {
    std::vector<std::string> steps;
    if (!m_analytics) return steps;
    for (const auto& report : m_analytics->reports()) {
        if (report.name != "ftueStep" || !report.parameters) continue;
        steps.push_back(Text(*report.parameters, "ftueSequenceName") + ": " + Text(*report.parameters, "ftueStepName"));
    }
    return steps;
}

// Each entry reads source, name, amount: "road", "gold" and 50 give "road gold 50", and a missing
// amount gives "road gold ?".
std::vector<std::string> MainRoad::Rewards() const {
    std::vector<std::string> rewards;
    if (!m_analytics) return rewards;
    for (const auto& report : m_analytics->reports()) {
        if (report.name != "rewardReceived" || !report.parameters) continue;
        const auto* amount = report.parameters->Get<std::int32_t>("rewardAmount");
        rewards.push_back(Text(*report.parameters, "rewardSource") + " " + Text(*report.parameters, "rewardName") +
                          " " + (amount ? std::to_string(*amount) : "?"));
    }
    return rewards;
}

// ---- moments ------------------------------------------------------------------------------------------

MainRoad::Moment MainRoad::Current() const {
    // An empty name means the picture is in motion or between two states. The checks run from the
    // top layer down (popup, reward overlay, lesson, bare screen), and the first layer present
    // decides, so a moving popup hides a resting screen beneath it.
    Moment now;
    Corvane::Screen* screen = CurrentScreenObject();
    if (!screen) return now;
    if ((Corvane::Fader::instance && Corvane::Fader::instance->animating()) ||
        (Corvane::ScreenTransition::instance && Corvane::ScreenTransition::instance->animating()))
        return now;
    now.screen = Screen();
    now.visit = Visits(now.screen);
    // The visit number keeps returns apart: the second time on the match screen gives "match2",
    // and a popup named settings over it "match2-settings".
    const std::string base = now.screen + std::to_string(now.visit);

    if (Corvane::Popup* popup =
            Corvane::PopupManager::instance ? Corvane::PopupManager::instance->GetCurrentPopup() : nullptr) {
        if (popup->displayState() != Corvane::Popup::DisplayState::SHOWING) return now;
        now.popup = popup->node().name();
        now.name = base + "-" + now.popup;
        return now;
    }
    if (auto* overlay = Engine::SceneManager::FindComponentOfType<Corvane::RewardOverlay>(true);
        overlay && overlay->node().activeInHierarchy()) {
        if (overlay->state() != Corvane::RewardOverlay::State::IDLE) return now;
        now.overlay = overlay->node().name();
        now.name = base + "-" + now.overlay;
        return now;
    }
    if (Corvane::TutorialSequence* lesson = RunningLesson()) {
        // A lesson waiting out its delay leaves the moment unnamed, since its step is about to
        // appear.
        if (lesson->state() != Corvane::TutorialSequence::State::STEP) return now;
        const Corvane::TutorialStep* step = lesson->currentStepObject();
        // A step that is missing or empty shows nothing of its own, so the checks go on and the
        // moment is named after the screen alone.
        if (step && !step->empty()) {
            // The step's own timer has to pass STEP_SETTLE first; Watch's count of still frames
            // comes on top of that.
            if (lesson->timer() < STEP_SETTLE) return now;
            now.lesson = lesson->id();
            now.step = lesson->currentStep();
            now.name = base + "-" + now.lesson + "-" + std::to_string(now.step);
            return now;
        }
    }
    if (screen->animating()) return now;
    // A button's light sweep crossing it.
    if (auto* shine = Engine::SceneManager::FindComponentOfType<Corvane::ShineEffect>(false);
        shine && shine->shine() && shine->shine()->activeInHierarchy())
        return now;
    // In a match: a turn under way, no booster at work and none of its effects over the screen.
    if (now.screen == "match") {
        const Level* level = LiveLevel();
        if (!level || level->state() != Level::State::TURN) return now;
        for (int seat : {0, 1}) {
            // Either seat's booster holds the moment back, not just the human's; an empty seat or
            // one without a booster does not.
            const Corvane::Player* player = level->player(seat);
            if (player && player->booster && player->booster->state() != Corvane::Booster::State::INACTIVE) return now;
        }
        for (const Corvane::BoosterOverlay* effect :
             Engine::SceneManager::FindComponentsOfType<Corvane::BoosterOverlay>())
            if (effect->state() != Corvane::BoosterOverlay::State::HIDDEN) return now;
        // The round's banner passing.
        for (Corvane::RoundFeedback* banner : Engine::SceneManager::FindComponentsOfType<Corvane::RoundFeedback>())
            if (const auto* animator = banner->node().GetComponentInChildren<Engine::Animator>(true);
                animator && !animator->GetCurrentAnimatorStateInfo().IsName("Hidden"))
                return now;
    }
    now.name = base;
    return now;
}

void MainRoad::Watch() {
    const Moment now = Current();
    // Any change of name restarts the count, including a single unnamed frame. Were SETTLE_FRAMES
    // 5, a name first seen on frame 1 would be pictured on frame 6.
    if (now.name != m_last) {
        m_last = now.name;
        m_stood = 0;
        return;
    }
    if (now.name.empty() || ++m_stood < SETTLE_FRAMES || m_pictured.contains(now.name)) return;
    // Each name is pictured once; when the same one comes back, it is neither recorded nor sent to
    // the camera again.
    m_pictured.insert(now.name);
    m_moments.push_back(now);
    if (m_camera) m_camera(now);
}

// A moment pictured earlier is calm as soon as it returns, without settling anew. An unnamed one
// never is, so taps wait out transitions.
bool MainRoad::Calm() const {
    const std::string now = Current().name;
    return !now.empty() && m_pictured.contains(now);
}

// ---- taps on the pile -----------------------------------------------------------------------------------

Engine::Vector2 MainRoad::ScreenPoint(const Corvane::Item& item) {
    // Needs a main camera. The depth is dropped, as taps and raycasts here work on flat screen
    // points.
    const Engine::Vector3 p = Engine::Camera::main()->WorldToScreenPoint(item.transform().position());
    return {p.x, p.y};
}

bool MainRoad::UnderAButton(Engine::Vector2 point) {
    Engine::EventSystem* events = Engine::EventSystem::current();
    if (!events) return false;
    const Engine::RaycastResult top = events->Raycast(point);
    // The ray may hit a label or icon inside a button, so the parents are searched as well.
    return top.isValid() && top.node && top.node->GetComponentInParent<Engine::Selectable>();
}

// Returns false without tapping unless it is seat 0's turn and some item can really be reached.
// PlayMatch then falls back to the lesson's dim.
bool MainRoad::TapAnItem() {
    Level* level = LiveLevel();
    if (!level || !level->board() || level->state() != Level::State::TURN || level->currentPlayerIndex != 0)
        return false;
    // The cast is unchecked and relies on seat 0 holding the human player.
    auto& human = static_cast<Corvane::HumanPlayer&>(*level->player(0));
    std::map<std::string, std::vector<Corvane::Item*>> inSight;
    for (const auto& item : level->board()->items()) {
        if (!item || !item->idle() || !item->interactable()) continue;
        // Asks the game's own picking what lies at the item's centre, so an item covered by
        // another is left out, as is one behind a button, where the tap would press the button.
        if (human.selection().GetItemAt(ScreenPoint(*item)) == item.get() && !UnderAButton(ScreenPoint(*item)))
            inSight[item->id()].push_back(item.get());
    }
    // Prefers a kind already in the collector, to complete what has been started. With kinds a and
    // b in the slots in that order and both in sight, the later slot wins and b is chosen.
    std::string kind;
    for (const auto& slot : level->collector()->slots())
        if (slot && slot->item() && inSight.contains(slot->item()->id())) kind = slot->item()->id();
    // With no match in the slots, takes the kind most often in sight. Ties go to the first id in
    // map order: a twice, b and c five times each gives b.
    if (kind.empty())
        for (const auto& [id, items] : inSight)
            if (kind.empty() || items.size() > inSight[kind].size()) kind = id;
    if (kind.empty()) return false;
    UiDriver::TapAt(ScreenPoint(*inSight[kind].front()));
    return true;
}

}  // namespace TestSupport

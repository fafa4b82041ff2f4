#pragma once
// A new player's road through the real game, from an empty data folder, by taps alone (the UI driver and
// taps on items through the camera): the splash with its consent, the first match with its lesson, the
// post-match screen, the main screen with its rewards and the friend's lesson, the second match with the
// combo's lesson, the booster's lessons on the main and pre-match screens, a third match won with the
// Lightning Storm, and back to the main screen with the trophy road's third tier.
//
// The road does not know how a frame is stepped (a headless runtime, the window host): it is given a
// stepper. It calls a checkpoint at each stop of the road, and the camera at each moment worth a
// picture: a screen, a popup, a reward overlay or a lesson's step that has settled (no fade, no
// transition, no step appearing). It taps nothing while such a moment is up and not yet seen, so every
// run of the road meets the same moments, camera or not.
//
//     TestSupport::Game game(options);
//     TestSupport::MainRoad road([&] { game.Step(); });
//     ASSERT_TRUE(road.Boot());
//     EXPECT_TRUE(road.Walk([&](TestSupport::MainRoad::Stop stop) { ... }));
//
// Whatever uses this links corvane_boot (the whole game).
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "match/Level.h"

namespace Corvane {
class Item;
}

namespace TestSupport {

class RecordingAnalyticsLogger;

class MainRoad {
public:
    using Stepper = std::function<void()>;

    // A settled moment of the road. `name` is "<screen><visit>" (the screen's id and how many times it has
    // been shown, 1 for the first), then "-<popup id>", "-<overlay>" or "-<lesson id>-<step>" for what is up
    // over it.
    struct Moment {
        std::string name;
        std::string screen;
        int visit = 0;
        std::string popup;    // the popup up, if any
        std::string overlay;  // the reward overlay's name, if any
        std::string lesson;   // the lesson showing a step, if any
        int step = -1;        // and its step
    };
    using Camera = std::function<void(const Moment&)>;

    // Where the road stops for a test to look: after the boot, after each match, and where the boosters
    // are given and taken.
    enum class Stop {
        BOOTED,                // on the splash, the new profile saved
        FIRST_MATCH_WON,       // on the post-match screen
        SECOND_MATCH_STARTED,  // Play tapped on the main screen, the second match up
        SECOND_MATCH_WON,      // on the post-match screen
        AT_PRE_MATCH,          // Play tapped on the main screen at level 2
        THIRD_MATCH_STARTED,   // the match begun with the chosen booster taken
        THIRD_MATCH_WON,       // on the post-match screen
        BACK_ON_MAIN,          // the main screen, settled
    };
    using Checkpoint = std::function<void(Stop)>;

    // A settled moment must have stood this many frames, and a lesson's step this long, to be pictured.
    static constexpr int SETTLE_FRAMES = 12;
    static constexpr float STEP_SETTLE = 0.6f;
    static constexpr const char* BOOSTER_BUTTON = "Players/Player0/Booster/ButtonActive";

    explicit MainRoad(Stepper step, Camera camera = {});
    ~MainRoad();
    MainRoad(const MainRoad&) = delete;
    MainRoad& operator=(const MainRoad&) = delete;

    // Registers the game's components, loads the boot scene and steps until the loader has shown the first
    // screen (at most `seconds`); then records the analytics reports. False (with the reason as a test
    // failure) when it did not.
    bool Boot(double seconds = 60.0);
    // The whole road from the splash back to the main screen, `checkpoint` called at each stop. False
    // (with the reason as a test failure) at the first step that did not happen.
    bool Walk(const Checkpoint& checkpoint = {});

    // ---- the road's moves, each stepping frames and watching for moments
    std::string Screen() const;
    // How many times `screen` has been shown so far.
    int Visits(const std::string& screen) const;
    bool RunUntil(const std::function<bool()>& done, double seconds);
    bool RunUntilScreen(const std::string& screen, double seconds);
    // Waits for the button (on a screen: and for the screen to have settled, its animations over and its
    // input on), and taps it.
    bool TapWhenShown(const std::string& path, bool onScreen = true, double seconds = 10.0);
    // On a menu screen: the reward overlays are tapped away, a lesson's words are tapped through (a tap
    // on its dim), and `button` is tapped once a finger can reach it, until the screen changes. Each tap
    // is half a second after the last. False when the screen stays.
    bool TapThrough(const std::string& button, double seconds = 30.0);
    // Plays the match on screen to its end by taps: a lesson's dim is tapped away, and at the player's
    // turn an item a finger would pick is tapped half a second after the last (of a kind already in the bar
    // when one is in sight), and the booster when a lesson asks for it. False when the match screen did not
    // go within `seconds`.
    bool PlayMatch(double seconds);
    // A screen still animating or a popup up.
    bool Busy() const;
    // The match being played, if any.
    static Corvane::Level* LiveLevel();

    // ---- what the road recorded
    // The event names the analytics back end received, in order.
    std::vector<std::string> Events() const;
    // The lessons' step reports as "sequence: step".
    std::vector<std::string> FtueSteps() const;
    // The rewards reported as received, as "source name amount".
    std::vector<std::string> Rewards() const;
    // The moments pictured, in order.
    const std::vector<Moment>& moments() const { return m_moments; }

    std::vector<std::string> screens;
    std::vector<std::string> popups;
    std::vector<Corvane::Level::Result> results;

private:
    void Frame();
    // The moment on screen now, with an empty name while something is still moving.
    Moment Current() const;
    void Watch();
    // Nothing is moving and what is up has been pictured: a finger may go on.
    bool Calm() const;
    bool TapAnItem();
    static Engine::Vector2 ScreenPoint(const Corvane::Item& item);
    static bool UnderAButton(Engine::Vector2 point);

    Stepper m_step;
    Camera m_camera;
    RecordingAnalyticsLogger* m_analytics = nullptr;
    Engine::Subscription m_shown, m_popupShown, m_ended;
    std::string m_seen;  // the name of the moment up now, once it has stood long enough
    std::string m_last;
    int m_stood = 0;
    std::set<std::string> m_pictured;
    std::vector<Moment> m_moments;
};

}  // namespace TestSupport

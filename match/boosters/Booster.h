#pragma once
// A participant's booster for one match: it charges from its owner's trios during the owner's turns, and
// once full (and, for the kinds that act on items, once the pile offers enough targets) it is used through
// Level::UseBooster. A used booster waits in OVERLAY until it is told where its effect starts (Animate,
// given by the HUD's booster overlay at its cue), plays its effect in ANIMATING, rests 0.5 s in
// POST_DELAY and is INACTIVE again. Every turn boundary of its owner resets it; the charge carries over.
//
//     INACTIVE -Use-> OVERLAY -Animate-> ANIMATING -effect over-> POST_DELAY -0.5 s-> INACTIVE
//
// Where no overlay view shows the booster (a match without the HUD, the simulator), the level schedules
// the cue itself (ScheduleCue) at the point and after the length the board overlay's "In" would give, so
// no turn waits on a view that does not exist. The HUD can use the same schedule as its guard for an
// overlay whose animation never gives its cue.
//
// Sections: types and constants · events · creation · operations · queries · cue · for the kinds
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "foundation/Json.h"
#include "foundation/JsonView.h"
#include "foundation/types/BoosterRarity.h"
#include "foundation/types/BoosterType.h"

namespace Corvane {

class Item;
class Level;
class Player;

class Booster {
public:
    // ---- types and constants
    using Type = BoosterType;
    using Rarity = BoosterRarity;
    enum class State : int { INACTIVE = 0, OVERLAY = 1, ANIMATING = 2, POST_DELAY = 3 };
    static constexpr float POST_DELAY_DURATION = 0.5f;

    // ---- events (each passes the booster)
    static inline Engine::Event<Booster&> OnUsed;     // used: now in OVERLAY
    static inline Engine::Event<Booster&> OnChanged;  // its charge changed
    static inline Engine::Event<Booster&> OnDone;     // its post-delay ended

    // ---- creation
    // A new booster of the kind bound to the level and its owner (INACTIVE, charge 0); null for NONE or any
    // other value.
    static std::unique_ptr<Booster> Create(Type type, Level& level, Player& player);
    // From a saved form: null for no node or one without "type"; an unreadable type gives LIGHTNING_STORM.
    static std::unique_ptr<Booster> Create(JsonView json, Level& level, Player& player);
    // The coin price of a rarity ("game.boosters.price{Bronze,Silver,Gold}"); 0 for any other value.
    static int GetPrice(Rarity rarity);

    Booster(Level& level, Player& player);
    virtual ~Booster();
    Booster(const Booster&) = delete;
    Booster& operator=(const Booster&) = delete;

    // ---- operations
    // Charge 0, then Reset.
    virtual void Load();
    // INACTIVE, timer 0.
    virtual void Reset();
    // Tries to use the booster; true when used (charge 0, OVERLAY, OnUsed then OnChanged).
    virtual bool Use() = 0;
    // The world point the effect starts from; only in OVERLAY (-> ANIMATING), ignored otherwise.
    virtual void Animate(const Engine::Vector3& point);
    // Once a frame while the owner is playing.
    virtual void Update();
    // The owner's turn boundaries: charging listens only in between; both reset the booster.
    virtual void StartTurn();
    virtual void EndTurn();
    virtual void Deserialize(JsonView json);
    // {"type": key, "current": charge}.
    virtual Json Serialize() const;
    // Full charge at once (the debug long press).
    void CheatCharge();

    // ---- queries
    virtual Type type() const = 0;
    // The charge needed, read from configuration at every access.
    virtual int total() const = 0;
    virtual bool inputEnabled() const { return m_state == State::INACTIVE; }
    virtual bool canCharge() const { return inputEnabled(); }
    bool animating() const { return m_state == State::ANIMATING; }
    // Seconds left of a running effect.
    virtual float timeRemaining() const = 0;
    virtual bool ready() const { return m_state == State::INACTIVE && current >= total(); }
    virtual float turnTimerFactor() const { return inputEnabled() ? 1.0f : 0.0f; }
    virtual float comboTimerFactor() const { return inputEnabled() ? 1.0f : 0.0f; }
    virtual bool comboTracking() const { return inputEnabled(); }
    virtual int scoreMultiplier() const { return 1; }

    State state() const { return m_state; }
    float timer() const { return m_timer; }
    Level& level() const { return m_level; }
    Player& player() const { return m_player; }

    // The charge collected: 0 after Load and after every use; never above total through charging.
    int current = 0;

    // ---- cue
    // Whether a HUD overlay shows this booster (set by the overlay when it loads and unloads it).
    bool hasOverlayView() const { return m_overlayView; }
    void SetOverlayView(bool present) { m_overlayView = present; }
    // While it stays in the present OVERLAY: Animate(point) once OVERLAY has lasted `delay` seconds of its
    // owner's play. Any change of state drops the schedule.
    void ScheduleCue(float delay, const Engine::Vector3& point);
    bool cueScheduled() const { return m_cueScheduled; }

protected:
    // ---- for the kinds
    // One frame of the effect; false once it has finished.
    virtual bool UpdateAnimation() = 0;
    // Charging from a trio of the owner (a handler of Level::OnMatch during the owner's turn).
    virtual void OnMatch(Level& level, const std::vector<Item*>& items, int score, bool isBonus);
    // State and timer 0 (and the cue dropped).
    void SetState(State state);
    // Restarts the time in the present state (an effect made of segments).
    void SetTimer(float seconds) { m_timer = seconds; }
    // OVERLAY with timer 0, then OnUsed.
    void RaiseOnUsed();
    void RaiseOnDone();
    void RaiseOnChanged();
    // The common end of a successful Use: charge 0, OVERLAY, OnUsed, OnChanged.
    void CompleteUse();
    // Reads the configuration's auto-trigger switch.
    static bool AutoTrigger();

private:
    Level& m_level;
    Player& m_player;
    State m_state = State::INACTIVE;
    float m_timer = 0.0f;
    bool m_eventsRegistered = false;
    Engine::Subscription m_onMatch;
    bool m_overlayView = false;
    bool m_cueScheduled = false;
    float m_cueDelay = 0.0f;
    Engine::Vector3 m_cuePoint;
};

}  // namespace Corvane

#pragma once
// The combo meter: every scored trio of the turn fills it, a full meter raises the score multiplier by one,
// and with a drain configured it empties over "game.combo.emptyDuration" seconds of ticking turn time,
// dropping the multiplier by one (or to 1) when it runs out. The level scores each trio with the multiplier
// in force before that trio, resets the meter at every turn boundary and feeds it the current player's
// factors each frame of a turn.
//
// How the drain meets the earned fill: the drain takes from the earned fill (the target the shown fill is
// smoothed toward) and from the shown fill alike, so a draining meter really empties; a full meter counts
// once (it steps the multiplier up once, and a meter shown full again after a step down does not step it
// back up) until the fill has dropped below full and been filled again.
//
// The multiplier is never below 1 and never above max(1, "game.combo.maximumMultiplier");
// OnMultiplierChanged is raised only when its value changes.
//
// Sections: constants · events · setup · operations · state · save form · lifecycle
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "foundation/Json.h"
#include "foundation/JsonView.h"

namespace Corvane {

class Collector;
class Item;
class Level;

class Combo final : public Engine::Component {
public:
    // ---- constants
    static constexpr float PROGRESS_SMOOTHING_DURATION = 0.03f;  // unscaled seconds
    static constexpr float FULL_TOLERANCE = 0.001f;

    // ---- events
    // combo, old multiplier, new multiplier (never equal).
    static inline Engine::Event<Combo&, int, int> OnMultiplierChanged;

    // ---- setup
    // Nothing to prepare.
    void Init() {}
    // active = gate COMBO open and "game.combo.enabled"; then as Reset(1).
    void Load();
    // Tracking on, the multiplier (kept within 1..maximum), empty meter, timer factor 1; no event.
    void Reset(int initialMultiplier);

    // ---- operations
    // Shows the meter full and sets the multiplier (kept within 1..maximum); the earned fill is untouched,
    // so the shown fill returns to it within a few frames. Raises OnMultiplierChanged when it changed.
    void SetMultiplier(int value);
    // A scored trio: when active and tracking, the earned fill grows by "game.combo.fillPerMatch" (to 1).
    void AddMatch();
    // A full bar without a trio: with "game.combo.resetMultiplierOnCollectorFull", empty meter and x1.
    void HandleCollectorFull();
    // The highest multiplier: max(1, "game.combo.maximumMultiplier").
    static int maximumMultiplier();

    // ---- state
    bool active() const { return m_active; }
    void SetActive(bool active) { m_active = active; }
    int multiplier() const { return m_multiplier; }
    // The shown fill, 0..1.
    float progress() const { return m_progress; }
    // The earned fill the shown one follows, 0..1.
    float progressTarget() const { return m_progressTarget; }
    float timerFactor() const { return m_timerFactor; }
    void SetTimerFactor(float factor) { m_timerFactor = factor; }
    bool trackMatches() const { return m_trackMatches; }
    void SetTrackMatches(bool track) { m_trackMatches = track; }

    // ---- save form
    // {"active", "multiplier", "progress"}; a missing node reads as Reset(1).
    Json Serialize() const;
    void Deserialize(JsonView json);

protected:
    void OnEnable() override;   // follows the level's scored trios and the full bar
    void OnDisable() override;  // ...and lets them go
    void Update() override;     // smoothing on unscaled time, the drain on scaled time

private:
    void ChangeMultiplier(int value);
    void Empty();

    float m_progressTarget = 0.0f;
    float m_progressSmoothingVelocity = 0.0f;
    bool m_active = false;
    int m_multiplier = 1;
    float m_progress = 0.0f;
    float m_timerFactor = 1.0f;
    bool m_trackMatches = true;
    bool m_fullCounted = false;  // the full meter has stepped the multiplier (or shows full after a step down)
    Engine::SubscriptionSet m_subscriptions;
};

}  // namespace Corvane

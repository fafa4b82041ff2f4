#pragma once
// The seven-day login bonus: one reward a day for seven calendar days of the trusted clock (in the
// device's time zone), from the reward catalogue's "bonusFtue1".."bonusFtue7". A day can be claimed once
// the trusted date has passed the date of the last claim, whatever its time of day; days that pass
// without a claim are not lost. The feature appears with a BONUS_FTUE reward (its gate) when it is enabled
// in configuration, and closes its gate after the seventh day. On the main screen it asks first among the
// features whether to show its popup.
//
// A claim draws the day's reward before it changes anything: a day the catalogue cannot draw leaves the
// claimed days and their date as they were.
#include "engine/core/InstanceSlot.h"
#include "foundation/FeatureManagerBase.h"

namespace Corvane {

class BonusFtueManager final : public FeatureManagerBase {
public:
    static constexpr int MAX_DAYS = 7;
    static constexpr const char* POPUP = "bonusFtue";

    // The first one that woke keeps the place.
    static inline Engine::InstanceSlot<BonusFtueManager> instance;

    // "bonusFtue.enabled".
    bool isEnabled() const override;
    // Enabled and the gate BONUS_FTUE is open.
    bool isUnlocked() const override;
    // While unlocked and online: zero before the first claim, else until the day after the last claim's
    // date, never below zero; the largest span otherwise.
    Engine::TimeSpan timeRemaining() const override;
    // Unlocked, fewer than seven days claimed, online, and a day waiting.
    bool rewardsPending() const override;
    int popupPriority() const override { return 100; }
    // Shows the popup "bonusFtue" when a day is waiting; true when it asked for it.
    bool HandlePopup() override;

    void Init() override;
    bool IsLastRewardCollected() const;
    // Grants the waiting day; false (nothing changed) when no day is waiting or its reward cannot be drawn.
    bool Claim();

protected:
    void Awake() override;
};

}  // namespace Corvane

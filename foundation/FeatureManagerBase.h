#pragma once
// The common base of the managers of unlockable or time-limited features (daily tasks, the free booster
// box, the bonus tutorial). The main screen asks every feature, in popup-priority order, whether it wants
// to show its popup; the match reports merge every feature's own parameters into their events; a debug
// page asks each feature to unlock itself after it changes the player level.
//
// A feature that only says whether it is enabled is ongoing whenever the trusted clock is synchronised,
// and offline otherwise.
#include <optional>

#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "foundation/AnalyticsParams.h"
#include "foundation/ManagerBase.h"

namespace Corvane {

class Level;  // the match controller, owned by the match engine

class FeatureManagerBase : public ManagerBase {
public:
    bool isFeatureManager() const final { return true; }

    // Whether the feature is switched on; every feature must say.
    virtual bool isEnabled() const = 0;
    virtual bool isUnlocked() const { return false; }
    // The trusted clock is ready and startDate < utcNow < endDate, both strict.
    virtual bool isOngoing() const;
    // The trusted clock is ready.
    virtual bool isOnline() const;
    virtual Engine::DateTime startDate() const { return Engine::DateTime::MinValue; }
    virtual Engine::DateTime endDate() const { return Engine::DateTime::MaxValue; }
    // endDate - utcNow while ongoing, otherwise zero.
    virtual Engine::TimeSpan timeRemaining() const;
    virtual bool rewardsPending() const { return false; }
    virtual bool isGoingToShowPopup() const { return false; }
    // Lower values are asked first.
    virtual int popupPriority() const { return 1000; }
    // Shows the feature's popup when it has one to show; true when it did.
    virtual bool HandlePopup() { return false; }
    // The feature's parameters for the match-started and match-ended events; none to add nothing.
    virtual std::optional<AnalyticsParams> GetLevelStartedAnalyticsParams(const Level& level);
    virtual std::optional<AnalyticsParams> GetLevelEndedAnalyticsParams(const Level& level);
    // Unlocks the feature when its conditions now hold; true when it did.
    virtual bool TryToUnlock() { return false; }
};

}  // namespace Corvane

/*
 * Supplies the clock-based defaults that features inherit. The ongoing test reads the virtual
 * start and end dates, and the remaining time rests on that virtual test, so a feature that
 * overrides only its dates changes both answers together.
 */
#include "foundation/FeatureManagerBase.h"

#include "engine/time/DeviceClock.h"
#include "foundation/OnlineTimeManager.h"

namespace Corvane {

bool FeatureManagerBase::isOnline() const {
    const OnlineTimeManager* clock = OnlineTimeManager::instance.get();
    return clock && clock->ready();
}

bool FeatureManagerBase::isOngoing() const {
    const OnlineTimeManager* clock = OnlineTimeManager::instance.get();
    if (!clock || !clock->ready()) return false;
    // One reading serves both comparisons, so time cannot move on between them.
    const Engine::DateTime now = clock->utcNow();
    return startDate() < now && now < endDate();
}

Engine::TimeSpan FeatureManagerBase::timeRemaining() const {
    // Without this test a feature past its end would report a negative span.
    if (!isOngoing()) return Engine::TimeSpan::Zero;
    // A feature may call itself ongoing without the clock; it then counts on the device's time.
    const OnlineTimeManager* clock = OnlineTimeManager::instance.get();
    return endDate() - (clock ? clock->utcNow() : Engine::DeviceClock::Current().UtcNow());
}

std::optional<AnalyticsParams> FeatureManagerBase::GetLevelStartedAnalyticsParams(const Level& level) {
    (void)level;
    return std::nullopt;
}

std::optional<AnalyticsParams> FeatureManagerBase::GetLevelEndedAnalyticsParams(const Level& level) {
    (void)level;
    return std::nullopt;
}

}  // namespace Corvane

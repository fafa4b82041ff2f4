#pragma once
// The one place the game asks whether it is connected. The game sends no reachability probe and reports
// connected at all times; the interval, pause and debug members are what a probe would use, and the
// callers set them all the same.
#include "engine/core/Event.h"
#include "engine/core/InstanceSlot.h"
#include "foundation/ManagerBase.h"

namespace Corvane {

class ConnectivityManager final : public ManagerBase {
public:
    enum class ConnectivityCheckInterval { HIGH_FREQUENCY = 0, LOW_FREQUENCY = 1 };

    // Seconds between probes while disconnected, and the time one probe may take.
    static constexpr float PING_INTERVAL_WHEN_DISCONNECTED = 1.0f;
    static constexpr float PING_TIMEOUT = 1.0f;

    // Set by every instance when it wakes: the last one wins.
    static inline Engine::InstanceSlot<ConnectivityManager> instance;
    // A change of status (the new status). Nothing raises it while there is no probe.
    static inline Engine::Event<bool> OnStatusChanged;

    // HIGH_FREQUENCY 5 s, LOW_FREQUENCY 30 s, anything else 0.
    static float GetIntervalTimeInSeconds(ConnectivityCheckInterval interval);

    bool connected() const { return true; }

    ConnectivityCheckInterval connectivityCheckInterval() const { return m_interval; }
    void SetConnectivityCheckInterval(ConnectivityCheckInterval interval) { m_interval = interval; }
    bool paused() const { return m_paused; }
    void SetPaused(bool paused) { m_paused = paused; }
    bool cheatForceOffline() const { return m_cheatForceOffline; }
    void SetCheatForceOffline(bool forceOffline) { m_cheatForceOffline = forceOffline; }

    void Init() override;

protected:
    void Awake() override;

private:
    ConnectivityCheckInterval m_interval = ConnectivityCheckInterval::LOW_FREQUENCY;
    bool m_paused = false;
    bool m_cheatForceOffline = false;
};

}  // namespace Corvane

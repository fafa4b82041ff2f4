#pragma once
// The trusted clock. Time-limited features must not be fooled by a device clock the player has moved, so
// this asks the time service for the current UTC time and from then on tells the time as that server
// time plus the real time that has passed on the device's monotonic clock since the answer. While it has
// no valid answer it tells the device's time and is not `ready`; feature managers then count as offline.
//
// The exchange: a GET of the service's root address; the reply is Base64 text of a gzip stream of UTF-8
// JSON whose "data"."servertime" is "yyyy-MM-dd HH:mm:ss.ffffff" (exactly six fraction digits), in UTC.
// The request gives up after 10 s; every failure (no answer, an error status, a body that does not read)
// raises OnSynchronizationFailed and tries again 10 s of unscaled time later. A resume from a pause starts
// a new synchronisation, during which the clock is not ready.
//
// The service's host is the build setting "timeServiceHost"; it ships empty, and then no request ever
// leaves the device: every attempt fails at once.
//
// The debug offset shifts every time the clock tells, but only while the debug lock is open; it is kept in
// the preference "TimeOffset" (whole seconds) as soon as it is set, and cleared when the lock closes.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/InstanceSlot.h"
#include "engine/platform/Http.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "foundation/ManagerBase.h"

namespace Corvane {

class OnlineTimeManager final : public ManagerBase {
public:
    enum class State { INITIAL = 0, GETTING_ONLINE_TIME = 1, ONLINE = 2, ERROR = 3 };

    // Seconds of unscaled time between a failure and the next attempt.
    static constexpr double RETRY_INTERVAL = 10.0;
    // Seconds of unscaled time a request may take before it counts as failed.
    static constexpr double REQUEST_TIMEOUT = 10.0;
    static constexpr const char* PLAYER_PREFS_KEY = "TimeOffset";
    static constexpr const char* HOST_SETTING = "timeServiceHost";

    // The first OnlineTimeManager that woke; later ones do not replace it.
    static inline Engine::InstanceSlot<OnlineTimeManager> instance;
    // Raised on every successful synchronisation.
    static inline Engine::Event<> OnSynchronized;
    // Raised on every failed synchronisation.
    static inline Engine::Event<> OnSynchronizationFailed;

    // The service's root address: the host setting as "https://<host>" (a setting that already names its
    // scheme is taken as it is); "" when the setting is empty.
    static std::string URL();
    // The server time a reply body carries; none for anything that does not read exactly as specified.
    static std::optional<Engine::DateTime> ParseReply(std::string_view body);
    // "yyyy-MM-dd HH:mm:ss.ffffff" as a UTC instant; none for any other form or an impossible date.
    static std::optional<Engine::DateTime> ParseServerTime(std::string_view text);

    State state() const { return m_state; }
    // Synchronised, and not forced offline by the debug switch.
    bool ready() const { return m_state == State::ONLINE && !m_cheatForceOffline; }
    // Synchronised: server time plus the real time since the answer; otherwise the device's UTC time. Plus
    // the debug offset in both cases while the debug lock is open.
    Engine::DateTime utcNow() const;
    // utcNow in the device's time zone while synchronised; otherwise the device's local time (plus the
    // offset while the lock is open).
    Engine::DateTime now() const;
    // Moves an instant between the device's clock and the trusted clock; unchanged while not synchronised.
    Engine::DateTime DeviceToServer(const Engine::DateTime& time) const;
    Engine::DateTime ServerToDevice(const Engine::DateTime& time) const;

    // Starts a new synchronisation unless one is in flight.
    void Retry();

    // The debug offset as set (it applies only while the debug lock is open).
    Engine::TimeSpan offset() const { return m_offset; }
    // Sets the offset and writes its whole seconds (truncated towards zero) to "TimeOffset" at once; a
    // zero offset removes the preference.
    void SetOffset(const Engine::TimeSpan& offset);
    bool cheatForceOffline() const { return m_cheatForceOffline; }
    void SetCheatForceOffline(bool forceOffline) { m_cheatForceOffline = forceOffline; }

    // Reads the stored offset, clears the debug switch and starts the first synchronisation.
    void Init() override;

protected:
    void Awake() override;
    void Update() override;  // unscaled time, so a paused game keeps retrying
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    void SetState(State state);
    void SendRequest();
    void ReleaseRequest();
    // The offset that applies now: the set one while the debug lock is open, else zero.
    Engine::TimeSpan appliedOffset() const;

    State m_state = State::INITIAL;
    double m_timer = 0.0;  // unscaled seconds in the current state
    Engine::Http::RequestId m_request = 0;
    std::uint64_t m_attempt = 0;  // tells the reply of the current request from an abandoned one
    std::optional<Engine::Http::Response> m_response;
    Engine::DateTime m_serverTime;
    double m_syncTimeSinceStartup = 0.0;
    Engine::TimeSpan m_offset;
    bool m_cheatForceOffline = false;
    Engine::Subscription m_onLockChanged;
};

}  // namespace Corvane

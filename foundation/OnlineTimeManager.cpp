/*
 * Runs the clock as a state machine. SetState is the one place that changes the state: it restarts
 * the timer and performs the entry action, so entering GETTING_ONLINE_TIME sends a request and
 * entering ONLINE or ERROR raises the matching event. The HTTP callback only stores the response;
 * Update picks it up, decodes it through ParseReply and ParseServerTime and moves on, and after an
 * ERROR it asks again. The telling methods compute their answer on demand from the pair
 * m_serverTime and m_syncTimeSinceStartup, which counts only while ONLINE.
 */
#include "foundation/OnlineTimeManager.h"

#include <cmath>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/platform/Application.h"
#include "engine/platform/Base64.h"
#include "engine/platform/BuildSettings.h"
#include "engine/platform/Gzip.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/Time.h"
#include "foundation/DebugLockProvider.h"
#include "foundation/Json.h"

namespace Corvane {

using Engine::DateTime;
using Engine::Http;
using Engine::TimeSpan;

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The value of `count` decimal digits at `at`, or -1 when one of them is not a digit.
int Digits(std::string_view text, std::size_t at, std::size_t count) {
    // The caller guarantees that the range lies inside the text; ParseServerTime has checked the
    // length by then. At most six digits are asked for, so the value cannot overflow.
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (!IsDigit(text[i])) return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// Base64 that was wrapped or ends in a line break becomes one unbroken run, so decoding does not
// depend on how the decoder treats white space.
std::string WithoutWhitespace(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') result.push_back(c);
    }
    return result;
}

// Rounds to the nearest tick instead of cutting off; at ten ticks per microsecond, 1.5 s becomes
// 15,000,000 ticks.
TimeSpan SecondsSpan(double seconds) {
    return TimeSpan(static_cast<std::int64_t>(std::llround(seconds * static_cast<double>(TimeSpan::TicksPerSecond))));
}

}  // namespace

// ---- the exchange

std::string OnlineTimeManager::URL() {
    const std::string host = Engine::BuildSettings::Get(HOST_SETTING);
    // Update relies on this empty result too: it tells an unconfigured service from a failing one
    // when it logs.
    if (host.empty()) return {};
    if (host.find("://") != std::string::npos) return host;
    return "https://" + host;
}

std::optional<DateTime> OnlineTimeManager::ParseServerTime(std::string_view text) {
    // 0123456789012345678901234 5
    // yyyy-MM-dd HH:mm:ss.ffffff
    if (text.size() != 26) return std::nullopt;
    // The length check above makes these fixed positions valid to read.
    if (text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' || text[16] != ':' || text[19] != '.') {
        return std::nullopt;
    }
    const int year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
    const int hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
    // Exactly six digits, so the number is already in microseconds: ".250000" gives 250000, then
    // 2,500,000 ticks, a quarter of a second.
    const int fraction = Digits(text, 20, 6);
    if (year < 0 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0 || fraction < 0) {
        return std::nullopt;
    }
    // Digits alone would still allow month 13 or 30 February, so the fields are checked before a
    // DateTime is built from them.
    if (!DateTime::IsValid(year, month, day, hour, minute, second)) return std::nullopt;
    // Microseconds: ten ticks each.
    return DateTime(year, month, day, hour, minute, second, Engine::DateTimeKind::UTC).AddTicks(fraction * 10LL);
}

std::optional<DateTime> OnlineTimeManager::ParseReply(std::string_view body) {
    if (body.empty()) return std::nullopt;
    Engine::Bytes compressed;
    if (!Engine::Base64::Decode(WithoutWhitespace(body), compressed)) return std::nullopt;
    // A gzip stream, nothing else; the whole of it is read, within the inflate cap.
    if (compressed.size() < 2 || compressed[0] != 0x1f || compressed[1] != 0x8b) return std::nullopt;
    Engine::Bytes inflated;
    if (!Engine::Gzip::Inflate(compressed, inflated, Engine::Gzip::DEFAULT_MAX_BYTES)) return std::nullopt;
    // With exceptions switched off, malformed JSON comes back as a discarded value, which the next
    // line turns into "no time".
    const Json document = Json::parse(Engine::AsText(inflated), nullptr, false);
    if (document.is_discarded() || !document.is_object()) return std::nullopt;
    const auto data = document.find("data");
    if (data == document.end() || !data->is_object()) return std::nullopt;
    const auto serverTime = data->find("servertime");
    // The type is checked first because get_ref throws when the value is not a string.
    if (serverTime == data->end() || !serverTime->is_string()) return std::nullopt;
    return ParseServerTime(serverTime->get_ref<const std::string&>());
}

// ---- the clock

TimeSpan OnlineTimeManager::appliedOffset() const {
    // The lock is asked on every call, so closing it takes the offset out of the told time even
    // before m_offset is cleared.
    return DebugLockProvider::IsOpen() ? m_offset : TimeSpan::Zero;
}

DateTime OnlineTimeManager::utcNow() const {
    if (m_state == State::ONLINE) {
        // If the answer was handled at 50.0 s since start-up and it is now 65.5 s, the told time
        // is the server time plus 15.5 s, whatever the device clock says.
        const double elapsed = Engine::Time::realtimeSinceStartup() - m_syncTimeSinceStartup;
        return m_serverTime + SecondsSpan(elapsed) + appliedOffset();
    }
    return Engine::DeviceClock::Current().UtcNow() + appliedOffset();
}

DateTime OnlineTimeManager::now() const {
    // utcNow already contains the debug offset, so it is not added again here, unlike in the
    // device branch below.
    if (m_state == State::ONLINE) return Engine::DeviceClock::Current().ToLocalTime(utcNow());
    return Engine::DeviceClock::Current().LocalNow() + appliedOffset();
}

DateTime OnlineTimeManager::DeviceToServer(const DateTime& time) const {
    if (m_state != State::ONLINE) return time;
    // Adds the current gap between the two clocks: with the trusted clock at 12:00 and the device
    // at 11:50, a device time of 11:55 becomes 12:05. The gap includes an applied debug offset,
    // and ServerToDevice subtracts the same gap.
    return time + (utcNow() - Engine::DeviceClock::Current().UtcNow());
}

DateTime OnlineTimeManager::ServerToDevice(const DateTime& time) const {
    if (m_state != State::ONLINE) return time;
    return time - (utcNow() - Engine::DeviceClock::Current().UtcNow());
}

void OnlineTimeManager::SetOffset(const TimeSpan& offset) {
    m_offset = offset;
    // Written now rather than at quit, so a crash or a killed process keeps what the tester set.
    const std::int64_t seconds = offset.Ticks() / TimeSpan::TicksPerSecond;  // truncated towards zero
    // The fraction stays in m_offset but is not stored: -1.5 s is kept as -1, and 0.4 s removes
    // the key, so it lasts only as long as this object holds it.
    if (seconds != 0) {
        Engine::Preferences::SetInt(PLAYER_PREFS_KEY, static_cast<int>(seconds));
    } else {
        Engine::Preferences::DeleteKey(PLAYER_PREFS_KEY);
    }
    Engine::Preferences::Save();
}

// ---- lifecycle

void OnlineTimeManager::Awake() {
    if (!instance) instance = this;
    m_onLockChanged = DebugLockProvider::OnLockChanged.Subscribe(this, [this](bool open) {
        // Both tests are needed: the key may hold an offset that Init has not read yet, and an
        // offset below one second has no key. With neither, nothing is written.
        if (!open && (m_offset != TimeSpan::Zero || Engine::Preferences::HasKey(PLAYER_PREFS_KEY))) {
            SetOffset(TimeSpan::Zero);
        }
    });
}

void OnlineTimeManager::Init() {
    if (Engine::Preferences::HasKey(PLAYER_PREFS_KEY)) {
        // The product is formed in 64 bits; one hour is already 36,000,000,000 ticks.
        m_offset = TimeSpan(static_cast<std::int64_t>(Engine::Preferences::GetInt(PLAYER_PREFS_KEY)) *
                            TimeSpan::TicksPerSecond);
    }
    m_cheatForceOffline = false;
    SetState(State::GETTING_ONLINE_TIME);
    // Means that start-up has run, not that a time has arrived; `ready` tells that.
    m_initialized = true;
}

void OnlineTimeManager::Retry() {
    // A reply that has arrived but has not been handled by Update still counts as in flight, since
    // m_request is cleared only on release. In ERROR the call skips the rest of the waiting time.
    if (m_state == State::GETTING_ONLINE_TIME && m_request != 0) return;
    SetState(State::GETTING_ONLINE_TIME);
}

void OnlineTimeManager::SetState(State state) {
    // State and timer are set before the switch, so listeners of the events already see the new
    // state.
    m_state = state;
    m_timer = 0.0;
    switch (state) {
        case State::GETTING_ONLINE_TIME:
            SendRequest();
            break;
        case State::ONLINE:
            OnSynchronized.Raise();
            break;
        case State::ERROR:
            OnSynchronizationFailed.Raise();
            break;
        case State::INITIAL:
            break;
    }
}

void OnlineTimeManager::SendRequest() {
    ReleaseRequest();  // a request still in flight is abandoned
    Http::Request request;
    request.method = Http::Method::GET;
    request.url = URL();
    request.timeoutSeconds = REQUEST_TIMEOUT;
    // Each request captures its own number. If request 3 is replaced by request 4, a late reply to
    // 3 no longer matches m_attempt and is dropped.
    const std::uint64_t attempt = ++m_attempt;
    Engine::Ref<OnlineTimeManager> self(this);
    m_request = Http::Send(std::move(request), [self, attempt](const Http::Response& response) {
        OnlineTimeManager* manager = self.get();
        if (!manager || manager->m_attempt != attempt) return;
        // Only stored here; state changes and events are left to Update.
        manager->m_response = response;
    });
}

void OnlineTimeManager::ReleaseRequest() {
    if (m_request != 0) Http::Abort(m_request);
    m_request = 0;
    m_response.reset();
}

void OnlineTimeManager::Update() {
    m_timer += Engine::Time::unscaledDeltaTime();
    switch (m_state) {
        case State::ERROR:
            if (m_timer >= RETRY_INTERVAL) SetState(State::GETTING_ONLINE_TIME);
            break;
        case State::GETTING_ONLINE_TIME: {
            if (!m_response) break;  // still running
            // Moved out first, because ReleaseRequest clears m_response.
            const Http::Response response = std::move(*m_response);
            ReleaseRequest();
            if (response.result != Engine::HttpResult::SUCCESS) {
                // An unconfigured service is the normal case of a development build: not worth a warning.
                if (URL().empty()) {
                    Engine::Log::Debug("OnlineTimeManager: no time service is configured");
                } else {
                    Engine::Log::Warning(std::string("OnlineTimeManager: the time request failed: ") +
                                         Engine::ToString(response.result) + " " +
                                         std::to_string(response.responseCode) + " " + response.error);
                }
                SetState(State::ERROR);
                break;
            }
            const std::optional<DateTime> serverTime = ParseReply(response.body);
            if (!serverTime) {
                Engine::Log::Warning("OnlineTimeManager: the time service's reply does not hold a valid time");
                SetState(State::ERROR);
                break;
            }
            // Both halves of the pair must be set before SetState raises OnSynchronized, as a
            // listener may ask for the time at once.
            m_serverTime = *serverTime;
            m_syncTimeSinceStartup = Engine::Time::realtimeSinceStartup();
            SetState(State::ONLINE);
            break;
        }
        // INITIAL waits for Init. ONLINE has no periodic refresh: it lasts until a resume, a focus
        // change or Retry starts a new request.
        case State::INITIAL:
        case State::ONLINE:
            break;
    }
}

void OnlineTimeManager::OnApplicationPause(bool paused) {
    // The device may have slept for hours: what the clock knew no longer counts until a new answer.
    if (!paused) SetState(State::GETTING_ONLINE_TIME);
}

void OnlineTimeManager::OnApplicationFocus(bool focused) {
    if (focused && Engine::Application::internetReachability() == Engine::NetworkReachability::NOT_REACHABLE) {
        SetState(State::GETTING_ONLINE_TIME);
    }
}

void OnlineTimeManager::OnDestroy() {
    ReleaseRequest();
    // The lock callback captures `this`, so the subscription must not outlive the manager.
    m_onLockChanged.Reset();
}

}  // namespace Corvane

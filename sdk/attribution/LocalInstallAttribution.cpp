/*
 * Plays the attribution SDK from scripted answers and records the events the game sends. Init
 * stores the listener; Start then passes the scripted conversion answer to LocalDelivery, and
 * OpenFromLink does the same for a link once started. Both callbacks look the listener up when
 * they run, not when they are queued. Only the device id goes to a file; the rest lives in memory
 * until Reset.
 */
#include "sdk/attribution/LocalInstallAttribution.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <utility>

#include "engine/platform/OsRandom.h"
#include "engine/time/DeviceClock.h"
#include "sdk/local/LocalDelivery.h"
#include "sdk/local/LocalStateFile.h"

namespace Sdk {

namespace {

const char* const NOT_CONFIGURED = "no attribution account is configured on this device";

// The SDK's form: milliseconds since 1970 at the first start, a dash, 19 random digits.
std::string NewDeviceId() {
    std::array<std::uint8_t, 8> bytes{};
    Engine::OsRandom::Fill(bytes);
    std::uint64_t random = 0;
    for (std::uint8_t b : bytes) random = random << 8 | b;
    char text[48];
    // 64 bits reach about 1.8e19, so the modulo keeps at most 19 digits, and smaller values are
    // padded with zeros: 42 becomes seventeen zeros and 42.
    std::snprintf(text, sizeof text, "%lld-%019llu",
                  static_cast<long long>(Engine::DeviceClock::Current().UtcNow().ToUnixMilliseconds()),
                  static_cast<unsigned long long>(random % 10'000'000'000'000'000'000ull));
    return text;
}

bool IsDeviceId(const std::string& id) {
    // Looser than what NewDeviceId makes (13 + 1 + 19 = 33 characters today): digits and at least
    // one dash, so "1-2" passes too.
    if (id.size() < 3 || id.size() > 40 || id.find('-') == std::string::npos) return false;
    for (char c : id)
        if ((c < '0' || c > '9') && c != '-') return false;
    return true;
}

}  // namespace

LocalInstallAttribution::LocalInstallAttribution() {
    // Needed at construction as well: it gives the conversion answer its failing default.
    Reset();
    m_token = Engine::RuntimeScope::Register("LocalInstallAttribution", [this] { Reset(); });
}

LocalInstallAttribution::~LocalInstallAttribution() {
    // The registered callback holds this, so it must not outlive the object.
    Engine::RuntimeScope::Unregister(m_token);
}

LocalInstallAttribution& LocalInstallAttribution::Shared() {
    // Never destroyed: a runtime may end (and reset it) during the process's exit.
    static LocalInstallAttribution* shared = new LocalInstallAttribution();
    return *shared;
}

void LocalInstallAttribution::Init(const std::string& devKey, const std::string& appId, AttributionListener* listener) {
    m_initialized = true;
    m_devKey = devKey;
    m_appId = appId;
    m_listener = listener;
    // A listener that is also an engine object is followed by a handle. The flag is needed because
    // an empty handle alone could mean a destroyed object or a plain listener.
    Engine::Object* object = dynamic_cast<Engine::Object*>(listener);
    m_listenerObject = object;
    m_listenerIsObject = object != nullptr;
}

void LocalInstallAttribution::Start() {
    // The conversion data comes once per run, whatever starts again.
    if (!m_initialized || m_started) return;
    m_started = true;
    // The text is copied here, so conversion data scripted after the start does not reach this
    // delivery.
    LocalDelivery::Answer(m_conversionAnswer, [this, data = m_conversionData](const LocalAnswer& answer) {
        AttributionListener* listener = this->listener();
        if (!listener) return;
        if (answer.succeeds())
            listener->OnConversionDataSuccess(data);
        else
            listener->OnConversionDataFail(answer.ReasonOr(NOT_CONFIGURED));
    });
}

void LocalInstallAttribution::OpenFromLink(std::string attributionData, LocalAnswer answer) {
    if (!m_started) return;
    LocalDelivery::Answer(answer, [this, data = std::move(attributionData)](const LocalAnswer& answer) {
        AttributionListener* listener = this->listener();
        if (!listener) return;
        if (answer.succeeds())
            listener->OnAppOpenAttribution(data);
        else
            listener->OnAppOpenAttributionFailure(answer.ReasonOr("the link could not be resolved"));
    });
}

void LocalInstallAttribution::ScriptConversionData(LocalAnswer answer, std::string conversionData) {
    m_conversionAnswer = std::move(answer);
    m_conversionData = std::move(conversionData);
}

void LocalInstallAttribution::SendEvent(const std::string& name, const AttributionEventValues& values) {
    m_events.push_back({name, values});
}

std::string LocalInstallAttribution::GetDeviceId() {
    if (!m_deviceId.empty()) return m_deviceId;
    const LocalStateFile file(STATE_FILE);
    nlohmann::ordered_json state = file.Read();
    auto stored = state.find("deviceId");
    // An entry that is absent, not text or malformed is replaced by a new id, and the other keys
    // that were read are written back with it.
    if (stored != state.end() && stored->is_string() && IsDeviceId(stored->get<std::string>())) {
        m_deviceId = stored->get<std::string>();
    } else {
        m_deviceId = NewDeviceId();
        state["deviceId"] = m_deviceId;
        file.Write(state);
    }
    return m_deviceId;
}

void LocalInstallAttribution::Reset() {
    m_initialized = false;
    m_started = false;
    m_devKey.clear();
    m_appId.clear();
    m_customerUserId.clear();
    // With the pointer cleared, a delivery that still runs after this finds no listener and does
    // nothing.
    m_listener = nullptr;
    m_listenerObject = nullptr;
    m_listenerIsObject = false;
    m_conversionAnswer = LocalAnswer::Fail(NOT_CONFIGURED);
    m_conversionData.clear();
    m_events.clear();
    m_deviceId.clear();  // the next runtime may have another data folder
}

}  // namespace Sdk

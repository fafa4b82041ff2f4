#pragma once
// The install attribution of hosts without it (desktop, headless, tests). Out of the box it has no
// conversion data, as on a device where no attribution account is configured: the frame after the start
// it reports the conversion data as failed, and no link opens the application. Tests script the conversion
// answer (data, failure with a reason, late, never) and open the application from a link. The device id
// is random, made once per install and kept in the data folder; scripts and records end with the runtime.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/platform/RuntimeScope.h"
#include "sdk/attribution/InstallAttribution.h"
#include "sdk/local/LocalAnswer.h"

namespace Sdk {

class LocalInstallAttribution final : public InstallAttribution {
public:
    // In the data folder: {"deviceId": id}.
    static constexpr const char* STATE_FILE = "LocalAttribution.json";

    struct SentEvent {
        std::string name;
        AttributionEventValues values;
    };

    LocalInstallAttribution();
    ~LocalInstallAttribution() override;
    LocalInstallAttribution(const LocalInstallAttribution&) = delete;
    LocalInstallAttribution& operator=(const LocalInstallAttribution&) = delete;

    // The stand-in InstallAttribution::Current() gives while no other SDK is installed.
    static LocalInstallAttribution& Shared();

    void Init(const std::string& devKey, const std::string& appId, AttributionListener* listener) override;
    void SetCustomerUserId(const std::string& customerUserId) override { m_customerUserId = customerUserId; }
    void Start() override;
    void SendEvent(const std::string& name, const AttributionEventValues& values) override;
    std::string GetDeviceId() override;

    // ---- scripting
    // What the start reports: success delivers `conversionData`, a failure its reason.
    void ScriptConversionData(LocalAnswer answer, std::string conversionData = {});
    // The application is opened from a link: the listener hears `attributionData` on the next frame (or
    // the failure, when `answer` fails). Only once started.
    void OpenFromLink(std::string attributionData, LocalAnswer answer = LocalAnswer::Succeed());

    // ---- what a test reads
    bool initialized() const { return m_initialized; }
    bool started() const { return m_started; }
    const std::string& devKey() const { return m_devKey; }
    const std::string& appId() const { return m_appId; }
    const std::string& customerUserId() const { return m_customerUserId; }
    const std::vector<SentEvent>& events() const { return m_events; }
    void Reset();

private:
    bool m_initialized = false;
    bool m_started = false;
    std::string m_devKey;
    std::string m_appId;
    std::string m_customerUserId;
    // The listener, or null once it is gone (see LocalPurchaseService: an engine object is followed by a
    // handle).
    AttributionListener* listener() const { return m_listenerIsObject && !m_listenerObject ? nullptr : m_listener; }

    AttributionListener* m_listener = nullptr;
    Engine::Ref<Engine::Object> m_listenerObject;
    bool m_listenerIsObject = false;
    LocalAnswer m_conversionAnswer;
    std::string m_conversionData;
    std::vector<SentEvent> m_events;
    std::string m_deviceId;  // read or made on first need
    Engine::RuntimeScope::Token m_token = 0;
};

}  // namespace Sdk

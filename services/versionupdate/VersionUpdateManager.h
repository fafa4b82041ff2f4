#pragma once
// The version check behind the splash screen's update popups. At most once a day (device local clock) it
// downloads the version manifest, finds the first version condition the running build satisfies and keeps
// that condition's action with the build's version in the profile section "versionUpdate".
//
// The manifest is an HTTPS GET of "/sorvello/live/versions.json" on the build setting "versionServiceHost",
// which ships empty (then every attempt fails at once and nothing leaves the device). A failed download or
// an unreadable reply is retried after 300 s of unscaled time, for as long as the game runs; failures are
// silent. The request gives up after REQUEST_TIMEOUT seconds and the reply is capped by the HTTP client.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/InstanceSlot.h"
#include "engine/platform/Http.h"
#include "foundation/ManagerBase.h"
#include "foundation/types/UpdateAction.h"

namespace Corvane {

class VersionUpdateManager final : public ManagerBase {
public:
    using Action = UpdateAction;
    enum class State { INITIAL = 0, RETRIEVING = 1, DONE = 2, ERROR = 3 };

    static constexpr const char* HOST_SETTING = "versionServiceHost";
    static constexpr const char* MANIFEST_PATH = "/sorvello/live/versions.json";
    static constexpr double RETRY_INTERVAL = 300.0;
    static constexpr double VERSION_CHECK_INTERVAL_HOURS = 24.0;
    static constexpr double REQUEST_TIMEOUT = 10.0;
    static constexpr const char* SUGGESTED_INTERVAL_KEY = "versionUpdate.suggestedRequestInterval";

    // The first VersionUpdateManager that woke.
    static inline Engine::InstanceSlot<VersionUpdateManager> instance;

    // "https://<host>/sorvello/live/versions.json"; "" while the host setting is empty.
    static std::string URL();
    static Action ParseAction(std::string_view text);
    // Whether `appVersion` satisfies the version condition `condition`.
    static bool CheckMatch(std::string_view condition, std::string_view appVersion);
    // Two to four dot-separated non-negative integers; none otherwise.
    static std::optional<std::vector<long long>> ParseVersion(std::string_view text);

    State state() const { return m_state; }
    bool ready() const { return m_state == State::DONE; }
    void Init() override;
    bool HandleMandatoryUpdate() const;
    bool HandleSuggestedUpdate();
    // Reads a manifest reply and, when it reads, stores its outcome and saves the profile.
    bool ParseResponse(std::string_view body);
    void SimulateSuggested();
    void SimulateMandatory();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetState(State state);
    void SendRequest();
    void ReleaseRequest();

    State m_state = State::INITIAL;
    double m_timer = 0.0;
    Engine::Http::RequestId m_request = 0;
    std::optional<Engine::Http::Response> m_response;
    std::uint64_t m_attempt = 0;
};

}  // namespace Corvane

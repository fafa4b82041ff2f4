#pragma once
// The stand-in's remote configuration. A successful fetch answers with the server settings a test gave
// (SetServerSettings), makes them the current configuration and writes them to the cache file in the data
// folder; a failed one leaves the current configuration as it was. When the platform starts, the current
// configuration is read back from that file, as a phone does after a restart. By default a fetch fails on
// the next frame (no server is configured); a fetch before the platform has started always does.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/cloudservices/CloudRemoteConfig.h"
#include "sdk/local/LocalAnswer.h"

namespace Sdk {

class LocalCloudRemoteConfig final : public CloudRemoteConfig {
public:
    // One fetch as the service was asked for it.
    struct Fetch {
        std::string environmentId;
        std::string analyticsUserId;
        nlohmann::ordered_json userAttributes;
        nlohmann::ordered_json appAttributes;
    };

    explicit LocalCloudRemoteConfig(std::function<bool()> platformStarted);

    void SetEnvironmentId(const std::string& environmentId) override { m_environmentId = environmentId; }
    void SetAnalyticsUserId(const std::string& userId) override { m_analyticsUserId = userId; }
    void FetchConfigs(const nlohmann::ordered_json& userAttributes,
                      const nlohmann::ordered_json& appAttributes) override;
    const nlohmann::ordered_json& appConfig() const override { return m_appConfig; }

    // ---- scripting
    // How every later fetch answers.
    void ScriptFetch(LocalAnswer answer) { m_answer = answer; }
    // What a successful fetch brings (an object of parameters by name).
    void SetServerSettings(nlohmann::ordered_json settings);
    const std::vector<Fetch>& fetches() const { return m_fetches; }
    const std::string& environmentId() const { return m_environmentId; }
    const std::string& analyticsUserId() const { return m_analyticsUserId; }
    // Where the current configuration came from.
    RemoteConfigResponse::Origin origin() const { return m_origin; }

    // The platform's start: the current configuration becomes the cache file's settings, when it has any.
    void LoadCache();
    // The cache file's full path; "" without a data folder.
    static std::string CachePath();
    // The text of a cache file holding `settings`.
    static std::string CacheText(const nlohmann::ordered_json& settings);
    void Reset();

private:
    void Complete(LocalOutcome outcome, bool platformStarted);

    std::function<bool()> m_platformStarted;
    LocalAnswer m_answer = LocalAnswer::After(0.0, LocalOutcome::FAIL);
    nlohmann::ordered_json m_serverSettings = nlohmann::ordered_json::object();
    nlohmann::ordered_json m_appConfig = nlohmann::ordered_json::object();
    RemoteConfigResponse::Origin m_origin = RemoteConfigResponse::Origin::DEFAULT;
    std::string m_environmentId;
    std::string m_analyticsUserId;
    std::vector<Fetch> m_fetches;
};

}  // namespace Sdk

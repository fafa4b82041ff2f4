#pragma once
// The platform's remote-configuration service: it fetches the parameter set for a player, described by
// user and app attributes, and keeps the last settings it received in a cache file in the data folder,
// from which it answers until a fetch succeeds.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Event.h"
#include "sdk/cloudservices/RemoteConfigResponse.h"

namespace Sdk {

class CloudRemoteConfig {
public:
    // In the application's data folder: {"settings": {"body": {"configs": {"settings": {parameters}}}}}.
    static constexpr const char* CACHE_FILE = "RemoteConfigCache.json";

    virtual ~CloudRemoteConfig() = default;

    // The parameters kept in the device cache, or nothing when the file is missing or malformed.
    static std::optional<nlohmann::ordered_json> ReadDeviceCache();

    virtual void SetEnvironmentId(const std::string& environmentId) = 0;
    virtual void SetAnalyticsUserId(const std::string& userId) = 0;

    // Asks for the parameter set; returns at once. The end of every fetch, successful or not, is reported
    // through OnFetchCompleted on the main thread (a fetch may also never end).
    virtual void FetchConfigs(const nlohmann::ordered_json& userAttributes,
                              const nlohmann::ordered_json& appAttributes) = 0;

    // The current application configuration: every parameter by name (an object, empty when there is
    // none). A failed fetch leaves it as it was.
    virtual const nlohmann::ordered_json& appConfig() const = 0;

    // Several listeners may follow it; they are dropped when a runtime ends.
    Engine::Event<const RemoteConfigResponse&> OnFetchCompleted;
};

}  // namespace Sdk

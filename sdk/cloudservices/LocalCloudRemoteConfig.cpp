/*
 * Each fetch is recorded, then answered through Complete, at once or from a LateAnswers delivery,
 * unless the script never answers. The outcome is fixed when the fetch is made, while the server
 * settings are read only on completion. The configuration and its origin are updated before
 * OnFetchCompleted is raised, so listeners already see them.
 */
#include "sdk/cloudservices/LocalCloudRemoteConfig.h"

#include <utility>

#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"
#include "sdk/common/LateAnswers.h"

namespace Sdk {

using Json = nlohmann::ordered_json;

LocalCloudRemoteConfig::LocalCloudRemoteConfig(std::function<bool()> platformStarted)
    : m_platformStarted(std::move(platformStarted)) {}

void LocalCloudRemoteConfig::FetchConfigs(const Json& userAttributes, const Json& appAttributes) {
    // Recorded before an answer is chosen, so fetches() also holds those that fail or stay
    // unanswered, with the ids set at this moment.
    m_fetches.push_back({m_environmentId, m_analyticsUserId, userAttributes, appAttributes});
    const bool started = m_platformStarted && m_platformStarted();
    const LocalAnswer answer = started ? m_answer : LocalAnswer::After(0.0, LocalOutcome::FAIL);
    if (answer.outcome == LocalOutcome::NEVER) return;
    if (answer.atOnce) {
        Complete(answer.outcome, started);
        return;
    }
    LateAnswers::Schedule(answer.delay, [this, outcome = answer.outcome, started] { Complete(outcome, started); });
}

void LocalCloudRemoteConfig::Complete(LocalOutcome outcome, bool platformStarted) {
    RemoteConfigResponse response;
    if (outcome == LocalOutcome::SUCCEED) {
        m_appConfig = m_serverSettings;
        m_origin = RemoteConfigResponse::Origin::REMOTE;
        const std::string path = CachePath();
        // A failed cache write costs only a warning: the fetch still reports success and the new
        // settings are in use.
        if (!path.empty() && !Engine::FileSystem::WriteAtomic(path, CacheText(m_appConfig)))
            Engine::Log::Warning("the remote configuration cache could not be written");
        response.status = RemoteConfigResponse::Status::SUCCESS;
    } else {
        response.status = RemoteConfigResponse::Status::FAILED;
        response.error =
            platformStarted ? "the remote configuration could not be fetched" : "the platform has not started";
    }
    // Filled in on both paths: a failed fetch after a loaded cache reports FAILED with origin
    // CACHED, so the listener knows which settings still apply.
    response.origin = m_origin;
    OnFetchCompleted.Raise(response);
}

void LocalCloudRemoteConfig::SetServerSettings(Json settings) {
    // Anything but an object becomes {}, so the next successful fetch then empties the
    // configuration.
    m_serverSettings = settings.is_object() ? std::move(settings) : Json::object();
}

std::string LocalCloudRemoteConfig::CachePath() {
    return Engine::Application::DataPath(CACHE_FILE);
}

std::string LocalCloudRemoteConfig::CacheText(const Json& settings) {
    Json document = Json::object();
    // Indexing creates the missing levels: {"a":1} is stored as
    // {"settings":{"body":{"configs":{"settings":{"a":1}}}}}.
    document["settings"]["body"]["configs"]["settings"] = settings;
    return document.dump(2);
}

void LocalCloudRemoteConfig::LoadCache() {
    auto cached = ReadDeviceCache();
    if (!cached) return;
    m_appConfig = std::move(*cached);
    m_origin = RemoteConfigResponse::Origin::CACHED;
}

void LocalCloudRemoteConfig::Reset() {
    m_answer = LocalAnswer::After(0.0, LocalOutcome::FAIL);
    m_serverSettings = Json::object();
    m_appConfig = Json::object();
    m_origin = RemoteConfigResponse::Origin::DEFAULT;
    m_environmentId.clear();
    m_analyticsUserId.clear();
    m_fetches.clear();
}

}  // namespace Sdk

#pragma once
// The cloud key-value store of hosts without a game account (desktop, headless, tests). Out of the box
// there is no cloud, as on a device without an account: the service is unavailable, the account status is
// NO_ACCOUNT and a synchronise fails on the next frame. A test gives it a cloud, a folder of its own that
// two installs (two data folders) may share, and scripts availability, account status and every
// synchronise (succeed, fail with a reason, late, never).
//
// The device's cache (values, the cloud's values as last seen, writes not yet synchronised) stays in the
// data folder; a successful synchronise sends the waiting writes and removals to the cloud and then takes
// the cloud's values into the cache. Scripts, the cloud folder and records end with the runtime.
#include <map>
#include <optional>
#include <string>

#include "engine/platform/RuntimeScope.h"
#include "sdk/cloudstore/CloudKeyValueStore.h"
#include "sdk/local/LocalAnswer.h"

namespace Sdk {

class LocalCloudKeyValueStore final : public CloudKeyValueStore {
public:
    static constexpr const char* CACHE_FILE = "LocalCloudStore.json";  // in the data folder
    static constexpr const char* CLOUD_FILE = "cloud.json";            // in the cloud folder

    LocalCloudKeyValueStore();
    ~LocalCloudKeyValueStore() override;
    LocalCloudKeyValueStore(const LocalCloudKeyValueStore&) = delete;
    LocalCloudKeyValueStore& operator=(const LocalCloudKeyValueStore&) = delete;

    // The stand-in CloudKeyValueStore::Current() gives while no other store is installed.
    static LocalCloudKeyValueStore& Shared();

    bool IsServiceAvailable() override;
    CloudAccountStatus AccountStatus() override;
    void SynchronizeAsync(SyncDone done) override;
    void SetBytes(const std::string& key, const Engine::Bytes& value) override;
    void Remove(const std::string& key) override;
    std::optional<Engine::Bytes> GetCloudBytes(const std::string& key) override;
    std::optional<Engine::Bytes> GetLocalCacheBytes(const std::string& key) override;
    void SignOut() override { ++m_signOuts; }

    // ---- scripting
    // The cloud lives in `folder` (made if missing): the service becomes available with an AVAILABLE
    // account, unless scripted otherwise. An empty folder takes the cloud away again.
    void SetCloudFolder(const std::string& folder);
    void SetServiceAvailable(std::optional<bool> available) { m_available = available; }
    void SetAccountStatus(std::optional<CloudAccountStatus> status) { m_status = status; }
    // How every later synchronise answers (by default it succeeds on the next frame when there is a cloud).
    void ScriptSynchronize(LocalAnswer answer) { m_syncAnswer = std::move(answer); }

    // ---- what a test reads
    int synchronizeRequests() const { return m_syncRequests; }
    int signOuts() const { return m_signOuts; }
    // Writes and removals waiting for a synchronise (a removal as none).
    std::map<std::string, std::optional<Engine::Bytes>> waitingWrites();
    void Reset();

private:
    using Values = std::map<std::string, Engine::Bytes>;

    void Load();
    void SaveCache() const;
    void Complete(const SyncDone& done, const LocalAnswer& answer);

    std::string m_cloudFolder;
    std::optional<bool> m_available;
    std::optional<CloudAccountStatus> m_status;
    LocalAnswer m_syncAnswer;
    int m_syncRequests = 0;
    int m_signOuts = 0;

    bool m_loaded = false;
    Values m_cache;
    Values m_cloudSeen;
    std::map<std::string, std::optional<Engine::Bytes>> m_waiting;
    Engine::RuntimeScope::Token m_token = 0;
};

}  // namespace Sdk

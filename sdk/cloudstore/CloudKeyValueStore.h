#pragma once
// The cloud key-value store as the game sees it: byte-array values by key, kept in a cache on the device
// and brought in line with the cloud by an asynchronous synchronise; the account status of the active user;
// and the sign-out of the platform's game services. Writes and removals reach the cloud only at a
// successful synchronise. A host with the real store installs its own; everywhere else the local stand-in
// answers, as scripted.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/ProviderSlot.h"
#include "engine/platform/Bytes.h"

namespace Sdk {

enum class CloudAccountStatus { COULD_NOT_DETERMINE = 0, AVAILABLE = 1, RESTRICTED = 2, NO_ACCOUNT = 3 };

struct CloudSyncResult {
    bool success = false;
    std::string error;  // empty on success
};

class CloudKeyValueStore {
public:
    using SyncDone = std::function<void(const CloudSyncResult&)>;

    virtual ~CloudKeyValueStore() = default;

    virtual bool IsServiceAvailable() = 0;
    virtual CloudAccountStatus AccountStatus() = 0;
    // `done` runs once, later, on the main thread (or never, if the store never answers). Several may be
    // in flight; each hears its own answer.
    virtual void SynchronizeAsync(SyncDone done) = 0;
    virtual void SetBytes(const std::string& key, const Engine::Bytes& value) = 0;
    virtual void Remove(const std::string& key) = 0;
    // The value the cloud held at the last synchronise; none when it had none.
    virtual std::optional<Engine::Bytes> GetCloudBytes(const std::string& key) = 0;
    // The value in the device's cache (the latest write, or what the last synchronise brought).
    virtual std::optional<Engine::Bytes> GetLocalCacheBytes(const std::string& key) = 0;
    virtual void SignOut() = 0;

    // The store in use: the one a host installed, else the local stand-in (LocalCloudKeyValueStore::Shared()).
    static CloudKeyValueStore& Current();
    // Installs a host's store, which must outlive its use; nullptr goes back to the stand-in. The end of a
    // runtime also goes back to it.
    static void Install(CloudKeyValueStore* store);

private:
    static inline Engine::ProviderSlot<CloudKeyValueStore> s_installed{"CloudKeyValueStore"};
};

}  // namespace Sdk

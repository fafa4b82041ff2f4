#include "sdk/cloudstore/CloudKeyValueStore.h"

#include "engine/platform/RuntimeScope.h"
#include "sdk/cloudstore/LocalCloudKeyValueStore.h"

namespace Sdk {

namespace {

// The installed store belongs to the runtime that installed it.
struct InstalledStore {
    CloudKeyValueStore* store = nullptr;
    InstalledStore() {
        Engine::RuntimeScope::Register("CloudKeyValueStore", [this] { store = nullptr; });
    }
};

InstalledStore& Installed() {
    static InstalledStore installed;
    return installed;
}

}  // namespace

CloudKeyValueStore& CloudKeyValueStore::Current() {
    CloudKeyValueStore* store = Installed().store;
    return store ? *store : LocalCloudKeyValueStore::Shared();
}

void CloudKeyValueStore::Install(CloudKeyValueStore* store) {
    Installed().store = store;
}

}  // namespace Sdk

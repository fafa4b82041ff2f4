/*
 * Current() asks the slot on each call, so a reference kept from it does not follow a later
 * Install.
 */
#include "sdk/cloudstore/CloudKeyValueStore.h"

#include "sdk/cloudstore/LocalCloudKeyValueStore.h"

namespace Sdk {

CloudKeyValueStore& CloudKeyValueStore::Current() {
    CloudKeyValueStore* store = s_installed.get();
    return store ? *store : LocalCloudKeyValueStore::Shared();
}

void CloudKeyValueStore::Install(CloudKeyValueStore* store) {
    s_installed.Install(store);
}

}  // namespace Sdk

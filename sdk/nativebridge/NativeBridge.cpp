#include "sdk/nativebridge/NativeBridge.h"

#include "engine/platform/RuntimeScope.h"
#include "sdk/nativebridge/LocalNativeBridge.h"

namespace Sdk {

namespace {

// The installed bridge belongs to the runtime that installed it.
struct InstalledBridge {
    NativeBridge* bridge = nullptr;
    InstalledBridge() {
        Engine::RuntimeScope::Register("NativeBridge", [this] { bridge = nullptr; });
    }
};

InstalledBridge& Installed() {
    static InstalledBridge installed;
    return installed;
}

}  // namespace

NativeBridge& NativeBridge::Current() {
    NativeBridge* bridge = Installed().bridge;
    return bridge ? *bridge : LocalNativeBridge::Shared();
}

void NativeBridge::Install(NativeBridge* bridge) {
    Installed().bridge = bridge;
}

}  // namespace Sdk

#include "sdk/nativebridge/NativeBridge.h"

#include "sdk/nativebridge/LocalNativeBridge.h"

namespace Sdk {

NativeBridge& NativeBridge::Current() {
    NativeBridge* bridge = s_installed.get();
    return bridge ? *bridge : LocalNativeBridge::Shared();
}

void NativeBridge::Install(NativeBridge* bridge) {
    s_installed.Install(bridge);
}

}  // namespace Sdk

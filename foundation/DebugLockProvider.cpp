#include "foundation/DebugLockProvider.h"

#include "engine/platform/RuntimeScope.h"

namespace Corvane {

namespace {

DebugLockProvider*& Slot() {
    static DebugLockProvider* current = nullptr;
    static const auto token = Engine::RuntimeScope::Register("DebugLockProvider", [] { current = nullptr; });
    (void)token;
    return current;
}

}  // namespace

DebugLockProvider* DebugLockProvider::Current() {
    return Slot();
}

void DebugLockProvider::SetCurrent(DebugLockProvider* provider) {
    Slot() = provider;
}

bool DebugLockProvider::IsOpen() {
    const DebugLockProvider* provider = Slot();
    return provider && provider->debugLockOpen();
}

}  // namespace Corvane

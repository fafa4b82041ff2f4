/*
 * Forwards lock queries and typed codes to the registered provider; the null test must come before
 * each call.
 */
#include "foundation/DebugLockProvider.h"

namespace Corvane {

bool DebugLockProvider::IsOpen() {
    const DebugLockProvider* provider = Current();
    return provider && provider->debugLockOpen();
}

bool DebugLockProvider::SubmitCode(const std::string& code) {
    DebugLockProvider* provider = Current();
    return provider && provider->submitUnlockCode(code);
}

}  // namespace Corvane

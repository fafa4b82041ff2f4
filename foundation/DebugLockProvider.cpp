#include "foundation/DebugLockProvider.h"

namespace Corvane {

bool DebugLockProvider::IsOpen() {
    const DebugLockProvider* provider = Current();
    return provider && provider->debugLockOpen();
}

}  // namespace Corvane

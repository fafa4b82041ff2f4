#pragma once
// Whether the per-user debug lock is open. The debug menu sits at the top of the game, so it registers
// itself here when it exists; until then (and in every build without it) the lock reads as closed, so
// debug-only switches such as the clock offset have no effect.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/ProviderSlot.h"

namespace Corvane {

class DebugLockProvider {
public:
    virtual ~DebugLockProvider() = default;

    // True while the player has unlocked the debug menu.
    virtual bool debugLockOpen() const = 0;

    // Offers a code the player typed (in the support code popup) to the lock of the current player.
    // Answers true when it matched, and then the lock has been toggled; false leaves the lock as it was.
    // A provider that takes no codes refuses every one.
    virtual bool submitUnlockCode(const std::string& code) {
        (void)code;
        return false;
    }

    // The registered provider, or null. The registration belongs to the running runtime.
    static DebugLockProvider* Current() { return s_current.get(); }
    static void SetCurrent(DebugLockProvider* provider) { s_current.Install(provider); }
    // The registered provider's answer; closed when there is none.
    static bool IsOpen();
    // Offers `code` to the registered provider; refused (false) when there is none.
    static bool SubmitCode(const std::string& code);

    // Raised by the provider whenever the lock opens (true) or closes (false).
    static inline Engine::Event<bool> OnLockChanged;

private:
    static inline Engine::ProviderSlot<DebugLockProvider> s_current{"DebugLockProvider"};
};

}  // namespace Corvane

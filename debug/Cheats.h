#pragma once
// The per-device, per-player lock in front of the debug menu and every debug gesture. It is opened by a
// code derived from the player id with a salted digest, so a code opens the lock for one player id only;
// the support code popup hands every typed text to SubmitUnlockCode. The state lives in the preference
// store ("DebugUnlockCode"), not in the profile: resetting, deleting or restoring the profile leaves it.
//
// The salt is the build setting "debugSalt" and is never logged or shown; without one the lock stays shut.
// The shared id of devices without an identifier ("0000-0000-0000") never opens it. Codes are compared in
// constant time, and no code is ever written to the log.
//
// Every open and close raises DebugLockProvider::OnLockChanged (the clock offset is dropped on a close).
#include <string>
#include <string_view>

namespace Corvane {

class Cheats {
public:
    static constexpr const char* PREFS_KEY = "DebugUnlockCode";
    static constexpr const char* SALT_SETTING = "debugSalt";
    static constexpr int CODE_LENGTH = 12;

    Cheats() = delete;

    // Read: the stored entry equals the current player's compact code. Nothing is cached.
    static bool unlocked();
    // True stores the current player's compact code, false deletes the entry; either saves at once.
    static void SetUnlocked(bool value);

    // The compact code (12 lower-case Base32 digits) of `userID` (the current player for an empty one),
    // or "xxxx-xxxx-xxxx" with `prettyPrint`. Empty without a salt.
    static std::string GetUnlockCode(std::string_view userID = {}, bool prettyPrint = false);
    // True when `code` (case, blanks and "-" ignored) is the code of `userID` (the current player for an
    // empty one); the current player's lock has then been toggled. False, with nothing changed, otherwise.
    static bool SubmitUnlockCode(std::string_view code, std::string_view userID = {});

    // Trimmed, without "-" and " ", lower case: the form ids and typed codes are compared in.
    static std::string Normalize(std::string_view text);

    // Makes the lock the game's debug lock provider (done when the debug components are registered),
    // unless one is installed already.
    static void Install();
};

}  // namespace Corvane

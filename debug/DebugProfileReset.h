#pragma once
// The one profile reset of the debug pages ("Reset Profile" on the in-match page and on the profile page).
// It keeps a copy of the profile document, resets every section and saves. When that save fails the kept
// copy goes back into memory before the error toast, so no later save (the debug menu's own save when it
// hides included) can write the reset profile, and the game keeps running. When the save worked the
// application quits: at once, or, while the cloud backup is on and signed in, once the backup has answered
// its save of the reset profile (saved, failed or refused, which it reports as failed at once).
#include <functional>
#include <string>

namespace Corvane {

class DebugProfileReset {
public:
    static constexpr const char* RESET_MESSAGE = "Player's profile was reset";
    static constexpr const char* SAVE_FAILED_MESSAGE = "Could not save the reset profile: nothing was reset";

    using ShowToast = std::function<void(const std::string&)>;

    // True when the reset profile was saved (the quit then follows, now or on the cloud's answer).
    static bool Run(const ShowToast& showToast);
    // True between a reset that handed the profile to the cloud backup and the backup's answer. The wait
    // belongs to the process, not to the page: leaving the page meanwhile still quits on the answer.
    static bool waitingForCloud();

    // Quits the application; attached to the backup's saved and failed events by Run.
    static void OnCloudDataSaved();
};

}  // namespace Corvane

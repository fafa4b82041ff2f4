#pragma once
// Downloading a file into the data folder. Nothing in the game calls it today; it is kept for content
// updates. Only a 2xx reply is saved, the reply is capped, and the target must lie inside the data folder,
// so a URL or a file name that comes from data can never write elsewhere.
#include <cstddef>
#include <functional>
#include <string>

#include "engine/core/Routine.h"
#include "engine/platform/Http.h"

namespace Corvane {

class WebFiles {
public:
    static constexpr double DEFAULT_TIMEOUT = 10.0;

    // A routine (start it with StartRoutine): a GET of `url`; once it has ended, writes the body whole
    // (atomically) to `targetFile` and calls `onComplete(true)`, or logs why not and calls
    // `onComplete(false)`: no reply, a status outside 2xx, a reply larger than `maxBytes` (the HTTP client
    // never takes more than 1 MiB), a failed write. `targetFile` is relative to the data folder (an
    // absolute path must lie inside it); "..", backslashes and paths outside the folder are refused
    // without sending anything. Stopping the routine abandons the request.
    static Engine::Routine DownloadAndSaveFile(std::string url, std::string targetFile,
                                               std::function<void(bool)> onComplete,
                                               std::size_t maxBytes = Engine::Http::MAX_REPLY_BYTES,
                                               double timeoutSeconds = DEFAULT_TIMEOUT);

    // The full path of `targetFile` inside the data folder, or "" when it is refused (see above).
    static std::string ResolveInDataFolder(const std::string& targetFile);
    // The URL as it may appear in a log line: without user information, query or fragment, which may
    // carry tokens.
    static std::string LoggableUrl(const std::string& url);
};

}  // namespace Corvane

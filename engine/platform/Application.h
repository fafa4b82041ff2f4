#pragma once
// The application and device as the game sees them: identity, data folder, device, screen, focus, pause,
// quit, opening URLs and the clipboard.
//
// The runtime owns it: Configure at start with the host's settings, Reset when it ends (Reset also runs
// through RuntimeScope, so a runtime that forgets still leaves a clean state).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/platform/ApplicationSettings.h"
#include "engine/platform/NetworkReachability.h"

namespace Engine {

class Application {
public:
    using UrlHandler = std::function<void(const std::string& url)>;
    static constexpr const char* DEVICE_ID_FILE = "device-id";

    static void Configure(const ApplicationSettings& settings);
    // Default settings; forgets the quit request, focus and pause, clipboard, opened URLs, the URL handler,
    // the keep-awake flag, the counted memory requests and the cached device id.
    static void Reset();
    static const ApplicationSettings& settings();

    static const std::string& version();
    static const std::string& identifier();
    static const std::string& dataFolder();
    // A file in the data folder ("" when there is no data folder).
    static std::string DataPath(std::string_view name);
    static const std::string& systemLanguage();
    static const std::string& platform();
    static const std::string& deviceModel();
    static const std::string& operatingSystem();
    static int systemMemorySize();
    static int displayWidth();
    static int displayHeight();
    static float dpi();
    static int refreshRate();
    // The display's safe area in pixels (see ApplicationSettings::safeArea); the whole display when the
    // host names none.
    static Rect safeArea();
    // The engine's own version text (not the game's version()).
    static const std::string& engineVersion();

    // Whether the display stays lit without touches (the match keeps it awake). Headless, only remembered.
    static bool keepScreenAwake();
    static void SetKeepScreenAwake(bool keepAwake);
    // Requests to free memory. Nothing is collected here (nothing is garbage-collected and every asset is
    // owned by its user); the requests are only counted, so a caller's request can be seen.
    static void CollectGarbage();
    static void UnloadUnusedAssets();
    static int garbageCollectionRequests();
    static int unloadUnusedAssetsRequests();

    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    // 32 lower-case hex digits, random, made once per install and kept in the data folder file
    // "device-id"; made again only when that file is missing or malformed. Without a data folder the id
    // lasts for this runtime only.
    static const std::string& deviceUniqueIdentifier();

    static const std::string& systemCopyBuffer();
    static void SetSystemCopyBuffer(const std::string& text);

    // Records a quit request; the runtime reads it and ends the loop.
    static void Quit();
    static bool quitRequested();

    // Opens a link outside the game. Only "https:" and "mailto:" links (scheme in any case) with something
    // after the scheme and no control characters are accepted; anything else is refused with a warning and
    // returns false. Accepted links are recorded in openedUrls() and passed to the handler, which never
    // goes through a shell (the default one only logs).
    static bool OpenURL(const std::string& url);
    static bool IsOpenableUrl(std::string_view url);
    static void SetUrlHandler(UrlHandler handler);  // empty: the default
    static const std::vector<std::string>& openedUrls();

    // Set by the runtime as the host reports them.
    static bool isFocused();
    static void SetFocused(bool focused);
    static bool isPaused();
    static void SetPaused(bool paused);
};

}  // namespace Engine

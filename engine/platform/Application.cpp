/*
 * Holds the application-wide state that the rest of the engine asks for: the configured device and
 * display settings, the device id, clipboard text, focus, pause and quit flags, and links to open.
 * Everything lives in one State object, made on first use and put back to its defaults by Reset.
 * Many calls only record a value or a request here for other code to read. The device id is the
 * exception that reaches the disk: it is loaded or created on first request and then kept in
 * memory until Configure or Reset clears it.
 */
#include "engine/platform/Application.h"

#include <cctype>

#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"
#include "engine/platform/OsRandom.h"
#include "engine/platform/RuntimeScope.h"

namespace Engine {
namespace {

struct State {
    ApplicationSettings settings;
    std::string deviceId;
    std::string clipboard;
    bool quitRequested = false;
    bool focused = true;
    bool paused = false;
    bool keepScreenAwake = false;
    int garbageCollections = 0;
    int unloadsOfUnusedAssets = 0;
    std::vector<std::string> openedUrls;
    Application::UrlHandler handler;
};

State& state() {
    // Allocated once and never deleted, so it can still be used while other static objects are
    // being destroyed. Reset is registered with RuntimeScope in the same one-time step.
    static State* s = [] {
        auto* created = new State();
        RuntimeScope::Register("Application", [] { Application::Reset(); });
        return created;
    }();
    return *s;
}

// Accepts exactly 32 lowercase hex digits; uppercase letters make an id malformed.
bool IsDeviceId(std::string_view text) {
    if (text.size() != 32) return false;
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

// The cast matters because isspace is undefined for negative char values. The result points into
// the caller's text and must not outlive it.
std::string_view TrimAscii(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

}  // namespace

void Application::Configure(const ApplicationSettings& settings) {
    State& s = state();
    s.settings = settings;
    s.deviceId.clear();  // belongs to the data folder, which may have changed
}

void Application::Reset() {
    // Assigns over the existing object, so references handed out by the getters stay valid but
    // show the default values afterwards. The URL handler is dropped too.
    state() = State{};
}

const ApplicationSettings& Application::settings() {
    return state().settings;
}
const std::string& Application::version() {
    return state().settings.version;
}
const std::string& Application::identifier() {
    return state().settings.identifier;
}
const std::string& Application::dataFolder() {
    return state().settings.dataFolder;
}
const std::string& Application::systemLanguage() {
    return state().settings.systemLanguage;
}
const std::string& Application::platform() {
    return state().settings.platform;
}
const std::string& Application::deviceModel() {
    return state().settings.deviceModel;
}
Rect Application::safeArea() {
    const ApplicationSettings& settings = state().settings;
    // A safe area without both a positive width and height counts as not set, and the whole
    // display is used instead.
    if (settings.safeArea.width > 0.0f && settings.safeArea.height > 0.0f) return settings.safeArea;
    return Rect(0.0f, 0.0f, static_cast<float>(settings.displayWidth), static_cast<float>(settings.displayHeight));
}
const std::string& Application::engineVersion() {
    static const std::string version = TESSAVALE_ENGINE_VERSION;
    return version;
}
bool Application::keepScreenAwake() {
    return state().keepScreenAwake;
}
void Application::SetKeepScreenAwake(bool keepAwake) {
    state().keepScreenAwake = keepAwake;
}
void Application::CollectGarbage() {
    // Counts the request and frees nothing.
    ++state().garbageCollections;
}
void Application::UnloadUnusedAssets() {
    ++state().unloadsOfUnusedAssets;
}
int Application::garbageCollectionRequests() {
    return state().garbageCollections;
}
int Application::unloadUnusedAssetsRequests() {
    return state().unloadsOfUnusedAssets;
}
const std::string& Application::operatingSystem() {
    return state().settings.operatingSystem;
}
int Application::systemMemorySize() {
    return state().settings.systemMemorySize;
}
int Application::displayWidth() {
    return state().settings.displayWidth;
}
int Application::displayHeight() {
    return state().settings.displayHeight;
}
float Application::dpi() {
    return state().settings.dpi;
}
int Application::refreshRate() {
    return state().settings.refreshRate;
}

std::string Application::DataPath(std::string_view name) {
    const std::string& folder = dataFolder();
    // An empty result means there is no data folder, so callers must check for it before using the
    // path.
    return folder.empty() ? std::string() : FileSystem::Join(folder, name);
}

NetworkReachability Application::internetReachability() {
    return state().settings.internetReachability;
}

void Application::SetInternetReachability(NetworkReachability reachability) {
    // Overwrites the configured value, and the next Configure replaces it again.
    state().settings.internetReachability = reachability;
}

const std::string& Application::deviceUniqueIdentifier() {
    State& s = state();
    if (!s.deviceId.empty()) return s.deviceId;
    std::string path = DataPath(DEVICE_ID_FILE);
    if (path.empty()) {
        Log::Warning("Application: no data folder; the device id lasts for this run only");
        s.deviceId = OsRandom::Hex(16);
        return s.deviceId;
    }
    std::string text;
    FileSystem::ReadError readError;
    // Three outcomes: a readable, well-formed id is used; a missing or malformed file leads on to
    // a new id that is stored; any other read error gives a temporary id and leaves the file
    // alone.
    if (FileSystem::ReadText(path, text, &readError)) {
        // Trimming lets a file that ends in a line break still count as valid.
        std::string_view id = TrimAscii(text);
        if (IsDeviceId(id)) {
            s.deviceId = std::string(id);
            return s.deviceId;
        }
        Log::Warning("Application: the stored device id is malformed; making a new one");
    } else if (readError.kind != FileSystem::ReadError::Kind::MISSING) {
        // The stored id may be fine and only out of reach this run: replacing it would change the player's
        // identity for good.
        Log::Warning("Application: " + readError.Describe(path) + "; the device id lasts for this run only");
        s.deviceId = OsRandom::Hex(16);
        return s.deviceId;
    }
    s.deviceId = OsRandom::Hex(16);
    // The folder may not exist on a first run, so it is created before the write. If either step
    // fails, the id stays in memory and later calls in this run return the same one.
    if (!FileSystem::CreateDirectories(dataFolder()) || !FileSystem::WriteAtomic(path, s.deviceId)) {
        Log::Warning("Application: the device id could not be stored; it lasts for this run only");
    }
    return s.deviceId;
}

const std::string& Application::systemCopyBuffer() {
    return state().clipboard;
}
void Application::SetSystemCopyBuffer(const std::string& text) {
    // Kept as a string in this process; the system's own clipboard is not touched here.
    state().clipboard = text;
}

void Application::Quit() {
    // Only raises a flag; the code that runs the main loop has to poll quitRequested and stop.
    state().quitRequested = true;
}
bool Application::quitRequested() {
    return state().quitRequested;
}

bool Application::IsOpenableUrl(std::string_view url) {
    // Refuses control characters anywhere in the link, line breaks included; bytes from 0x80 up
    // pass.
    for (char c : url) {
        unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) return false;
    }
    std::size_t colon = url.find(':');
    // Something must follow the colon, so a bare "mailto:" is refused.
    if (colon == std::string_view::npos || colon + 1 >= url.size()) return false;
    std::string scheme;
    // Schemes are compared in lowercase, so "HTTPS" is accepted as well.
    for (char c : url.substr(0, colon)) scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return scheme == "https" || scheme == "mailto";
}

bool Application::OpenURL(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        Log::Warning("Application.OpenURL: refused \"" + Log::Printable(url) +
                     "\" (only https: and mailto: links open)");
        return false;
    }
    State& s = state();
    // Recorded before the handler runs, so a handler that looks at openedUrls already finds this
    // link there.
    s.openedUrls.push_back(url);
    if (s.handler) {
        UrlHandler handler = s.handler;  // the handler may replace itself
        handler(url);
    } else {
        Log::Info("Application.OpenURL: " + url);
    }
    // True means the link was accepted, even when no handler is set and it was merely logged.
    return true;
}

void Application::SetUrlHandler(UrlHandler handler) {
    state().handler = std::move(handler);
}
const std::vector<std::string>& Application::openedUrls() {
    return state().openedUrls;
}

bool Application::isFocused() {
    return state().focused;
}
void Application::SetFocused(bool focused) {
    // Stores the state without notifying anyone; interested code has to ask isFocused.
    state().focused = focused;
}
bool Application::isPaused() {
    return state().paused;
}
void Application::SetPaused(bool paused) {
    state().paused = paused;
}

}  // namespace Engine

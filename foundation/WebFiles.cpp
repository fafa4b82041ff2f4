#include "foundation/WebFiles.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <utility>

#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"

namespace Corvane {

using Engine::Http;

namespace {

void Complete(const std::function<void(bool)>& onComplete, bool success) {
    if (!onComplete) return;
    try {
        onComplete(success);
    } catch (...) {
        Engine::Log::Warning("WebFiles: a download's completion callback failed");
    }
}

// Abandons the request when the routine ends early (its component or node went away).
struct RequestGuard {
    Http::RequestId id = 0;
    ~RequestGuard() {
        if (id != 0) Http::Abort(id);
    }
};

}  // namespace

std::string WebFiles::LoggableUrl(const std::string& url) {
    std::string result = url.substr(0, url.find_first_of("?#"));
    const std::size_t scheme = result.find("://");
    const std::size_t authorityStart = scheme == std::string::npos ? 0 : scheme + 3;
    const std::size_t authorityEnd = result.find('/', authorityStart);
    const std::size_t at = result.rfind('@', authorityEnd == std::string::npos ? std::string::npos : authorityEnd);
    if (at != std::string::npos && at >= authorityStart) result.erase(authorityStart, at + 1 - authorityStart);
    return result;
}

std::string WebFiles::ResolveInDataFolder(const std::string& targetFile) {
    namespace fs = std::filesystem;
    const std::string& folder = Engine::Application::dataFolder();
    if (folder.empty() || targetFile.empty()) return {};
    if (targetFile.find('\\') != std::string::npos || targetFile.find('\0') != std::string::npos) return {};
    const fs::path root = fs::path(folder).lexically_normal();
    fs::path target(targetFile);
    for (const fs::path& part : target) {
        if (part == "..") return {};
    }
    if (!target.is_absolute()) target = root / target;
    target = target.lexically_normal();
    const fs::path relative = target.lexically_relative(root);
    if (relative.empty() || relative == "." || *relative.begin() == "..") return {};
    if (!target.has_filename()) return {};
    return target.string();
}

Engine::Routine WebFiles::DownloadAndSaveFile(std::string url, std::string targetFile,
                                              std::function<void(bool)> onComplete, std::size_t maxBytes,
                                              double timeoutSeconds) {
    const std::string path = ResolveInDataFolder(targetFile);
    if (path.empty()) {
        Engine::Log::Warning("WebFiles: refused to download into '" + targetFile + "': not a file in the data folder");
        Complete(onComplete, false);
        co_return;
    }

    auto reply = std::make_shared<std::optional<Http::Response>>();
    Http::Request request;
    request.url = url;
    request.timeoutSeconds = timeoutSeconds > 0.0 ? timeoutSeconds : DEFAULT_TIMEOUT;
    RequestGuard guard;
    std::weak_ptr<std::optional<Http::Response>> weak = reply;
    guard.id = Http::Send(std::move(request), [weak](const Http::Response& response) {
        if (auto r = weak.lock()) *r = response;
    });
    // Named, not a temporary inside the co_await: GCC 12 destroys such a temporary twice.
    Engine::WaitUntil replied{[reply] { return reply->has_value(); }};
    co_await replied;
    guard.id = 0;

    const Http::Response& response = **reply;
    std::string error;
    if (response.result != Engine::HttpResult::SUCCESS) {
        error = std::string(Engine::ToString(response.result));
        if (response.responseCode != 0) error += " " + std::to_string(response.responseCode);
        if (!response.error.empty()) error += " " + response.error;
    } else if (response.body.size() > maxBytes) {
        error = "the reply is larger than " + std::to_string(maxBytes) + " bytes";
    } else {
        const std::filesystem::path parent = std::filesystem::path(path).parent_path();
        if (!Engine::FileSystem::CreateDirectories(parent.string()) ||
            !Engine::FileSystem::WriteAtomic(path, response.body)) {
            error = "the file could not be written";
        }
    }
    if (!error.empty()) {
        Engine::Log::Warning("ZipFilesLoader DownloadAndExtractZip url:" + LoggableUrl(url) + " error:" + error);
        Complete(onComplete, false);
        co_return;
    }
    Complete(onComplete, true);
}

}  // namespace Corvane

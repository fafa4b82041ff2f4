/*
 * Reads the cached parameters from disk without throwing on bad JSON; a missing file, broken text
 * and a wrong shape all give the same nullopt.
 */
#include "sdk/cloudservices/CloudRemoteConfig.h"

#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"

namespace Sdk {

std::optional<nlohmann::ordered_json> CloudRemoteConfig::ReadDeviceCache() {
    const std::string path = Engine::Application::DataPath(CACHE_FILE);
    std::string text;
    if (path.empty() || !Engine::FileSystem::Exists(path) || !Engine::FileSystem::ReadText(path, text))
        return std::nullopt;
    // The false turns parse exceptions off; bad text gives a discarded value instead.
    const auto document = nlohmann::ordered_json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) return std::nullopt;
    const nlohmann::ordered_json* node = &document;
    for (const char* key : {"settings", "body", "configs", "settings"}) {
        auto it = node->find(key);
        if (it == node->end() || !it->is_object()) return std::nullopt;
        node = &*it;
    }
    // Returned as a copy, since node points into the local document.
    return *node;
}

}  // namespace Sdk

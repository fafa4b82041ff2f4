#include "engine/core/Resources.h"

#include <map>
#include <memory>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TemplateBuilder.h"
#include "engine/platform/Log.h"
#include "engine/platform/ResourceFiles.h"
#include "engine/platform/RuntimeScope.h"

namespace Engine {
namespace {

struct TemplateCache {
    // Null entries remember a missing or bad template, so it is reported once.
    std::map<std::string, std::unique_ptr<nlohmann::ordered_json>, std::less<>> entries;
    TemplateCache() {
        RuntimeScope::Register("Resources template cache", [this] { entries.clear(); });
    }
};

TemplateCache& cache() {
    static TemplateCache* c = new TemplateCache();
    return *c;
}

}  // namespace

std::optional<std::string> Resources::LoadText(std::string_view path) {
    return ResourceFiles::LoadText(path);
}

const nlohmann::ordered_json* Resources::LoadTemplate(std::string_view path) {
    auto& entries = cache().entries;
    if (auto it = entries.find(path); it != entries.end()) return it->second.get();
    std::unique_ptr<nlohmann::ordered_json> parsed;
    if (auto text = LoadText(path)) {
        auto json = nlohmann::ordered_json::parse(*text, nullptr, false);
        if (json.is_discarded() || !json.is_object())
            Log::Warning("template '" + std::string(path) + "' is not a JSON object");
        else
            parsed = std::make_unique<nlohmann::ordered_json>(std::move(json));
    } else {
        Log::Warning("template '" + std::string(path) + "' was not found");
    }
    auto* result = parsed.get();
    entries.emplace(std::string(path), std::move(parsed));
    return result;
}

Node* Resources::Instantiate(std::string_view path, Node* parent) {
    const nlohmann::ordered_json* json = LoadTemplate(path);
    if (!json) return nullptr;
    return InstantiateJson(*json, parent, path);
}

Node* Resources::InstantiateJson(const nlohmann::ordered_json& nodeJson, Node* parent, std::string_view source) {
    std::unique_ptr<Node> built = TemplateBuilder::Build(nodeJson, source);
    if (!built) return nullptr;
    Node* raw = built.get();
    if (parent) {
        parent->InsertChild(std::move(built), parent->childCount());
    } else {
        SceneManager::GetActiveScene()->AddRoot(std::move(built));
    }
    raw->transform().MarkDirty();
    TemplateBuilder::Activate(*raw);
    return raw;
}

void Resources::ClearCache() {
    cache().entries.clear();
}

}  // namespace Engine

#pragma once
// The shipped resources: text by path without extension, and templates instantiated under a parent.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Engine {

class Node;

class Resources {
public:
    static std::optional<std::string> LoadText(std::string_view path);
    // The parsed template at `path` ("Prefabs/UI/Button"), cached for the runtime; null when missing.
    static const nlohmann::ordered_json* LoadTemplate(std::string_view path);
    // Builds the template under `parent` (a root of the active scene for none), keeping its own local
    // pose, and wakes it. Null when the template is missing or bad.
    static Node* Instantiate(std::string_view path, Node* parent = nullptr);
    static Node* InstantiateJson(const nlohmann::ordered_json& nodeJson, Node* parent = nullptr,
                                 std::string_view source = "inline template");
    static void ClearCache();
};

}  // namespace Engine

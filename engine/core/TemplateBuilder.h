#pragma once
// Builds node trees from the JSON of scene and template files.
//
// A node: {"name", "active", "layer" (name or number), "tag", "position", "rotation" (Euler degrees),
// "scale", "components": [{"type": "...", "enabled": true, ...fields}], "children": [...]}.
// A node may instead name another template, {"template": "Prefabs/...", ...}: that template is built
// and the entry's own name, active flag, layer, tag, pose and extra components and children apply.
// Trees are built dormant (no lifecycle calls) and woken by Activate once they are in place.
#include <memory>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Engine {

class Node;

class TemplateBuilder {
public:
    // Null (and a warning naming `source`) when the JSON is not a node.
    static std::unique_ptr<Node> Build(const nlohmann::ordered_json& json, std::string_view source);
    // Ends the dormant state of a built tree that now has its place: Awake and OnEnable follow.
    static void Activate(Node& root);

private:
    static std::unique_ptr<Node> BuildNode(const nlohmann::ordered_json& json, std::string_view source, int depth);
    static void Apply(Node& node, const nlohmann::ordered_json& json, std::string_view source, int depth);
};

}  // namespace Engine

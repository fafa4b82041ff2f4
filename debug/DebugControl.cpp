/*
 * Holds the shared steps for making debug rows from templates: instantiating, finding named
 * children, reporting missing ones and switching the end pieces. A row's Build starts with
 * Instantiate, and its Init then looks up children through RequireChild. When Init fails, Discard
 * takes the instance away again.
 */
#include "debug/DebugControl.h"

#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/math/Vector3.h"
#include "engine/platform/Log.h"

namespace Corvane {

Engine::Node* DebugControl::Instantiate(std::string_view path, Engine::Transform* parent, const std::string& name) {
    if (!parent) {
        Engine::Log::Warning("debug row '" + std::string(path) + "' has no parent to go under");
        return nullptr;
    }
    Engine::Node* node = Engine::Resources::Instantiate(path, &parent->node());
    if (!node) {
        Engine::Log::Warning("debug row template '" + std::string(path) + "' is missing");
        return nullptr;
    }
    // Scale and position are reset whatever the template or the parent gave them, so each row
    // starts from the same local placement.
    node->transform().SetLocalScale(Engine::Vector3(1, 1, 1));
    node->transform().SetLocalPosition(Engine::Vector3(0, 0, 0));
    if (!name.empty()) node->SetName(name);
    return node;
}

void DebugControl::Discard(Engine::Node& node) {
    Engine::DestroyImmediate(&node);
}

Engine::Node* DebugControl::RequireChild(Engine::Node& root, std::string_view name) {
    Engine::Node* child = root.FindInSubtree(name);
    if (!child) ReportMissing(root, name, "the child");
    return child;
}

void DebugControl::ReportMissing(const Engine::Node& root, std::string_view name, std::string_view what) {
    Engine::Log::Warning("debug row '" + root.name() + "' lacks " + std::string(what) + " '" + std::string(name) +
                         "'; the row is left out");
}

namespace {
// Searches depth first, testing a node before its children, so the first match in document order
// wins when a name occurs twice. The result points into the searched JSON and is valid only as
// long as that is.
const nlohmann::ordered_json* FindNamed(const nlohmann::ordered_json& node, std::string_view name) {
    if (!node.is_object()) return nullptr;
    // The string test must come before get_ref, which throws when the value has another type.
    if (auto it = node.find("name"); it != node.end() && it->is_string() && it->get_ref<const std::string&>() == name)
        return &node;
    if (auto children = node.find("children"); children != node.end() && children->is_array())
        for (const auto& child : *children)
            if (const nlohmann::ordered_json* found = FindNamed(child, name)) return found;
    return nullptr;
}
}  // namespace

Engine::Node* DebugControl::InstantiateTemplateChild(std::string_view path, std::string_view childName,
                                                     Engine::Transform* parent) {
    // Works on the template's JSON, so the copy does not depend on any live row. Unlike
    // Instantiate, it logs nothing itself when it returns null.
    const nlohmann::ordered_json* root = Engine::Resources::LoadTemplate(path);
    if (!root || !parent) return nullptr;
    const nlohmann::ordered_json* child = FindNamed(*root, childName);
    if (!child) return nullptr;
    Engine::Node* node = Engine::Resources::InstantiateJson(*child, &parent->node(), path);
    if (node) {
        node->transform().SetLocalScale(Engine::Vector3(1, 1, 1));
        node->transform().SetLocalPosition(Engine::Vector3(0, 0, 0));
    }
    return node;
}

bool DebugControl::Ends::Bind(Engine::Node& root) {
    // All four are looked up before any is tested, so one run warns about each missing piece. The
    // members are assigned only when the set is complete.
    Engine::Node* parts[4] = {RequireChild(root, "BackgroundTopRound"), RequireChild(root, "BackgroundTopFlat"),
                              RequireChild(root, "BackgroundBottomRound"), RequireChild(root, "BackgroundBottomFlat")};
    for (Engine::Node* part : parts)
        if (!part) return false;
    topRound = parts[0];
    topFlat = parts[1];
    bottomRound = parts[2];
    bottomFlat = parts[3];
    return true;
}

// An unbound piece is skipped, so calling this before Bind, or after a failed one, changes
// nothing.
void DebugControl::Ends::Apply(bool isTop, bool isBottom) const {
    if (topRound) topRound->SetActive(isTop);
    if (topFlat) topFlat->SetActive(!isTop);
    if (bottomRound) bottomRound->SetActive(isBottom);
    if (bottomFlat) bottomFlat->SetActive(!isBottom);
}

}  // namespace Corvane

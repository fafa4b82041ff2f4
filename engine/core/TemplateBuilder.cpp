/*
 * Builds a node tree from JSON by recursion: BuildNode makes a plain node or first builds the
 * template an entry names, and Apply then writes the entry's own values over it and calls
 * BuildNode for the children. A child that fails to build is skipped and its siblings are still
 * built. The nodes stay marked as building until Activate is called, which belongs after the tree
 * has its parent or scene.
 */
#include "engine/core/TemplateBuilder.h"

#include <exception>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/platform/Log.h"

namespace Engine {
namespace {

constexpr int MAX_DEPTH = 64;  // also stops a template that names itself

}  // namespace

std::unique_ptr<Node> TemplateBuilder::Build(const nlohmann::ordered_json& json, std::string_view source) {
    return BuildNode(json, source, 0);
}

std::unique_ptr<Node> TemplateBuilder::BuildNode(const nlohmann::ordered_json& json, std::string_view source,
                                                 int depth) {
    if (!json.is_object()) {
        Log::Warning("'" + std::string(source) + "': a node must be a JSON object");
        return nullptr;
    }
    // Child levels and template references add to the same depth: the outermost node is 0, depth
    // 64 is still built and 65 is refused.
    if (depth > MAX_DEPTH) {
        Log::Warning("'" + std::string(source) + "': templates nest too deep (a template naming itself?)");
        return nullptr;
    }
    std::unique_ptr<Node> node;
    if (auto t = json.find("template"); t != json.end() && t->is_string()) {
        std::string path = t->get<std::string>();
        const nlohmann::ordered_json* inner = Resources::LoadTemplate(path);
        if (!inner) {
            Log::Warning("'" + std::string(source) + "': template '" + path + "' is missing");
            return nullptr;
        }
        // The template's path becomes the source here, so warnings from inside it name the
        // template and not the entry that uses it.
        node = BuildNode(*inner, path, depth + 1);
        if (!node) return nullptr;
    } else {
        node.reset(new Node(json.value("name", std::string("Node"))));
        node->m_building = true;
    }
    Apply(*node, json, source, depth);
    return node;
}

// Keys missing from the JSON leave the node as it is, which is how template values survive: a
// template on layer 3 used by an entry with only a position stays on layer 3. An exception caught
// here ends the reading of this node, but what was set before it is kept.
void TemplateBuilder::Apply(Node& node, const nlohmann::ordered_json& json, std::string_view source, int depth) {
    try {
        if (auto it = json.find("name"); it != json.end() && it->is_string()) node.m_name = it->get<std::string>();
        if (auto it = json.find("active"); it != json.end() && it->is_boolean()) node.m_activeSelf = it->get<bool>();
        if (auto it = json.find("tag"); it != json.end() && it->is_string()) node.m_tag = it->get<std::string>();
        if (auto it = json.find("layer"); it != json.end()) {
            int layer = it->is_number_integer() ? it->get<int>()
                        : it->is_string()       ? LayerMask::NameToLayer(it->get<std::string>())
                                                : -1;
            if (layer >= 0 && layer < LayerMask::COUNT)
                node.m_layer = layer;
            else
                Log::Warning("'" + std::string(source) + "': node '" + node.m_name + "' has an unknown layer");
        }
        const Fields own(json, "'" + std::string(source) + "': node '" + node.m_name + "'");
        Vector3 v;
        if (own.Read("position", v)) node.m_transform.SetLocalPosition(v);
        if (own.Read("rotation", v)) node.m_transform.SetLocalEulerAngles(v);
        if (own.Read("scale", v)) node.m_transform.SetLocalScale(v);

        if (auto it = json.find("components"); it != json.end() && it->is_array()) {
            for (const auto& entry : *it) {
                if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
                    Log::Warning("'" + std::string(source) + "': a component entry on '" + node.m_name +
                                 "' has no type");
                    continue;
                }
                const std::string type = entry["type"].get<std::string>();
                Component* c = ComponentRegistry::Create(type, node);
                if (!c) continue;
                if (auto e = entry.find("enabled"); e != entry.end() && e->is_boolean()) c->m_enabled = e->get<bool>();
                c->LoadFields(Fields(entry, "'" + std::string(source) + "' node '" + node.m_name + "': " + type));
            }
        }
        if (auto it = json.find("children"); it != json.end() && it->is_array()) {
            for (const auto& childJson : *it) {
                std::unique_ptr<Node> child = BuildNode(childJson, source, depth + 1);
                // Added at the end, so children from a template keep their places: with two of
                // them, the entry's first own child gets index 2.
                if (child) node.InsertChild(std::move(child), node.childCount());
            }
        }
    } catch (const std::exception& e) {
        Log::Warning("'" + std::string(source) + "': node '" + node.m_name + "' could not be read: " + e.what());
    }
}

void TemplateBuilder::Activate(Node& root) {
    // The marks are cleared in the whole tree before the single PropagateActive call, so no node
    // woken by it meets one still marked as building.
    root.ForEachInSubtree([](Node& n) {
        n.m_building = false;
        return true;
    });
    Node* parent = root.parent();
    // A root has no parent to ask and counts as being under an active one.
    root.PropagateActive(parent ? parent->activeInHierarchy() : true);
}

}  // namespace Engine

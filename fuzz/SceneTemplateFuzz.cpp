// Scene and template files through the component registry, with every game component registered: a
// document with a "nodes" list is built as a scene's roots, anything else as one template node; the trees
// wake, live two frames and are destroyed. Each input runs on a runtime of its own, so components that
// register instances or listeners cannot carry state into the next input.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "boot/GameComponents.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const nlohmann::ordered_json document = nlohmann::ordered_json::parse(text, nullptr, false);
    if (document.is_discarded()) return 0;

    auto runtime = FuzzSupport::MakeRuntime();
    Corvane::RegisterGameComponents();
    std::vector<Engine::Ref<Engine::Node>> built;
    if (document.is_object() && document.contains("nodes") && document["nodes"].is_array()) {
        for (const auto& node : document["nodes"])
            if (Engine::Node* made = Engine::Resources::InstantiateJson(node, nullptr, "Scenes/Fuzz"))
                built.emplace_back(made);
    } else if (Engine::Node* made = Engine::Resources::InstantiateJson(document, nullptr, "Prefabs/Fuzz")) {
        built.emplace_back(made);
    }
    runtime->Run(2);
    for (auto& node : built)
        if (Engine::Node* alive = node.get()) Engine::Destroy(alive);
    runtime->Step();
    runtime->Shutdown();
    return 0;
}

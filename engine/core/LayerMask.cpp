/*
 * Keeps the 32 layer names in one process-wide table and converts between names, numbers and bit
 * masks. The table fills itself with the built-in names on first use, and Reset or the runtime
 * scope's callback fills it again, dropping names set since.
 */
#include "engine/core/LayerMask.h"

#include <array>

#include "engine/platform/RuntimeScope.h"

namespace Engine {
namespace {

struct Names {
    std::array<std::string, LayerMask::COUNT> names;
    Names() {
        Fill();
        RuntimeScope::Register("LayerMask", [this] { Fill(); });
    }
    void Fill() {
        names = {};
        names[0] = "Default";
        names[1] = "TransparentFX";
        names[2] = "Ignore Raycast";
        names[4] = "Water";
        names[5] = "UI";
    }
};

Names& names() {
    // Never deleted, so the `this` captured by the registered callback stays valid.
    static Names* n = new Names();
    return *n;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    auto& n = names().names;
    for (int i = 0; i < COUNT; ++i)
        if (n[i] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= COUNT) return "";
    return names().names[layer];
}

std::uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> list) {
    std::uint32_t mask = 0;
    for (auto name : list) {
        int layer = NameToLayer(name);
        // Unknown names add no bit. "Water" and "UI" give 16 + 32 = 48.
        if (layer >= 0) mask |= 1u << layer;
    }
    return mask;
}

void LayerMask::SetName(int layer, std::string name) {
    if (layer >= 0 && layer < COUNT) names().names[layer] = std::move(name);
}

void LayerMask::Reset() {
    names().Fill();
}

}  // namespace Engine

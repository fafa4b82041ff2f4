#pragma once
// Named layers (0..31). The first few names are built in; scenes add theirs from their settings
// ("layers": {"Item": 8, ...}). A mask has bit n set for layer n.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

class LayerMask {
public:
    static constexpr int COUNT = 32;
    static int NameToLayer(std::string_view name);  // -1 when unknown
    static std::string LayerToName(int layer);      // "" when unnamed
    static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
    static void SetName(int layer, std::string name);
    static void Reset();  // back to the built-in names
};

}  // namespace Engine

#pragma once
// Which layers collide with which: 32 rows of 32 bits, always symmetric. Every pair collides until told
// otherwise.
//
// Scenes set it in their settings:
//
//     "settings": {
//         "layers": {"Item": 8, "Wall": 9, "Ceiling": 10},
//         "physics": {
//             "gravity": [0, -9.81, 0],
//             "collisionMatrix": {"Item": ["Default", "Item", "Wall", "Ceiling"], "Ceiling": ["Item"]}
//         }
//     }
//
// Each key of "collisionMatrix" names a layer (by name, or by number as text) and lists every layer it
// collides with; any layer missing from that list does not collide with it. A pair collides only when
// neither side's list leaves the other out, and a layer without a list of its own collides with all.
#include <array>
#include <cstdint>

#include <nlohmann/json.hpp>

namespace Engine {

class CollisionMatrix {
public:
    CollisionMatrix() { Reset(); }

    void Reset() { m_rows.fill(0xFFFFFFFFu); }
    bool Collides(int a, int b) const;
    // Sets the pair both ways; layers outside 0..31 are ignored.
    void Set(int a, int b, bool collide);
    // The layers `layer` collides with, as a mask.
    std::uint32_t Row(int layer) const;

    // Replaces the matrix with the one the JSON object above describes. Unknown layer names and malformed
    // entries are skipped with a warning.
    void Load(const nlohmann::ordered_json& matrix);

    bool operator==(const CollisionMatrix& other) const = default;

private:
    std::array<std::uint32_t, 32> m_rows{};
};

}  // namespace Engine

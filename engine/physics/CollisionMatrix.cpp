/*
 * Keeps the layer-against-layer bit table and fills it from JSON. Load starts from a table where
 * every pair collides and from then on clears bits, going through Set so that both rows of a pair
 * change together. Collides and Row read the rows back; for a layer number out of range they
 * answer false and an empty mask.
 */
#include "engine/physics/CollisionMatrix.h"

#include <string>

#include "engine/core/LayerMask.h"
#include "engine/platform/Log.h"

namespace Engine {
namespace {

bool ValidLayer(int layer) {
    return layer >= 0 && layer < LayerMask::COUNT;
}

// A layer named in the matrix: its name, or its number written as text or as a number.
int ReadLayer(const nlohmann::ordered_json& value) {
    if (value.is_number_integer()) {
        int layer = value.get<int>();
        return ValidLayer(layer) ? layer : -1;
    }
    if (!value.is_string()) return -1;
    const std::string& text = value.get_ref<const std::string&>();
    // The name is tried first, so digits count as a number only when no layer bears them as its
    // name.
    int layer = LayerMask::NameToLayer(text);
    if (layer >= 0) return layer;
    // Two digits at most keep stoi within range: "08" reads as 8, while "40" gets this far and
    // then fails ValidLayer.
    if (!text.empty() && text.find_first_not_of("0123456789") == std::string::npos && text.size() <= 2) {
        layer = std::stoi(text);
        return ValidLayer(layer) ? layer : -1;
    }
    return -1;
}

}  // namespace

bool CollisionMatrix::Collides(int a, int b) const {
    if (!ValidLayer(a) || !ValidLayer(b)) return false;
    return (m_rows[static_cast<std::size_t>(a)] >> b) & 1u;
}

void CollisionMatrix::Set(int a, int b, bool collide) {
    if (!ValidLayer(a) || !ValidLayer(b)) return;
    auto& rowA = m_rows[static_cast<std::size_t>(a)];
    auto& rowB = m_rows[static_cast<std::size_t>(b)];
    if (collide) {
        rowA |= 1u << b;
        rowB |= 1u << a;
    } else {
        rowA &= ~(1u << b);
        rowB &= ~(1u << a);
    }
}

std::uint32_t CollisionMatrix::Row(int layer) const {
    return ValidLayer(layer) ? m_rows[static_cast<std::size_t>(layer)] : 0u;
}

void CollisionMatrix::Load(const nlohmann::ordered_json& matrix) {
    // Comes before the type check, so malformed settings leave the full table and not the previous
    // matrix.
    Reset();
    if (!matrix.is_object()) {
        Log::Warning("physics settings: the collision matrix is not an object; every layer collides");
        return;
    }
    for (const auto& [name, list] : matrix.items()) {
        int layer = ReadLayer(nlohmann::ordered_json(name));
        if (layer < 0) {
            Log::Warning("physics settings: collision matrix row '" + name + "' names no layer");
            continue;
        }
        if (!list.is_array()) {
            Log::Warning("physics settings: collision matrix row '" + name + "' is not a list");
            continue;
        }
        std::uint32_t allowed = 0;
        for (const auto& entry : list) {
            int other = ReadLayer(entry);
            if (other < 0) {
                Log::Warning("physics settings: collision matrix row '" + name + "' lists an unknown layer " +
                             entry.dump());
                continue;
            }
            allowed |= 1u << other;
        }
        // Clears pairs but sets none, so row order does not matter: if Item lists Wall but Wall's
        // list omits Item, the pair ends up off. An empty list turns the layer off against all
        // layers, itself included.
        for (int other = 0; other < LayerMask::COUNT; ++other)
            if (!((allowed >> other) & 1u)) Set(layer, other, false);
    }
}

}  // namespace Engine

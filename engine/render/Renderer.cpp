/*
 * Keeps two material lists per renderer, the shared ones and its own, with m_instanced deciding
 * which is drawn. Own copies are made lazily by materials(), and assigning shared materials drops
 * them. LoadFields feeds the shared list from JSON, and bounds() derives a world box from the
 * node's mesh.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/math/Matrix4x4.h"
#include "engine/platform/Log.h"
#include "engine/render/MeshFilter.h"

namespace Engine {

void Renderer::SetSharedMaterials(MaterialList materials) {
    m_shared = std::move(materials);
    // Without this, activeMaterials() would go on returning the old copies and the new assignment
    // would not show.
    DestroyInstanceMaterials();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (m_shared.empty()) m_shared.resize(1);
    m_shared[0] = std::move(material);
    DestroyInstanceMaterials();
}

const Renderer::MaterialList& Renderer::materials() {
    if (!m_instanced) {
        // The flag, not the list's size, records that copies exist: a renderer with no slots has
        // an empty list that still counts as its own.
        m_instances.clear();
        for (const auto& shared : m_shared) {
            if (!shared) {
                // The null keeps slot numbers equal in both lists.
                m_instances.push_back(nullptr);
                continue;
            }
            auto copy = std::make_shared<Material>(*shared);
            copy->SetName(shared->name() + " (Instance)");
            m_instances.push_back(std::move(copy));
        }
        m_instanced = true;
    }
    return m_instances;
}

// Shared entries past the new count are lost and added slots are null: three shared materials and
// a list of two leave the first two shared.
void Renderer::SetMaterials(MaterialList materials) {
    m_instances = std::move(materials);
    m_instanced = true;
    // The slot count follows the list given.
    m_shared.resize(m_instances.size());
}

std::shared_ptr<Material> Renderer::material() {
    const MaterialList& own = materials();
    return own.empty() ? nullptr : own[0];
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    // Makes the copies first, so the other slots keep theirs and m_instanced is set; otherwise the
    // next materials() call would rebuild the list and lose this material.
    materials();
    if (m_instances.empty()) {
        m_instances.resize(1);
        m_shared.resize(1);
    }
    m_instances[0] = std::move(material);
}

void Renderer::DestroyInstanceMaterials() {
    m_instances.clear();
    m_instanced = false;
}

Bounds Renderer::bounds() const {
    const Vector3 position = transform().position();
    const MeshFilter* filter = GetComponent<MeshFilter>();
    // With no mesh, or one without vertices, the box has zero size and sits at the node's
    // position.
    if (!filter || !filter->sharedMesh() || filter->sharedMesh()->vertexCount() == 0) return Bounds(position, {});
    const Bounds local = filter->sharedMesh()->bounds();
    const Matrix4x4 world = Matrix4x4::TRS(position, transform().rotation(), transform().lossyScale());
    const Vector3 lo = local.min();
    const Vector3 hi = local.max();
    // Starts from a real corner, as an empty box at the origin would stretch the result to include
    // the origin.
    Bounds out(world.MultiplyPoint3x4(lo), {});
    // Rotation can make any corner the outermost, so all eight are taken. The bits of corner pick
    // the high side of x, y and z: 5 is hi.x, lo.y, hi.z.
    for (int corner = 1; corner < 8; ++corner) {
        out.Encapsulate(world.MultiplyPoint3x4(
            {(corner & 1) ? hi.x : lo.x, (corner & 2) ? hi.y : lo.y, (corner & 4) ? hi.z : lo.z}));
    }
    return out;
}

void Renderer::LoadFields(const Fields& fields) {
    fields.Read("sortingOrder", m_sortingOrder);
    auto one = [&](const nlohmann::ordered_json& entry, std::size_t index) -> std::shared_ptr<Material> {
        if (entry.is_string()) return Material::Find(entry.get<std::string>());
        if (entry.is_object()) return Material::FromJson(entry, node().name() + " material " + std::to_string(index));
        if (!entry.is_null())
            Log::Warning("renderer on '" + node().name() + "': a material is neither a name nor an object");
        return nullptr;
    };
    MaterialList list;
    if (const auto* it = fields.Find("materials"); it) {
        if (!it->is_array()) {
            Log::Warning("renderer on '" + node().name() + "': \"materials\" is not an array");
            // Leaves the current materials and any own copies as they are, like the case where
            // neither field is present.
            return;
        }
        for (std::size_t i = 0; i < it->size(); ++i) list.push_back(one((*it)[i], i));
    } else if (const auto* m = fields.Find("material"); m) {
        list.push_back(one(*m, 0));
    } else {
        return;
    }
    SetSharedMaterials(std::move(list));
}

}  // namespace Engine

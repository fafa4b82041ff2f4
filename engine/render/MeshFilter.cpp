/*
 * Holds a mesh handle and a flag telling whether the mesh is this filter's own, and copies a
 * shared mesh the first time its own is asked for.
 */
#include "engine/render/MeshFilter.h"
#include "engine/core/Fields.h"

#include "engine/core/Node.h"
#include "engine/platform/Log.h"

namespace Engine {

void MeshFilter::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    m_mesh = std::move(mesh);
    m_own = false;
}

std::shared_ptr<Mesh> MeshFilter::mesh() {
    // Later calls return the same copy, until SetSharedMesh clears the flag and the next call
    // copies again.
    if (!m_own) {
        m_mesh = m_mesh ? std::make_shared<Mesh>(*m_mesh) : std::make_shared<Mesh>();
        if (m_mesh->name().find(" (Instance)") == std::string::npos) m_mesh->SetName(m_mesh->name() + " (Instance)");
        m_own = true;
    }
    return m_mesh;
}

void MeshFilter::SetMesh(std::shared_ptr<Mesh> mesh) {
    m_mesh = std::move(mesh);
    // Null owns nothing, so mesh() then makes a new empty mesh.
    m_own = m_mesh != nullptr;
}

void MeshFilter::LoadFields(const Fields& fields) {
    const auto* it = fields.Find("mesh");
    if (!it) return;
    std::shared_ptr<Mesh> mesh;
    if (it->is_string()) {
        mesh = Mesh::CreatePrimitive(it->get<std::string>());
        if (!mesh)
            Log::Warning("mesh filter on '" + node().name() + "': no built-in mesh '" + it->get<std::string>() + "'");
    } else {
        mesh = Mesh::FromJson(*it);
        if (!mesh) Log::Warning("mesh filter on '" + node().name() + "': its \"mesh\" is not a mesh");
    }
    // A missing or unusable field leaves the current mesh in place.
    if (mesh) SetSharedMesh(std::move(mesh));
}

}  // namespace Engine

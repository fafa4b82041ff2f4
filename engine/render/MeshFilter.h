#pragma once
// Holds the mesh a renderer on the same node shows. `sharedMesh` may be shared with other filters; `mesh()`
// gives this filter its own copy on first access, so editing it touches no other node.
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace Engine {

class MeshFilter final : public Component {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return m_mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    // This filter's own mesh: a copy of the shared one made on first access (a new empty mesh when there is
    // none). Setting it makes the given mesh this filter's own.
    std::shared_ptr<Mesh> mesh();
    void SetMesh(std::shared_ptr<Mesh> mesh);

    // Field "mesh": a built-in shape name ("Cube", "Sphere", ...) or an inline mesh object (Mesh::FromJson).
    void LoadFields(const Fields& fields) override;

private:
    std::shared_ptr<Mesh> m_mesh;
    bool m_own = false;
};

}  // namespace Engine

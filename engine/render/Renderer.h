#pragma once
// The base of everything drawn: the materials it draws with, whether it is shown, and its world bounds.
//
// Shared and own materials: `sharedMaterials` are the materials assigned to the renderer, possibly shared with
// many others. `materials()` gives the renderer its own copies on first access (named "<name> (Instance)"), and
// from then on those copies are what it draws with; changing them changes this renderer only and never the
// shared ones. `DestroyInstanceMaterials()` drops the copies, so the renderer draws with its shared materials
// again, unchanged. `sharedMaterials` always reads the assigned materials, never the copies.
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/render/Material.h"

namespace Engine {

class Renderer : public Component {
public:
    using MaterialList = std::vector<std::shared_ptr<Material>>;

    // ---- shared materials
    const MaterialList& sharedMaterials() const { return m_shared; }
    // Assigns the materials; any own copies are dropped.
    void SetSharedMaterials(MaterialList materials);
    std::shared_ptr<Material> sharedMaterial() const { return m_shared.empty() ? nullptr : m_shared[0]; }
    void SetSharedMaterial(std::shared_ptr<Material> material);

    // ---- own materials
    // The renderer's own copies, one per slot, made on first access (an empty slot stays empty).
    const MaterialList& materials();
    // Makes the given materials the renderer's own (they are not copied) and its slots.
    void SetMaterials(MaterialList materials);
    std::shared_ptr<Material> material();
    void SetMaterial(std::shared_ptr<Material> material);
    bool hasInstanceMaterials() const { return m_instanced; }
    // Forgets the own copies: the renderer draws with its shared materials again.
    void DestroyInstanceMaterials();

    // What the renderer draws with now: its own copies when it has them, else the shared materials.
    const MaterialList& activeMaterials() const { return m_instanced ? m_instances : m_shared; }

    // The world-space box around what is drawn.
    virtual Bounds bounds() const;
    // Shown: enabled, on an active node.
    bool isVisible() const { return isActiveAndEnabled(); }
    int sortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }

    // Fields: "materials" (array) or "material": each a material name (Material::Find) or an inline material
    // object (Material::FromJson); "sortingOrder".
    void LoadFields(const Fields& fields) override;

private:
    MaterialList m_shared;
    MaterialList m_instances;
    bool m_instanced = false;
    int m_sortingOrder = 0;
};

}  // namespace Engine

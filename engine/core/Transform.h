#pragma once
// Position, rotation and scale of a node, local to its parent; world values are derived and cached.
#include <cstdint>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Node;

enum class Space { WORLD, SELF };

class Transform final : public Object {
public:
    explicit Transform(Node& node) : m_node(&node) {}

    Node& node() const { return *m_node; }

    // Local pose.
    Vector3 localPosition() const { return m_localPosition; }
    void SetLocalPosition(const Vector3& value);
    Quaternion localRotation() const { return m_localRotation; }
    void SetLocalRotation(const Quaternion& value);
    Vector3 localScale() const { return m_localScale; }
    void SetLocalScale(const Vector3& value);
    Vector3 localEulerAngles() const { return m_localRotation.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& degrees) {
        SetLocalRotation(Quaternion::Euler(degrees.x, degrees.y, degrees.z));
    }

    // World pose. The scale is the product of the scales up the tree (no skew).
    Vector3 position() const;
    void SetPosition(const Vector3& value);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& value);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees.x, degrees.y, degrees.z)); }
    Vector3 lossyScale() const;
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    Vector3 forward() const { return rotation() * Vector3{0, 0, 1}; }
    Vector3 up() const { return rotation() * Vector3{0, 1, 0}; }
    Vector3 right() const { return rotation() * Vector3{1, 0, 0}; }

    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(const Vector3& world) const;
    Vector3 TransformVector(const Vector3& local) const;
    Vector3 InverseTransformVector(const Vector3& world) const;

    void Translate(const Vector3& delta, Space space = Space::SELF);
    void Rotate(const Vector3& eulerDegrees, Space space = Space::SELF);
    void LookAt(const Vector3& target, const Vector3& worldUp = Vector3{0, 1, 0});

    // Hierarchy, forwarded to the node.
    Transform* parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    bool IsChildOf(const Transform& ancestor) const;  // true for itself too
    // A direct-child path ("Panel/Button"), each segment a child of the one before.
    Transform* Find(std::string_view path) const;

    // Set whenever the world pose changes; whoever consumes it clears it (physics, layout).
    bool hasChanged() const { return m_hasChanged; }
    void SetHasChanged(bool value) { m_hasChanged = value; }
    // Grows on every change of this transform's world pose.
    std::uint64_t version() const { return m_version; }
    // Grows on every change of any transform's world pose: unchanged means no transform moved.
    static std::uint64_t changeCount() { return s_changes; }

    // Called by the node when its parent changes.
    void MarkDirty();

private:
    void MarkSubtreeDirty();
    void Refresh() const;

    Node* m_node;
    Vector3 m_localPosition{0, 0, 0};
    Quaternion m_localRotation{0, 0, 0, 1};
    Vector3 m_localScale{1, 1, 1};

    mutable bool m_dirty = true;
    mutable Vector3 m_position{0, 0, 0};
    mutable Quaternion m_rotation{0, 0, 0, 1};
    mutable Vector3 m_scale{1, 1, 1};
    bool m_hasChanged = true;
    std::uint64_t m_version = 0;
    static inline std::uint64_t s_changes = 0;
};

}  // namespace Engine

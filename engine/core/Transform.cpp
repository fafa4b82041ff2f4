/*
 * Keeps a local position, rotation and scale per node and works out the world values from them on
 * demand. Setters change the local values and call MarkDirty, which also marks the subtree below;
 * getters call Refresh, which refreshes the parents first and combines their world values with the
 * local ones. World setters convert the value into the parent's space and go through the local
 * setters. Code that gives a node another parent must also mark the transform dirty, or the cached
 * world values stay those of the old place.
 */
#include "engine/core/Transform.h"

#include "engine/core/Node.h"

namespace Engine {
namespace {

Vector3 Mul(const Vector3& a, const Vector3& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
// A zero divisor gives 0 and not infinity, so a parent scaled to 0 on an axis yields a local 0
// there.
Vector3 Div(const Vector3& a, const Vector3& b) {
    auto safe = [](float n, float d) { return d == 0.0f ? 0.0f : n / d; };
    return {safe(a.x, b.x), safe(a.y, b.y), safe(a.z, b.z)};
}

}  // namespace

// This transform's version rises even when it is already dirty, while children already dirty are
// skipped.
void Transform::MarkDirty() {
    m_dirty = true;
    m_hasChanged = true;
    ++m_version;
    ++s_changes;
    for (Node* child : m_node->children()) child->transform().MarkSubtreeDirty();
}

void Transform::MarkSubtreeDirty() {
    // A dirty transform has only dirty descendants (it is refreshed only after its parent), so the
    // walk stops at the first one already dirty: its version already moved since anyone last read it.
    if (m_dirty) return;
    MarkDirty();
}

void Transform::Refresh() const {
    if (!m_dirty) return;
    if (Node* parentNode = m_node->parent()) {
        const Transform& p = parentNode->transform();
        // The parent's cached fields are read directly below, so they must be up to date first.
        p.Refresh();
        m_rotation = p.m_rotation * m_localRotation;
        m_scale = Mul(p.m_scale, m_localScale);
        // With an unrotated parent at x 10 and scale 2, a local x of 3 becomes 10 + 2 * 3 = 16.
        m_position = p.m_position + p.m_rotation * Mul(p.m_scale, m_localPosition);
    } else {
        m_rotation = m_localRotation;
        m_scale = m_localScale;
        m_position = m_localPosition;
    }
    m_dirty = false;
}

void Transform::SetLocalPosition(const Vector3& value) {
    m_localPosition = value;
    MarkDirty();
}

void Transform::SetLocalRotation(const Quaternion& value) {
    m_localRotation = value.normalized();
    MarkDirty();
}

void Transform::SetLocalScale(const Vector3& value) {
    m_localScale = value;
    MarkDirty();
}

Vector3 Transform::position() const {
    Refresh();
    return m_position;
}

Quaternion Transform::rotation() const {
    Refresh();
    return m_rotation;
}

Vector3 Transform::lossyScale() const {
    Refresh();
    return m_scale;
}

void Transform::SetPosition(const Vector3& value) {
    Node* parentNode = m_node->parent();
    // The reverse of Refresh: for an unrotated parent at x 10 with scale 2, a world x of 16 is
    // stored as (16 - 10) / 2 = 3.
    SetLocalPosition(parentNode ? parentNode->transform().InverseTransformPoint(value) : value);
}

void Transform::SetRotation(const Quaternion& value) {
    Node* parentNode = m_node->parent();
    // World rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(parentNode ? Quaternion::Inverse(parentNode->transform().rotation()) * value : value);
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetRotation(rotation);
    SetPosition(position);
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    Refresh();
    return m_position + m_rotation * Mul(m_scale, local);
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    Refresh();
    // Undoes TransformPoint in reverse order: position, then rotation, then scale.
    return Div(Quaternion::Inverse(m_rotation) * (world - m_position), m_scale);
}

// Scale is left out here, unlike in InverseTransformVector.
Vector3 Transform::InverseTransformDirection(const Vector3& world) const {
    return Quaternion::Inverse(rotation()) * world;
}

Vector3 Transform::TransformVector(const Vector3& local) const {
    Refresh();
    return m_rotation * Mul(m_scale, local);
}

Vector3 Transform::InverseTransformVector(const Vector3& world) const {
    Refresh();
    return Div(Quaternion::Inverse(m_rotation) * world, m_scale);
}

void Transform::Translate(const Vector3& delta, Space space) {
    if (space == Space::WORLD) {
        SetPosition(position() + delta);
    } else {
        SetPosition(position() + TransformDirection(delta));
    }
}

void Transform::Rotate(const Vector3& eulerDegrees, Space space) {
    Quaternion delta = Quaternion::Euler(eulerDegrees.x, eulerDegrees.y, eulerDegrees.z);
    if (space == Space::SELF) {
        // Multiplying on the right turns about the node's own axes; on the left, as below, about
        // the world axes.
        SetLocalRotation(m_localRotation * delta);
    } else {
        Quaternion world = rotation();
        SetRotation(delta * world);
    }
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
    Vector3 direction = target - position();
    // Closer than about 0.000001 units there is no usable direction, so the rotation is kept.
    if (direction.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

Transform* Transform::parent() const {
    Node* p = m_node->parent();
    return p ? &p->transform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    m_node->SetParent(parent ? &parent->node() : nullptr, worldPositionStays);
}

int Transform::childCount() const {
    return static_cast<int>(m_node->children().size());
}

Transform* Transform::GetChild(int index) const {
    const auto& children = m_node->children();
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return &children[index]->transform();
}

int Transform::GetSiblingIndex() const {
    return m_node->GetSiblingIndex();
}
void Transform::SetSiblingIndex(int index) {
    m_node->SetSiblingIndex(index);
}
void Transform::SetAsFirstSibling() {
    m_node->SetSiblingIndex(0);
}
void Transform::SetAsLastSibling() {
    m_node->SetSiblingIndex(1 << 30);
}

// The walk starts at this node, so a transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Node* n = m_node; n; n = n->parent())
        if (n == &ancestor.node()) return true;
    return false;
}

Transform* Transform::Find(std::string_view path) const {
    Node* found = m_node->FindChildPath(path);
    return found ? &found->transform() : nullptr;
}

}  // namespace Engine

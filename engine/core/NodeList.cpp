#include "engine/core/NodeList.h"

#include <algorithm>

#include "engine/core/Node.h"

namespace Engine {

NodeList::NodeList() = default;

NodeList::~NodeList() {
    Clear();
}

void NodeList::Renumber(std::size_t from) const {
    for (std::size_t i = from; i < m_slots.size(); ++i) m_slots[i]->m_siblingSlot = static_cast<int>(i);
}

void NodeList::Settle() const {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        if (!m_slots[i]) continue;
        if (kept != i) m_slots[kept] = std::move(m_slots[i]);
        m_slots[kept]->m_siblingSlot = static_cast<int>(kept);
        ++kept;
    }
    m_slots.resize(kept);
    m_view.clear();
    for (const auto& node : m_slots) m_view.push_back(node.get());
    m_holes = 0;
}

int NodeList::IndexOf(const Node& node) const {
    if (m_holes > 0) Settle();
    const int slot = node.m_siblingSlot;
    if (slot < 0 || slot >= static_cast<int>(m_slots.size()) || m_slots[slot].get() != &node) return -1;
    return slot;
}

void NodeList::Insert(std::unique_ptr<Node> node, int index) {
    Node* raw = node.get();
    Node::StructureChanged();
    ++m_count;
    if (index >= m_count - 1) {
        raw->m_siblingSlot = static_cast<int>(m_slots.size());
        m_slots.push_back(std::move(node));
        if (m_holes == 0) m_view.push_back(raw);
        return;
    }
    if (m_holes > 0) Settle();
    const auto at = static_cast<std::size_t>(std::max(index, 0));
    m_slots.insert(m_slots.begin() + static_cast<std::ptrdiff_t>(at), std::move(node));
    m_view.insert(m_view.begin() + static_cast<std::ptrdiff_t>(at), raw);
    Renumber(at);
}

std::unique_ptr<Node> NodeList::Remove(Node& node) {
    const int slot = node.m_siblingSlot;
    if (slot < 0 || slot >= static_cast<int>(m_slots.size()) || m_slots[slot].get() != &node) return nullptr;
    std::unique_ptr<Node> owned = std::move(m_slots[slot]);
    Node::StructureChanged();
    owned->m_siblingSlot = -1;
    --m_count;
    if (m_holes == 0 && slot + 1 == static_cast<int>(m_slots.size())) {
        m_slots.pop_back();
        m_view.pop_back();
    } else {
        ++m_holes;
        if (static_cast<std::size_t>(m_holes) * 2 > m_slots.size()) Settle();
    }
    return owned;
}

void NodeList::Move(Node& node, int index) {
    const int from = IndexOf(node);
    if (from < 0) return;
    Node::StructureChanged();
    std::unique_ptr<Node> owned = std::move(m_slots[from]);
    m_slots.erase(m_slots.begin() + from);
    m_view.erase(m_view.begin() + from);
    const int to = std::clamp(index, 0, static_cast<int>(m_slots.size()));
    m_slots.insert(m_slots.begin() + to, std::move(owned));
    m_view.insert(m_view.begin() + to, &node);
    Renumber(static_cast<std::size_t>(std::min(from, to)));
}

void NodeList::Clear() {
    if (!m_slots.empty()) Node::StructureChanged();
    m_view.clear();
    m_count = 0;
    m_holes = 0;
    std::vector<std::unique_ptr<Node>> slots;
    slots.swap(m_slots);
    for (auto& node : slots)
        if (node) node->m_siblingSlot = -1;
    slots.clear();
}

}  // namespace Engine

#pragma once
// An ordered list of owned nodes: a node's children, or a scene's roots.
//
// Appending and removing cost O(1) amortised: a node knows its slot, a removal leaves a hole, and the
// holes are closed the next time the order is read (or once they make up half the list), so destroying
// n siblings, or a scene of n roots, is linear. Inserting in the middle and moving a node shift the
// others, as they must.
#include <cstddef>
#include <memory>
#include <vector>

namespace Engine {

class Node;

class NodeList {
public:
    NodeList();
    ~NodeList();
    NodeList(const NodeList&) = delete;
    NodeList& operator=(const NodeList&) = delete;

    // The nodes in order. The reference stays valid; its contents change with the list.
    const std::vector<Node*>& view() const {
        if (m_holes > 0) Settle();
        return m_view;
    }
    int size() const { return m_count; }
    Node* at(int index) const { return view()[static_cast<std::size_t>(index)]; }
    // The node's place in the list, or -1 when it is not in it.
    int IndexOf(const Node& node) const;

    void Insert(std::unique_ptr<Node> node, int index);
    std::unique_ptr<Node> Remove(Node& node);
    void Move(Node& node, int index);
    // Frees every node, in order; while that runs the list reads as empty.
    void Clear();

    // The slots in order, with null where a node left since the holes were last closed: for walks that
    // go on while callbacks change the list.
    std::size_t slotCount() const { return m_slots.size(); }
    Node* slot(std::size_t index) const { return m_slots[index].get(); }

private:
    void Settle() const;
    void Renumber(std::size_t from) const;

    mutable std::vector<std::unique_ptr<Node>> m_slots;
    mutable std::vector<Node*> m_view;  // m_slots without holes, once settled
    mutable int m_holes = 0;
    int m_count = 0;
};

}  // namespace Engine

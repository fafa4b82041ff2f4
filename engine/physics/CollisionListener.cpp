#include "engine/physics/CollisionListener.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Node.h"

namespace Engine {

CollisionListener::CollisionListener() {
    ++s_epoch;
    ++s_live;
    m_unplacedIndex = static_cast<int>(s_unplaced.size());
    s_unplaced.push_back(this);
}

CollisionListener::~CollisionListener() {
    ++s_epoch;
    --s_live;
    if (m_unplacedIndex >= 0) {
        CollisionListener* last = s_unplaced.back();
        s_unplaced[static_cast<std::size_t>(m_unplacedIndex)] = last;
        last->m_unplacedIndex = m_unplacedIndex;
        s_unplaced.pop_back();
    } else if (m_nodeSlot != 0 && m_nodeSlot < s_firstOnNode.size()) {
        for (CollisionListener** link = &s_firstOnNode[m_nodeSlot]; *link; link = &(*link)->m_next)
            if (*link == this) {
                *link = m_next;
                break;
            }
    }
}

void CollisionListener::PlaceNew() {
    if (s_unplaced.empty()) return;
    // In the order they were made: the swaps of removals may have mixed the waiting list.
    std::vector<CollisionListener*> waiting;
    waiting.swap(s_unplaced);
    std::sort(waiting.begin(), waiting.end(),
              [](const CollisionListener* a, const CollisionListener* b) { return a->m_serial < b->m_serial; });
    for (CollisionListener* listener : waiting) {
        listener->m_unplacedIndex = -1;
        // The one cast of a listener's life: from this base to the component it is part of.
        listener->m_component = dynamic_cast<Component*>(listener);
        if (!listener->m_component) continue;  // not a component: no node ever hears through it
        listener->m_nodeSlot = listener->m_component->node().slotIndex();
        if (listener->m_nodeSlot >= s_firstOnNode.size()) s_firstOnNode.resize(listener->m_nodeSlot + 1, nullptr);
        CollisionListener** link = &s_firstOnNode[listener->m_nodeSlot];
        while (*link) link = &(*link)->m_next;
        *link = listener;
    }
    waiting.clear();
    if (s_unplaced.empty()) s_unplaced.swap(waiting);
}

CollisionListener* CollisionListener::FirstOn(const Node& node) {
    PlaceNew();
    const std::uint32_t slot = node.slotIndex();
    return slot < s_firstOnNode.size() ? s_firstOnNode[slot] : nullptr;
}

}  // namespace Engine

/*
 * Refills one node's listener list when the global epoch has moved and otherwise returns the
 * stored one.
 */
#include "engine/physics/ListenerCache.h"

#include "engine/core/Node.h"
#include "engine/physics/CollisionListener.h"

namespace Engine {

const std::vector<ListenerCache::Entry>& ListenerCache::For(const Node& node) {
    // The test does not look at `node`, so one cache must be asked about one node only.
    if (m_epoch == CollisionListener::epoch()) return m_entries;
    m_epoch = CollisionListener::epoch();
    m_entries.clear();
    if (CollisionListener::liveCount() == 0) return m_entries;
    for (CollisionListener* listener = CollisionListener::FirstOn(node); listener; listener = listener->next())
        if (!listener->component()->destroyed()) m_entries.push_back({Ref<Component>(listener->component()), listener});
    return m_entries;
}

}  // namespace Engine

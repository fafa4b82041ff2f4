#pragma once
// The collision listeners on one node, found once and kept until a listener is made or destroyed anywhere
// (CollisionListener::epoch), so a busy pile does not look them up on every contact. Listeners are filed
// by node (CollisionListener::FirstOn): finding them never walks or casts the node's components.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {

class CollisionListener;
class Node;

class ListenerCache {
public:
    struct Entry {
        Ref<Component> component;
        CollisionListener* listener = nullptr;  // the same object; use only while `component` is alive
    };

    // The listeners of `node`, refreshed when the epoch moved.
    const std::vector<Entry>& For(const Node& node);
    bool Any(const Node& node) { return !For(node).empty(); }

private:
    std::uint64_t m_epoch = 0;
    std::vector<Entry> m_entries;
};

}  // namespace Engine

#pragma once
// A list of scene objects that a system walks each frame, with O(1) adding, finding and removing: the
// place of each object is kept by its slot index (Object::slotIndex), so no search is needed.
//
// Remove swaps the last object into the freed place (for lists whose order does not matter); Leave
// leaves a hole instead, which keeps the order and is safe while the list is being walked, and Compact
// closes the holes (once a frame, after the walk).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

template <class T>
class ObjectList {
public:
    bool Contains(const T* item) const { return PlaceOf(item) >= 0; }

    // Adds at the end; an object already in the list stays where it is.
    void Add(T* item) {
        if (Contains(item)) return;
        const std::uint32_t slot = static_cast<const Object*>(item)->slotIndex();
        if (slot >= m_places.size()) m_places.resize(slot + 1, -1);
        m_places[slot] = static_cast<int>(m_items.size());
        m_items.push_back(item);
    }

    void Remove(T* item) {
        const int place = PlaceOf(item);
        if (place < 0) return;
        T* last = m_items.back();
        m_items[static_cast<std::size_t>(place)] = last;
        m_places[static_cast<const Object*>(last)->slotIndex()] = place;
        m_items.pop_back();
        m_places[static_cast<const Object*>(item)->slotIndex()] = -1;
    }

    void Leave(T* item) {
        const int place = PlaceOf(item);
        if (place < 0) return;
        m_items[static_cast<std::size_t>(place)] = nullptr;
        m_places[static_cast<const Object*>(item)->slotIndex()] = -1;
        ++m_holes;
    }

    void Compact() {
        if (m_holes == 0) return;
        std::size_t kept = 0;
        for (T* item : m_items) {
            if (!item) continue;
            m_places[static_cast<const Object*>(item)->slotIndex()] = static_cast<int>(kept);
            m_items[kept++] = item;
        }
        m_items.resize(kept);
        m_holes = 0;
    }

    // The objects in order, with null for those that left since the last Compact.
    const std::vector<T*>& items() const { return m_items; }
    std::size_t size() const { return m_items.size(); }
    std::size_t holes() const { return m_holes; }
    T* operator[](std::size_t index) const { return m_items[index]; }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    int PlaceOf(const T* item) const {
        if (!item) return -1;
        const std::uint32_t slot = static_cast<const Object*>(item)->slotIndex();
        if (slot >= m_places.size()) return -1;
        const int place = m_places[slot];
        return place >= 0 && m_items[static_cast<std::size_t>(place)] == item ? place : -1;
    }

    std::vector<T*> m_items;
    std::vector<int> m_places;  // by slot index: the place in m_items, or -1
    std::size_t m_holes = 0;
};

}  // namespace Engine

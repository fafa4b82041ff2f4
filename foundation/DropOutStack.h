#pragma once
// A stack of fixed capacity that forgets its oldest item when a push would overflow it, so it always holds
// the newest `capacity` items (an undo history, recent choices).
#include <cstddef>
#include <stdexcept>
#include <vector>

namespace Corvane {

template <class T>
class DropOutStack {
public:
    // Throws std::invalid_argument for a capacity below 1.
    explicit DropOutStack(int capacity) {
        if (capacity < 1) throw std::invalid_argument("DropOutStack capacity must be at least 1");
        m_items.resize(static_cast<std::size_t>(capacity));
    }

    int Count() const { return m_count; }
    int capacity() const { return static_cast<int>(m_items.size()); }

    void Push(T item) {
        m_items[static_cast<std::size_t>(m_top)] = std::move(item);
        m_top = (m_top + 1) % capacity();
        if (m_count < capacity()) ++m_count;
    }

    // The newest item, removed. An empty stack throws std::out_of_range "Index out of bounds" and is left
    // as it was (it does not wrap round to an old slot).
    T Pop() {
        if (m_count == 0) throw std::out_of_range("Index out of bounds");
        m_top = (m_top - 1 + capacity()) % capacity();
        --m_count;
        return m_items[static_cast<std::size_t>(m_top)];
    }

    // The newest item, kept; throws as Pop on an empty stack.
    const T& Peek() const { return GetItem(0); }

    // 0 is the newest item, Count() - 1 the oldest; any other index throws std::out_of_range
    // "Index out of bounds".
    const T& GetItem(int index) const {
        if (index < 0 || index >= m_count) throw std::out_of_range("Index out of bounds");
        const int slot = ((m_top - 1 - index) % capacity() + capacity()) % capacity();
        return m_items[static_cast<std::size_t>(slot)];
    }

    void Clear() { m_count = 0; }

    // Newest first.
    std::vector<T> Items() const {
        std::vector<T> items;
        items.reserve(static_cast<std::size_t>(m_count));
        for (int i = 0; i < m_count; ++i) items.push_back(GetItem(i));
        return items;
    }

private:
    std::vector<T> m_items;
    int m_top = 0;    // the slot the next push writes
    int m_count = 0;  // 0..capacity
};

}  // namespace Corvane

#pragma once
// A generation-checked handle to a scene object. It reads as empty once the object is destroyed, so
// it is safe to keep across frames; raw pointers never outlive the call that got them.
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace Engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) { Reset(object); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const std::unique_ptr<U>& owner) {
        Reset(owner.get());
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        Reset(static_cast<T*>(other.get()));
    }

    Ref& operator=(T* object) {
        Reset(object);
        return *this;
    }
    Ref& operator=(std::nullptr_t) {
        Reset(nullptr);
        return *this;
    }

    T* get() const {
        Object* object = Detail::LookupObject(m_index, m_generation);
        return static_cast<T*>(static_cast<std::conditional_t<std::is_const_v<T>, const Object*, Object*>>(object));
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    // True when this handle was given an object, even if that object is gone since.
    bool wasSet() const { return m_index != 0; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    void Reset(T* object) {
        if (object) {
            const Object* base = object;
            m_index = base->slotIndex();
            m_generation = base->slotGeneration();
        } else {
            m_index = 0;
            m_generation = 0;
        }
    }

    std::uint32_t m_index = 0;
    std::uint32_t m_generation = 0;
};

}  // namespace Engine

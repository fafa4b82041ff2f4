#pragma once
// The `instance` slot of a singleton service. It holds a Ref, so a destroyed service reads as absent,
// and it registers with the RuntimeScope so a runtime shutdown empties it.
#include "engine/core/Ref.h"
#include "engine/platform/RuntimeScope.h"

namespace Engine {

template <class T>
class InstanceSlot {
public:
    InstanceSlot() {
        m_token = RuntimeScope::Register(
            "instance", [this] { m_ref = nullptr; }, [this] { return static_cast<bool>(m_ref); });
    }
    ~InstanceSlot() { RuntimeScope::Unregister(m_token); }
    InstanceSlot(const InstanceSlot&) = delete;
    InstanceSlot& operator=(const InstanceSlot&) = delete;

    InstanceSlot& operator=(T* object) {
        m_ref = object;
        return *this;
    }
    T* get() const { return m_ref.get(); }
    T* operator->() const { return m_ref.get(); }
    T& operator*() const { return *m_ref.get(); }
    explicit operator bool() const { return static_cast<bool>(m_ref); }
    friend bool operator==(const InstanceSlot& a, const T* b) { return a.get() == b; }
    friend bool operator==(const InstanceSlot& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    Ref<T> m_ref;
    RuntimeScope::Token m_token = 0;
};

}  // namespace Engine

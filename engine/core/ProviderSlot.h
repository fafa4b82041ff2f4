#pragma once
// The slot of an installed interface: a provider that a higher layer (or a host) fills at start-up and a
// lower one reads, such as the device's haptics or the player's language. Unlike an `instance` slot it
// holds a plain pointer, because an installed interface need not be a component; whoever installs it
// keeps it alive while it is installed, or names the object that owns it, and the slot reads as empty
// once that object is destroyed. It registers with the RuntimeScope, so a runtime shutdown empties it
// and the next runtime starts with nothing installed.
//
//     class LanguageProvider {
//     public:
//         static inline Engine::ProviderSlot<LanguageProvider> current{"LanguageProvider"};
//     };
//     LanguageProvider::current.Install(&settings);  ...  if (auto* p = LanguageProvider::current.get()) ...
#include <string>

#include "engine/core/Ref.h"
#include "engine/platform/RuntimeScope.h"

namespace Engine {

template <class T>
class ProviderSlot {
public:
    // `what` names the slot in the runtime scope's reports.
    explicit ProviderSlot(std::string what) {
        m_token = RuntimeScope::Register(std::move(what), [this] { Install(nullptr); });
    }
    ~ProviderSlot() { RuntimeScope::Unregister(m_token); }
    ProviderSlot(const ProviderSlot&) = delete;
    ProviderSlot& operator=(const ProviderSlot&) = delete;

    // nullptr uninstalls. With an `owner` (a component that is, or holds, the provider) the slot empties
    // itself when the owner is destroyed.
    void Install(T* provider, Object* owner = nullptr) {
        m_provider = provider;
        m_owner = owner;
        m_owned = owner != nullptr;
    }
    T* get() const { return m_owned && !m_owner ? nullptr : m_provider; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* m_provider = nullptr;
    Ref<Object> m_owner;
    bool m_owned = false;
    RuntimeScope::Token m_token = 0;
};

}  // namespace Engine

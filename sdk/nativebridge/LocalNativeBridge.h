#pragma once
// The native bridge of hosts without a native layer (desktop, headless, tests): it reads no platform
// class. Out of the box every field is absent, as on a host without that platform; tests script the
// fields they need. Scripted fields are forgotten when a runtime ends.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/platform/RuntimeScope.h"
#include "sdk/nativebridge/NativeBridge.h"

namespace Sdk {

class LocalNativeBridge final : public NativeBridge {
public:
    LocalNativeBridge();
    ~LocalNativeBridge() override;
    LocalNativeBridge(const LocalNativeBridge&) = delete;
    LocalNativeBridge& operator=(const LocalNativeBridge&) = delete;

    // The stand-in NativeBridge::Current() gives while no other bridge is installed.
    static LocalNativeBridge& Shared();

    std::optional<int> GetStaticIntField(std::string_view className, std::string_view fieldName) override;

    // Later reads of that field give `value`.
    void SetStaticIntField(std::string_view className, std::string_view fieldName, int value);
    // Later reads of that field give nothing again.
    void RemoveStaticIntField(std::string_view className, std::string_view fieldName);
    // Forgets every scripted field.
    void Reset();

private:
    std::map<std::pair<std::string, std::string>, int> m_intFields;
    Engine::RuntimeScope::Token m_token = 0;
};

}  // namespace Sdk

#pragma once
// The native bridge of hosts without a native layer (desktop, headless, tests): it reads no platform
// class. Out of the box every field is absent and the locale names no country, as on a host without that
// platform; tests script what they need. Scripted values are forgotten when a runtime ends.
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
    std::optional<std::string> LocaleCountry() override { return m_localeCountry; }

    // Later reads of that field give `value`.
    void SetStaticIntField(std::string_view className, std::string_view fieldName, int value);
    // Later reads of that field give nothing again.
    void RemoveStaticIntField(std::string_view className, std::string_view fieldName);
    // The locale's country from now on, trimmed and in upper case; an empty text means none.
    void SetLocaleCountry(std::string_view country);
    // Forgets every scripted field and the locale's country.
    void Reset();

private:
    std::map<std::pair<std::string, std::string>, int> m_intFields;
    std::optional<std::string> m_localeCountry;
    Engine::RuntimeScope::Token m_token = 0;
};

}  // namespace Sdk

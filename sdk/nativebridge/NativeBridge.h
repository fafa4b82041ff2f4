#pragma once
// The game's narrow door to the phone's native platform classes, for the few values the engine itself does
// not report (the operating system's API level, the country of the device's locale). A host with a native layer
// installs its own bridge; on every other host the local stand-in answers, and it knows nothing until a test scripts
// it.
//
// The SDK interfaces live in namespace Sdk: they belong neither to the engine nor to the game.
#include <optional>
#include <string>
#include <string_view>
#include "engine/core/ProviderSlot.h"

namespace Sdk {

class NativeBridge {
public:
    virtual ~NativeBridge() = default;

    // The static int field `fieldName` of the native class `className` (such as "SDK_INT" of
    // "android.os.Build$VERSION"); none when the platform has no such class or field or the read fails.
    virtual std::optional<int> GetStaticIntField(std::string_view className, std::string_view fieldName) = 0;
    // The country of the device's locale as its region code in upper case ("GB"); none when the locale
    // names no country (the answer of a bridge that cannot tell).
    virtual std::optional<std::string> LocaleCountry() { return std::nullopt; }

    // The bridge in use: the one a host installed, else the local stand-in (LocalNativeBridge::Shared()).
    static NativeBridge& Current();
    // Installs a host's bridge, which must outlive its use; nullptr goes back to the local stand-in. The
    // end of a runtime also goes back to it.
    static void Install(NativeBridge* bridge);

private:
    static inline Engine::ProviderSlot<NativeBridge> s_installed{"NativeBridge"};
};

}  // namespace Sdk

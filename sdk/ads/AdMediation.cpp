#include "sdk/ads/AdMediation.h"

#include "engine/platform/RuntimeScope.h"
#include "sdk/ads/LocalAdMediation.h"

namespace Sdk {

namespace {

// The installed SDK belongs to the runtime that installed it.
struct InstalledMediation {
    AdMediation* mediation = nullptr;
    InstalledMediation() {
        Engine::RuntimeScope::Register("AdMediation", [this] { mediation = nullptr; });
    }
};

InstalledMediation& Installed() {
    static InstalledMediation installed;
    return installed;
}

}  // namespace

AdMediation& AdMediation::Current() {
    AdMediation* mediation = Installed().mediation;
    return mediation ? *mediation : LocalAdMediation::Shared();
}

void AdMediation::Install(AdMediation* mediation) {
    Installed().mediation = mediation;
}

}  // namespace Sdk

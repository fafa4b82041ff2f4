#include "sdk/mobileanalytics/MobileAnalytics.h"

#include "engine/platform/RuntimeScope.h"
#include "sdk/mobileanalytics/LocalMobileAnalytics.h"

namespace Sdk {

namespace {

// The installed SDK belongs to the runtime that installed it.
struct InstalledAnalytics {
    MobileAnalytics* analytics = nullptr;
    InstalledAnalytics() {
        Engine::RuntimeScope::Register("MobileAnalytics", [this] { analytics = nullptr; });
    }
};

InstalledAnalytics& Installed() {
    static InstalledAnalytics installed;
    return installed;
}

}  // namespace

const char* ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::AVAILABLE:
            return "AVAILABLE";
        case DependencyStatus::UNAVAILABLE_DISABLED:
            return "UNAVAILABLE_DISABLED";
        case DependencyStatus::UNAVAILABLE_INVALID:
            return "UNAVAILABLE_INVALID";
        case DependencyStatus::UNAVAILABLE_MISSING:
            return "UNAVAILABLE_MISSING";
        case DependencyStatus::UNAVAILABLE_PERMISSION:
            return "UNAVAILABLE_PERMISSION";
        case DependencyStatus::UNAVAILABLE_UPDATE_REQUIRED:
            return "UNAVAILABLE_UPDATE_REQUIRED";
        case DependencyStatus::UNAVAILABLE_UPDATING:
            return "UNAVAILABLE_UPDATING";
        case DependencyStatus::UNAVAILABLE_OTHER:
            return "UNAVAILABLE_OTHER";
    }
    return "UNAVAILABLE_OTHER";
}

MobileAnalytics& MobileAnalytics::Current() {
    MobileAnalytics* analytics = Installed().analytics;
    return analytics ? *analytics : LocalMobileAnalytics::Shared();
}

void MobileAnalytics::Install(MobileAnalytics* analytics) {
    Installed().analytics = analytics;
}

}  // namespace Sdk

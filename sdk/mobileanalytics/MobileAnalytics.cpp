#include "sdk/mobileanalytics/MobileAnalytics.h"

#include "sdk/mobileanalytics/LocalMobileAnalytics.h"

namespace Sdk {

// The result points to a string literal, so it stays valid and must not be freed.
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
    // Reached only by a value outside the enumerators, such as 42 cast to the type. Having no
    // default case in the switch lets compilers warn when a new status is left out.
    return "UNAVAILABLE_OTHER";
}

MobileAnalytics& MobileAnalytics::Current() {
    MobileAnalytics* analytics = s_installed.get();
    return analytics ? *analytics : LocalMobileAnalytics::Shared();
}

void MobileAnalytics::Install(MobileAnalytics* analytics) {
    s_installed.Install(analytics);
}

}  // namespace Sdk

#include "sdk/notifications/NotificationCenter.h"

#include "engine/platform/RuntimeScope.h"
#include "sdk/notifications/LocalNotificationCenter.h"

namespace Sdk {

namespace {

// The installed service belongs to the runtime that installed it.
struct InstalledCenter {
    NotificationCenter* center = nullptr;
    InstalledCenter() {
        Engine::RuntimeScope::Register("NotificationCenter", [this] { center = nullptr; });
    }
};

InstalledCenter& Installed() {
    static InstalledCenter installed;
    return installed;
}

}  // namespace

NotificationCenter& NotificationCenter::Current() {
    NotificationCenter* center = Installed().center;
    return center ? *center : LocalNotificationCenter::Shared();
}

void NotificationCenter::Install(NotificationCenter* center) {
    Installed().center = center;
}

}  // namespace Sdk

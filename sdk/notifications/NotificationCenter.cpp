/*
 * Answers with the service a host installed while s_installed holds one, and otherwise with the
 * shared local notification center.
 */
#include "sdk/notifications/NotificationCenter.h"

#include "sdk/notifications/LocalNotificationCenter.h"

namespace Sdk {

NotificationCenter& NotificationCenter::Current() {
    NotificationCenter* center = s_installed.get();
    return center ? *center : LocalNotificationCenter::Shared();
}

void NotificationCenter::Install(NotificationCenter* center) {
    s_installed.Install(center);
}

}  // namespace Sdk

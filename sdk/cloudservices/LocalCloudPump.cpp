/*
 * Each Update forwards to the shared scheduler, which decides what is due.
 */
#include "sdk/cloudservices/LocalCloudPump.h"

#include "sdk/cloudservices/LocalCloudScheduler.h"

namespace Sdk {

void LocalCloudPump::Update() {
    LocalCloudScheduler::Shared().Deliver();
}

}  // namespace Sdk

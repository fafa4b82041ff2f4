#pragma once
// The support desk's store of the player's requests on the device.
#include <vector>

#include "sdk/supportdesk/SupportRequest.h"

namespace Sdk {

class SupportRequestStore {
public:
    virtual ~SupportRequestStore() = default;

    // Replaces what the device keeps.
    virtual void Save(const std::vector<SupportRequest>& requests) = 0;
    virtual std::vector<SupportRequest> Load() = 0;
};

}  // namespace Sdk

#pragma once
// The support desk's requests service: the player's requests, the agents' new comments on them, and
// filing a request. Every answer comes later, on the main thread.
#include <functional>

#include "sdk/supportdesk/SupportRequest.h"

namespace Sdk {

class SupportProvider {
public:
    virtual ~SupportProvider() = default;

    virtual void GetAllRequests(std::function<void(const SupportRequestsResponse&)> done) = 0;
    virtual void GetUpdatesForRequests(std::function<void(const SupportUpdatesResponse&)> done) = 0;
    virtual void CreateRequest(const CreateRequestWrapper& request,
                               std::function<void(const SupportCreateResponse&)> done) = 0;
};

}  // namespace Sdk

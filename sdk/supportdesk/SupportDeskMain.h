#pragma once
// The main component of the support desk's view object: its start, the provider, the request store and
// the signed-in user. A template names it "SupportDeskMain": the registered factory makes the local
// stand-in's unless a host registered its own under that name.
#include <string>

#include "engine/core/Component.h"
#include "sdk/supportdesk/SupportProvider.h"
#include "sdk/supportdesk/SupportRequestStore.h"

namespace Sdk {

class SupportDeskMain : public Engine::Component {
public:
    static constexpr const char* TYPE_NAME = "SupportDeskMain";

    virtual bool IsInitialized() const = 0;
    // Null while the SDK has no provider (not initialised, or none configured).
    virtual SupportProvider* provider() = 0;
    virtual SupportRequestStore* requestStore() = 0;
    virtual std::string userName() const = 0;
    virtual std::string userEmail() const = 0;
    virtual bool IsAnonymous() const = 0;
};

}  // namespace Sdk

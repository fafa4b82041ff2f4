#pragma once
// The platform's player accounts, of which the game uses only the anonymous sign-in.
#include <string>

#include "sdk/cloudservices/CloudTask.h"

namespace Sdk {

class CloudAuthentication {
public:
    virtual ~CloudAuthentication() = default;

    virtual bool isSignedIn() const = 0;
    // The platform's id of the signed-in player; empty while nobody is signed in.
    virtual const std::string& playerId() const = 0;
    // Signs in a player without credentials. Fails while the platform has not started. A sign-in while one
    // is under way gives that one's task.
    virtual CloudTaskPtr SignInAnonymouslyAsync() = 0;
};

}  // namespace Sdk

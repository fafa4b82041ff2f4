#pragma once
// What the platform starts with: the environment of its services and the game's own id for the player.
#include <string>

namespace Sdk {

struct CloudServicesOptions {
    std::string environmentName;  // empty: the platform's default environment
    std::string externalUserId;   // empty: none

    friend bool operator==(const CloudServicesOptions&, const CloudServicesOptions&) = default;
};

}  // namespace Sdk

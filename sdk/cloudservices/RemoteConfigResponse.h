#pragma once
// How one remote-configuration fetch ended, as the fetch-completed notification reports it.
#include <string>

namespace Sdk {

struct RemoteConfigResponse {
    enum class Status { SUCCESS = 0, FAILED = 1 };
    // Where the service's current configuration came from after the fetch.
    enum class Origin { DEFAULT = 0, CACHED = 1, REMOTE = 2 };

    Status status = Status::FAILED;
    Origin origin = Origin::DEFAULT;
    std::string error;  // empty on success
};

}  // namespace Sdk

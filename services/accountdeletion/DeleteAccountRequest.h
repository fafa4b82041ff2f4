#pragma once
// The body of the account server's deletion request: the session token and who is to be deleted, four
// text members in this order, unset ones as "".
#include <string>

namespace Corvane {

struct DeleteAccountRequest {
    std::string token;
    std::string hashed_id;   // the player id as shown, "xxxx-xxxx-xxxx"
    std::string af_id;       // the install-attribution SDK's id of this device
    std::string package_id;  // the application identifier

    // Compact UTF-8 JSON, members in declaration order.
    std::string ToJson() const;
};

}  // namespace Corvane

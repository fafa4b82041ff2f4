#pragma once
// What the account server answers to a deletion. The game judges the deletion by the status code alone
// and never reads this reply; the record only names what the server sends.
#include <string>

namespace Corvane {

struct DeleteAccountResponse {
    std::string permission;
};

}  // namespace Corvane

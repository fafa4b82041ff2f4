#pragma once
// The "data" object of the account server's token reply. Only the token is used; the rest is read so that
// the record says what the server sends.
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/Json.h"

namespace Corvane {

struct GetTokenResponse {
    std::string token;
    std::string friendlyid;
    std::int64_t group_id = 0;
    std::string ts;
    std::string expires;
    Json settings = Json::object();
    std::string country_code;
    bool obsolete_version = false;

    // Reads the members present with the expected kind; a member missing or of another kind keeps its
    // default. None when `data` is not an object.
    static std::optional<GetTokenResponse> FromJson(const Json& data);
};

}  // namespace Corvane

/*
 * Builds the token record from loosely typed JSON, testing each member's kind before converting
 * it, so that one bad member costs only its own value and not the whole reply.
 */
#include "services/accountdeletion/GetTokenResponse.h"

#include <string>

namespace Corvane {
namespace {

// Leaves `out` untouched for a missing key, a null or a number.
void ReadText(const Json& data, const char* key, std::string& out) {
    const auto it = data.find(key);
    if (it != data.end() && it->is_string()) out = it->get<std::string>();
}

}  // namespace

std::optional<GetTokenResponse> GetTokenResponse::FromJson(const Json& data) {
    if (!data.is_object()) return std::nullopt;
    GetTokenResponse response;
    ReadText(data, "token", response.token);
    ReadText(data, "friendlyid", response.friendlyid);
    // Tested as an integer first: 5.0 or "5" leaves 0, where a bare get would convert or throw.
    if (const auto it = data.find("group_id"); it != data.end() && it->is_number_integer()) {
        response.group_id = it->get<std::int64_t>();
    }
    ReadText(data, "ts", response.ts);
    ReadText(data, "expires", response.expires);
    if (const auto it = data.find("settings"); it != data.end() && it->is_object()) response.settings = *it;
    ReadText(data, "country_code", response.country_code);
    if (const auto it = data.find("obsolete_version"); it != data.end() && it->is_boolean()) {
        response.obsolete_version = it->get<bool>();
    }
    return response;
}

}  // namespace Corvane

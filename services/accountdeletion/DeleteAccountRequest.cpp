/*
 * Writes the request as one unindented line; malformed UTF-8 in a member is replaced, where strict
 * dumping would throw.
 */
#include "services/accountdeletion/DeleteAccountRequest.h"

#include "foundation/Json.h"

namespace Corvane {

std::string DeleteAccountRequest::ToJson() const {
    Json body = Json::object();
    body["token"] = token;
    body["hashed_id"] = hashed_id;
    body["af_id"] = af_id;
    body["package_id"] = package_id;
    return body.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Corvane

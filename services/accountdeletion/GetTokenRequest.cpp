#include "services/accountdeletion/GetTokenRequest.h"

#include "foundation/Json.h"

namespace Corvane {

std::string GetTokenRequest::ToJson() const {
    Json body = Json::object();
    body["advertisement_id"] = advertisement_id;
    body["appsflyer_id"] = appsflyer_id;
    body["bigquery_id"] = bigquery_id;
    body["ios_cloud_id"] = ios_cloud_id;
    body["os_type"] = os_type;
    body["os_version"] = os_version;
    body["cocos_engine"] = cocos_engine;
    body["game_build"] = game_build;
    body["user_locale"] = user_locale;
    body["git_specifier"] = git_specifier;
    body["stratup"] = stratup;
    body["secret"] = secret;
    // A stray byte in a device text must not throw: it goes out as U+FFFD.
    return body.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Corvane

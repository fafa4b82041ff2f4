#pragma once
// The body of the account server's token request: twelve text members, always all of them and in this
// order. A member nobody fills goes out as "" (never null, never left out): the server reads the record by
// position as much as by name.
#include <string>

namespace Corvane {

struct GetTokenRequest {
    std::string advertisement_id;
    std::string appsflyer_id;
    std::string bigquery_id;
    std::string ios_cloud_id;
    std::string os_type;
    std::string os_version;
    std::string cocos_engine;
    std::string game_build;
    std::string user_locale;
    std::string git_specifier;
    std::string stratup;
    std::string secret;

    // Compact UTF-8 JSON, members in declaration order.
    std::string ToJson() const;
};

}  // namespace Corvane

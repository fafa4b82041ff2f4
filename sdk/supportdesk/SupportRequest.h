#pragma once
// The records of the support desk: a player's request, a request to create, and the provider's answers.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/DateTime.h"

namespace Sdk {

struct SupportCustomField {
    std::int64_t id = 0;
    std::string value;
    friend bool operator==(const SupportCustomField&, const SupportCustomField&) = default;
};

struct SupportRequester {
    std::string name;
    std::string email;
    friend bool operator==(const SupportRequester&, const SupportRequester&) = default;
};

struct SupportRequest {
    std::string id;
    std::string subject;
    std::string description;  // the first comment
    std::string status;       // "new", "open", "solved"
    std::optional<SupportRequester> requester;
    std::vector<std::string> tags;
    std::vector<SupportCustomField> customFields;
    int commentCount = 1;
    Engine::DateTime createdAt;  // UTC
    friend bool operator==(const SupportRequest&, const SupportRequest&) = default;
};

// A request as the game files it.
struct CreateRequestWrapper {
    std::string subject;
    std::string commentBody;
    std::optional<SupportRequester> requester;  // set only for an anonymous player
    std::vector<std::string> tags;
    std::vector<SupportCustomField> customFields;
    std::vector<std::string> attachments;  // upload tokens
};

struct SupportRequestsResponse {
    bool isError = false;
    std::string error;
    std::optional<std::vector<SupportRequest>> requests;
};

struct SupportUpdatesResponse {
    bool isError = false;
    std::string error;
    std::optional<int> newCommentsCount;  // over all the player's requests
};

struct SupportCreateResponse {
    bool isError = false;
    std::string error;
    std::optional<SupportRequest> request;
};

}  // namespace Sdk

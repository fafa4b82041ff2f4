/*
 * Plays the support desk from scripted answers and keeps two request lists, the service's and the
 * device's, in one JSON state file. Provider calls hand their work to LocalDelivery, and the
 * response is built when the answer arrives, from the state at that moment. The lists are read on
 * first need and written back together, so LoadState has to run before either list is changed or
 * saved. Reset returns scripts, records and lists to their defaults and leaves the file alone.
 */
#include "sdk/supportdesk/LocalSupportDesk.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/time/DeviceClock.h"
#include "sdk/local/LocalDelivery.h"
#include "sdk/local/LocalStateFile.h"

namespace Sdk {

using Json = nlohmann::ordered_json;

namespace {

// The error text of a failed answer whose script gives no reason.
const char* const UNREACHABLE = "the support desk could not be reached";

// Writes the creation time as raw ticks, which RequestFrom turns back into the same UTC time. The
// requester's key is left out when there is none, so it also reads back as none.
Json ToJson(const SupportRequest& request) {
    Json fields = Json::array();
    for (const SupportCustomField& field : request.customFields)
        fields.push_back({{"id", field.id}, {"value", field.value}});
    Json json = {{"id", request.id},
                 {"subject", request.subject},
                 {"description", request.description},
                 {"status", request.status},
                 {"tags", request.tags},
                 {"customFields", std::move(fields)},
                 {"commentCount", request.commentCount},
                 {"createdAt", request.createdAt.Ticks()}};
    if (request.requester) json["requester"] = {{"name", request.requester->name}, {"email", request.requester->email}};
    return json;
}

// Only the id is required, and it must not be empty; absent members take the defaults given here.
// A member of the wrong type makes the JSON library throw, which drops the whole record, as does
// one custom field without its id or value.
std::optional<SupportRequest> RequestFrom(const Json& json) {
    try {
        if (!json.is_object()) return std::nullopt;
        SupportRequest request;
        request.id = json.at("id").get<std::string>();
        request.subject = json.value("subject", "");
        request.description = json.value("description", "");
        request.status = json.value("status", "new");
        request.tags = json.value("tags", std::vector<std::string>{});
        if (auto fields = json.find("customFields"); fields != json.end() && fields->is_array())
            for (const Json& field : *fields)
                request.customFields.push_back(
                    {field.at("id").get<std::int64_t>(), field.at("value").get<std::string>()});
        request.commentCount = json.value("commentCount", 1);
        // Ticks outside DateTime's range are ignored and leave createdAt at its default, so a
        // damaged number costs the date but not the request.
        const std::int64_t ticks = json.value("createdAt", std::int64_t{0});
        if (ticks >= 0 && ticks <= Engine::DateTime::MaxTicks)
            request.createdAt = Engine::DateTime(ticks, Engine::DateTimeKind::UTC);
        if (auto requester = json.find("requester"); requester != json.end() && requester->is_object())
            request.requester = SupportRequester{requester->value("name", ""), requester->value("email", "")};
        if (request.id.empty()) return std::nullopt;
        return request;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;  // a malformed record is skipped
    }
}

// A missing member, or one that is not an array, gives an empty list, as with a state that has
// never been saved. Unreadable entries are left out and the others keep their order.
std::vector<SupportRequest> RequestsFrom(const Json& state, const char* member) {
    std::vector<SupportRequest> requests;
    auto list = state.find(member);
    if (list == state.end() || !list->is_array()) return requests;
    for (const Json& entry : *list)
        if (auto request = RequestFrom(entry)) requests.push_back(std::move(*request));
    return requests;
}

Json RequestsToJson(const std::vector<SupportRequest>& requests) {
    Json list = Json::array();
    for (const SupportRequest& request : requests) list.push_back(ToJson(request));
    return list;
}

}  // namespace

// The registered callback holds this object's address, which is why the destructor unregisters it
// and the class cannot be copied.
LocalSupportDesk::LocalSupportDesk() {
    Reset();
    m_token = Engine::RuntimeScope::Register("LocalSupportDesk", [this] { Reset(); });
}

LocalSupportDesk::~LocalSupportDesk() {
    Engine::RuntimeScope::Unregister(m_token);
}

LocalSupportDesk& LocalSupportDesk::Shared() {
    // Never destroyed: a runtime may end (and reset it) during the process's exit.
    static LocalSupportDesk* shared = new LocalSupportDesk();
    return *shared;
}

void LocalSupportDesk::SetUser(std::string name, std::string email, bool anonymous) {
    m_userName = std::move(name);
    m_userEmail = std::move(email);
    m_anonymous = anonymous;
}

// ---- provider

void LocalSupportDesk::GetAllRequests(std::function<void(const SupportRequestsResponse&)> done) {
    // Counted before the check of the callback, so a call without one, or one scripted never to
    // answer, still shows in the record.
    ++m_getAllCalls;
    if (!done) return;
    LocalDelivery::Answer(m_getAll, [this, done = std::move(done)](const LocalAnswer& answer) {
        SupportRequestsResponse response;
        if (answer.succeeds()) {
            // The list is read as the answer is delivered, so a request created between the call
            // and its answer is included.
            LoadState();
            response.requests = m_requests;
        } else {
            response.isError = true;
            response.error = answer.ReasonOr(UNREACHABLE);
        }
        done(response);
    });
}

void LocalSupportDesk::GetUpdatesForRequests(std::function<void(const SupportUpdatesResponse&)> done) {
    ++m_getUpdatesCalls;
    if (!done) return;
    LocalDelivery::Answer(m_getUpdates, [this, done = std::move(done)](const LocalAnswer& answer) {
        SupportUpdatesResponse response;
        if (answer.succeeds()) {
            // Taken at delivery: a count set after the call but before its answer is the one
            // reported.
            response.newCommentsCount = m_newComments;
        } else {
            response.isError = true;
            response.error = answer.ReasonOr(UNREACHABLE);
        }
        done(response);
    });
}

void LocalSupportDesk::CreateRequest(const CreateRequestWrapper& wrapper,
                                     std::function<void(const SupportCreateResponse&)> done) {
    // The wrapper is captured by value because the caller's object may be gone when the answer
    // comes. Unlike the two calls above, this one goes ahead without a callback, since creating
    // the request has an effect of its own.
    LocalDelivery::Answer(m_create, [this, wrapper, done = std::move(done)](const LocalAnswer& answer) {
        SupportCreateResponse response;
        if (answer.succeeds()) {
            LoadState();
            SupportRequest request;
            // Must follow LoadState, which works out m_nextId from the saved requests; otherwise
            // numbering would start again at 1 and repeat ids.
            request.id = std::to_string(m_nextId++);
            request.subject = wrapper.subject;
            request.description = wrapper.commentBody;
            request.status = "new";
            request.requester = wrapper.requester;
            request.tags = wrapper.tags;
            request.customFields = wrapper.customFields;
            request.createdAt = Engine::DeviceClock::Current().UtcNow();
            m_requests.push_back(request);
            // Saved before the callback runs, so a game that reacts to the response finds the
            // request already recorded.
            SaveState();
            response.request = std::move(request);
        } else {
            response.isError = true;
            response.error = answer.ReasonOr(UNREACHABLE);
        }
        if (done) done(response);
    });
}

// ---- request store

void LocalSupportDesk::Save(const std::vector<SupportRequest>& requests) {
    // Loading first matters even though m_stored is replaced at once: SaveState writes both lists,
    // and without the load an empty m_requests would overwrite the player's saved requests.
    LoadState();
    m_stored = requests;
    SaveState();
}

std::vector<SupportRequest> LocalSupportDesk::Load() {
    LoadState();
    return m_stored;
}

std::vector<SupportRequest> LocalSupportDesk::requests() {
    LoadState();
    return m_requests;
}

void LocalSupportDesk::LoadState() {
    // Reads the file once, after which the lists in memory count until Reset clears the flag.
    if (m_loaded) return;
    m_loaded = true;
    const Json state = LocalStateFile(STATE_FILE).Read();
    m_requests = RequestsFrom(state, "requests");
    m_stored = RequestsFrom(state, "stored");
    // The next id is one above the highest numeric id. With "2", "5" and "abc" it goes from 1 to 3
    // to 6, and "abc" makes stoi throw and is passed over.
    m_nextId = 1;
    for (const SupportRequest& request : m_requests) {
        try {
            m_nextId = std::max(m_nextId, std::stoi(request.id) + 1);
        } catch (const std::exception&) {
        }
    }
}

// Replaces the state with both lists in full, whichever of them changed.
void LocalSupportDesk::SaveState() const {
    Json state = Json::object();
    state["requests"] = RequestsToJson(m_requests);
    state["stored"] = RequestsToJson(m_stored);
    LocalStateFile(STATE_FILE).Write(state);
}

void LocalSupportDesk::Reset() {
    m_readiness = LocalAnswer::Succeed();
    m_hasProvider = true;
    m_userName.clear();
    m_userEmail.clear();
    m_anonymous = true;
    m_getAll = LocalAnswer::Succeed();
    m_getUpdates = LocalAnswer::Succeed();
    m_create = LocalAnswer::Succeed();
    m_newComments = 0;
    m_opened.clear();
    m_fieldWrites.clear();
    m_getAllCalls = 0;
    m_getUpdatesCalls = 0;
    // Clearing the flag along with the lists makes the next access read the file again, so saved
    // requests survive a reset. With the flag still set, the emptied lists would pass for the real
    // state and the next save would erase the file's content.
    m_loaded = false;
    m_nextId = 1;
    m_requests.clear();
    m_stored.clear();
}

}  // namespace Sdk

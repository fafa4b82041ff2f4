#pragma once
// The support desk of hosts without the SDK (desktop, headless, tests): the scripts and records shared by
// the stand-in's view components, the requests service and the device's request store. Out of the box a
// view object is ready on the next frame, the player is anonymous, every provider call succeeds on the next
// frame and no agent has answered. Tests script readiness (ready, late, never), the user, the new-comment
// count and each provider call (succeed, fail with a reason, late, never). The player's requests and the
// device's store stay in the data folder; scripts and records end with the runtime.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/RuntimeScope.h"
#include "sdk/local/LocalAnswer.h"
#include "sdk/supportdesk/SupportProvider.h"
#include "sdk/supportdesk/SupportRequestStore.h"

namespace Sdk {

class LocalSupportDesk final : public SupportProvider, public SupportRequestStore {
public:
    static constexpr const char* STATE_FILE = "LocalSupportDesk.json";

    enum class View { SUPPORT = 0, CREATE_REQUEST = 1, HELP_CENTER = 2 };
    struct Opened {
        View view;
        std::string text;
    };

    LocalSupportDesk();
    ~LocalSupportDesk() override;
    LocalSupportDesk(const LocalSupportDesk&) = delete;
    LocalSupportDesk& operator=(const LocalSupportDesk&) = delete;

    static LocalSupportDesk& Shared();

    // ---- provider
    void GetAllRequests(std::function<void(const SupportRequestsResponse&)> done) override;
    void GetUpdatesForRequests(std::function<void(const SupportUpdatesResponse&)> done) override;
    void CreateRequest(const CreateRequestWrapper& request,
                       std::function<void(const SupportCreateResponse&)> done) override;

    // ---- request store
    void Save(const std::vector<SupportRequest>& requests) override;
    std::vector<SupportRequest> Load() override;

    // ---- scripting
    // When a new view object becomes ready (a failure or never: it never does).
    void ScriptReadiness(LocalAnswer answer) { m_readiness = std::move(answer); }
    void SetHasProvider(bool hasProvider) { m_hasProvider = hasProvider; }
    void SetUser(std::string name, std::string email, bool anonymous);
    void ScriptGetAllRequests(LocalAnswer answer) { m_getAll = std::move(answer); }
    void ScriptGetUpdates(LocalAnswer answer) { m_getUpdates = std::move(answer); }
    void ScriptCreateRequest(LocalAnswer answer) { m_create = std::move(answer); }
    // What the next update answers report.
    void SetNewCommentsCount(int count) { m_newComments = count; }

    // ---- what the components and a test read
    const LocalAnswer& readiness() const { return m_readiness; }
    bool hasProvider() const { return m_hasProvider; }
    const std::string& userName() const { return m_userName; }
    const std::string& userEmail() const { return m_userEmail; }
    bool anonymous() const { return m_anonymous; }
    // The player's requests as the service keeps them, oldest first.
    std::vector<SupportRequest> requests();
    const std::vector<Opened>& opened() const { return m_opened; }
    // The fields of each SetInvisibleCustomFields, in order.
    const std::vector<std::map<std::int64_t, std::string>>& customFieldWrites() const { return m_fieldWrites; }
    int getAllRequests() const { return m_getAllCalls; }
    int getUpdatesRequests() const { return m_getUpdatesCalls; }
    void RecordOpened(View view, const std::string& text) { m_opened.push_back({view, text}); }
    void RecordCustomFields(const std::map<std::int64_t, std::string>& fields) { m_fieldWrites.push_back(fields); }
    void Reset();

private:
    void LoadState();
    void SaveState() const;

    LocalAnswer m_readiness;
    bool m_hasProvider = true;
    std::string m_userName;
    std::string m_userEmail;
    bool m_anonymous = true;
    LocalAnswer m_getAll;
    LocalAnswer m_getUpdates;
    LocalAnswer m_create;
    int m_newComments = 0;
    std::vector<Opened> m_opened;
    std::vector<std::map<std::int64_t, std::string>> m_fieldWrites;
    int m_getAllCalls = 0;
    int m_getUpdatesCalls = 0;

    bool m_loaded = false;
    int m_nextId = 1;
    std::vector<SupportRequest> m_requests;  // the service's side
    std::vector<SupportRequest> m_stored;    // the device's store
    Engine::RuntimeScope::Token m_token = 0;
};

}  // namespace Sdk

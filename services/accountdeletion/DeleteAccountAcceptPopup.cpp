#include "services/accountdeletion/DeleteAccountAcceptPopup.h"

#include <memory>
#include <utility>

#include "engine/core/Node.h"
#include "engine/platform/Application.h"
#include "engine/platform/Base64.h"
#include "engine/platform/BuildSettings.h"
#include "engine/platform/Gzip.h"
#include "engine/platform/Http.h"
#include "foundation/AnalyticsManager.h"
#include "foundation/Json.h"
#include "foundation/Utils.h"
#include "profile/Profile.h"
#include "sdk/attribution/InstallAttribution.h"
#include "sdk/cloudservices/CloudServices.h"
#include "services/cloudsave/CloudSaveManager.h"
#include "ui/navigation/BusyOverlay.h"
#include "ui/navigation/PopupManager.h"

namespace Corvane {

using Engine::Http;

namespace {

// Drops the request when the routine ends early (the popup hidden).
struct RequestGuard {
    Http::RequestId id = 0;
    ~RequestGuard() {
        if (id != 0) Http::Abort(id);
    }
};

bool IsVersionCharacter(char c) {
    return (c >= '0' && c <= '9') || c == '.' || c == '|';
}

void ShowPopup(const char* id) {
    if (PopupManager::instance) PopupManager::instance->Show(id);
}

void SetBusyOverlay(bool shown) {
    if (!BusyOverlay::instance) return;
    if (shown)
        BusyOverlay::instance->Show();
    else
        BusyOverlay::instance->Hide();
}

}  // namespace

// ---- the wire

std::string DeleteAccountAcceptPopup::URL() {
    const std::string host = Engine::BuildSettings::Get(HOST_SETTING);
    if (host.empty()) return {};
    std::string base = host.find("://") != std::string::npos ? host : "https://" + host;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + BASE_PATH;
}

std::string DeleteAccountAcceptPopup::APP_SECRET() {
    return Engine::BuildSettings::Get(APP_SECRET_SETTING);
}

std::string DeleteAccountAcceptPopup::GetOperatingSystemVersion() {
    return GetOperatingSystemVersion(Engine::Application::operatingSystem());
}

std::string DeleteAccountAcceptPopup::GetOperatingSystemVersion(std::string_view description) {
    std::size_t start = 0;
    while (start < description.size() && !IsVersionCharacter(description[start])) ++start;
    std::size_t end = start;
    while (end < description.size() && IsVersionCharacter(description[end])) ++end;
    return std::string(description.substr(start, end - start));
}

std::optional<std::string> DeleteAccountAcceptPopup::DecompressString(std::string_view text) {
    if (text.empty()) return std::nullopt;
    // Base64 as it may come from a server: line breaks and spaces between the groups are not part of it.
    std::string packed;
    packed.reserve(text.size());
    for (const char c : text) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') packed.push_back(c);
    }
    Engine::Bytes compressed;
    if (!Engine::Base64::Decode(packed, compressed)) return std::nullopt;
    // A gzip stream and nothing else (the inflater would also take a bare zlib stream).
    if (compressed.size() < 2 || compressed[0] != 0x1f || compressed[1] != 0x8b) return std::nullopt;
    Engine::Bytes inflated;
    if (!Engine::Gzip::Inflate(compressed, inflated, MAX_TOKEN_REPLY_BYTES)) return std::nullopt;
    return std::string(Engine::AsText(inflated));
}

std::optional<GetTokenResponse> DeleteAccountAcceptPopup::ReadTokenReply(std::int32_t code,
                                                                         const std::optional<std::string>& text) {
    if (code != SUCCESS_RESPONSE_CLIENT || !text) return std::nullopt;
    const std::optional<std::string> json = DecompressString(*text);
    if (!json) return std::nullopt;
    const Json document = Json::parse(*json, nullptr, false);
    if (document.is_discarded() || !document.is_object()) return std::nullopt;
    const auto data = document.find("data");
    if (data == document.end()) return std::nullopt;
    std::optional<GetTokenResponse> response = GetTokenResponse::FromJson(*data);
    // Without a token there is nothing to delete with: asking the server anyway could only be refused.
    if (!response || response->token.empty()) return std::nullopt;
    return response;
}

GetTokenRequest DeleteAccountAcceptPopup::MakeTokenRequest() {
    GetTokenRequest request;
    request.advertisement_id = "test_id";
    request.os_type = GetOperatingSystem();
    request.os_version = GetOperatingSystemVersion();
    request.cocos_engine = "unity";
    request.game_build = Engine::Application::version();
    const std::string& country = AnalyticsManager::countryCode();
    request.user_locale = country.empty() ? "unknown" : country;
    request.secret = APP_SECRET();
    return request;
}

DeleteAccountRequest DeleteAccountAcceptPopup::MakeDeleteRequest(const std::string& token) {
    DeleteAccountRequest request;
    request.token = token;
    request.hashed_id = AnalyticsManager::userID();
    request.af_id = Sdk::InstallAttribution::Current().GetDeviceId();
    request.package_id = Engine::Application::identifier();
    return request;
}

// ---- the popup

void DeleteAccountAcceptPopup::OnInit() {
    Utils::BindComponent(m_deleteToggle, DELETE_TOGGLE, &node());
    Utils::BindComponent(m_confirmButton, CONFIRM_BUTTON, &node());
    Utils::BindComponent(m_confirmButtonDisabled, CONFIRM_BUTTON_DISABLED, &node());
}

void DeleteAccountAcceptPopup::OnShow(const Params& param) {
    (void)param;
    // The switch starts off at every opening, a failed attempt included.
    if (m_deleteToggle) {
        if (!m_toggleAttached) {
            m_toggleListener =
                m_deleteToggle->onValueChanged.AddListener([this](bool value) { OnDeleteToggleChanged(value); });
            m_toggleAttached = true;
        }
        m_deleteToggle->SetState(ToggleSwitch::State::OFF);
    }
    OnDeleteToggleChanged(false);
}

void DeleteAccountAcceptPopup::OnHide() {
    if (m_deleteToggle && m_toggleAttached) m_deleteToggle->onValueChanged.RemoveListener(m_toggleListener);
    m_toggleAttached = false;
    if (m_busy) {
        // Hidden from outside while the requests ran: they end with the popup, so the overlay must not
        // stay up. Nothing local has changed.
        m_busy = false;
        m_requests = 0;
        SetBusyOverlay(false);
    }
}

void DeleteAccountAcceptPopup::OnDeleteToggleChanged(bool value) {
    if (m_confirmButton) m_confirmButton->node().SetActive(value);
    if (m_confirmButtonDisabled) m_confirmButtonDisabled->node().SetActive(!value);
}

void DeleteAccountAcceptPopup::OnBackKey() {
    // Taken while busy too (so nothing beneath sees it); the press is then ignored.
    PressOnBackKeyDown(CLOSE_BUTTON);
}

void DeleteAccountAcceptPopup::OnButtonClicked(const std::string& name) {
    // Once the delete button was pressed the flow must reach its end: nothing closes the popup meanwhile.
    if (m_busy) return;
    if (name == CONFIRM_BUTTON) {
        m_busy = true;
        SetBusyOverlay(true);
        m_requests = StartRoutine(GetTokenAndDeleteServerData([this](bool success) { OnRequestsFinished(success); }));
        return;
    }
    if (name == CONFIRM_BUTTON_DISABLED) return;
    Close(true);
}

// ---- the flow

Engine::Routine DeleteAccountAcceptPopup::SendRequest(std::string path, std::string body,
                                                      AsyncWebRequest::Callback callback, int timeoutSeconds) {
    const std::string base = URL();
    Http::Request request;
    request.method = Http::Method::POST;
    // No host configured: an empty address, which the client fails at once without any traffic.
    request.url = base.empty() ? std::string() : base + path;
    request.body = std::move(body);
    request.timeoutSeconds = static_cast<double>(timeoutSeconds);

    auto reply = std::make_shared<std::optional<Http::Response>>();
    std::weak_ptr<std::optional<Http::Response>> weak = reply;
    RequestGuard guard;
    guard.id = Http::Send(std::move(request), [weak](const Http::Response& response) {
        if (auto r = weak.lock()) *r = response;
    });
    // Named, not a temporary inside the co_await: GCC 12 destroys such a temporary twice.
    Engine::WaitUntil replied{[reply] { return reply->has_value(); }};
    co_await replied;
    guard.id = 0;

    const Http::Response& response = **reply;
    const auto code = static_cast<std::int32_t>(response.responseCode);
    std::optional<std::string> text;
    if (code != 0) text = response.body;
    if (callback) callback(code, text, {});
}

Engine::Routine DeleteAccountAcceptPopup::GetTokenAndDeleteServerData(std::function<void(bool)> callback) {
    std::optional<GetTokenResponse> tokenReply;
    AsyncWebRequest::Callback onToken = [&tokenReply](std::int32_t code, const std::optional<std::string>& text,
                                                      const std::any&) { tokenReply = ReadTokenReply(code, text); };
    Engine::Routine tokenRequest = SendRequest(GET_TOKEN_PATH, MakeTokenRequest().ToJson(), onToken, REQUEST_TIMEOUT);
    co_await std::move(tokenRequest);
    if (!tokenReply) {
        callback(false);
        co_return;
    }

    bool deleted = false;
    AsyncWebRequest::Callback onDeleted = [&deleted](std::int32_t code, const std::optional<std::string>&,
                                                     const std::any&) {
        // The reply's body is not read: the status alone says whether the server took the deletion.
        deleted = code == SUCCESS_RESPONSE_CLIENT || code == ACCEPTED_RESPONSE_CLIENT;
    };
    Engine::Routine deleteRequest =
        SendRequest(DELETE_ACCOUNT_PATH, MakeDeleteRequest(tokenReply->token).ToJson(), onDeleted, REQUEST_TIMEOUT);
    co_await std::move(deleteRequest);
    callback(deleted);
}

void DeleteAccountAcceptPopup::OnRequestsFinished(bool success) {
    // No longer busy first: the close below hides the popup, which must not count as an interruption.
    m_busy = false;
    m_requests = 0;
    Close(true);
    if (success) {
        DeleteCloudAndLocalData();
        return;
    }
    SetBusyOverlay(false);
    ShowPopup(CONNECTION_POPUP_ID);
}

void DeleteAccountAcceptPopup::DeleteCloudAndLocalData() {
    CloudSaveManager* cloud = CloudSaveManager::instance.get();
    if (!cloud) {
        FinishDeletion();
        return;
    }
    // Either answer leads on: a backup that could not be wiped does not keep the account alive.
    m_cloudDeleted = CloudSaveManager::OnDataDeleted.Subscribe(this, [this] { FinishDeletion(); });
    m_cloudDeleteFailed = CloudSaveManager::OnDataDeletedFailed.Subscribe(this, [this] { FinishDeletion(); });
    cloud->Delete();
}

void DeleteAccountAcceptPopup::FinishDeletion() {
    m_cloudDeleted.Reset();
    m_cloudDeleteFailed.Reset();
    Sdk::CloudServices::Current().analytics().RequestDataDeletion();
    Profile::instance().Reset();
    Profile::instance().Save();
    SetBusyOverlay(false);
    ShowPopup(CONFIRMATION_POPUP_ID);
}

}  // namespace Corvane

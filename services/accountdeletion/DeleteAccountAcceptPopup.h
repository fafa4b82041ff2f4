#pragma once
// The second step of deleting the account ("deleteAccountAccept"): a safety switch that must be turned on
// before the delete button shows, and the requests to the account server.
//
// The delete button puts up the busy overlay and runs, one after the other, a token request ("user/
// gettoken", only 200 counts; the reply is Base64 of a gzip stream of JSON whose "data" holds the token)
// and the deletion request ("account/delete_account_pavek", 200 or 202 count), 4 s each. Any failure
// closes the popup, takes the overlay down and opens "deleteAccountConnection": nothing local changes.
// After a deletion the popup closes, the cloud backup is wiped (its failure does not stop the rest), the
// platform is asked to delete the player's analytics data, the profile is reset and saved, and
// "deleteAccountConfirmation" says the account is gone.
//
// While the requests run, the popup cannot be closed (close button, dimmer, Escape): closing it would end
// them and leave the overlay up with no way on. Should it be hidden all the same (every popup closed at
// once), the requests are dropped and the overlay comes down. The registry keeps it after it closes,
// because the deletion finishes on it.
//
// The account server is the build setting "accountServiceHost" (empty in shipped builds: then the token
// request fails at once and nothing leaves the device); the application secret is "accountAppSecret".
// The secret, the token and the bodies are never logged.
//
// Sections: constants · the wire · the popup · the flow
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiEvent.h"
#include "foundation/AsyncWebRequest.h"
#include "services/accountdeletion/DeleteAccountRequest.h"
#include "services/accountdeletion/GetTokenRequest.h"
#include "services/accountdeletion/GetTokenResponse.h"
#include "ui/navigation/Popup.h"
#include "ui/widgets/ToggleSwitch.h"

namespace Corvane {

class DeleteAccountAcceptPopup final : public Popup {
public:
    // ---- constants
    static constexpr const char* ID = "deleteAccountAccept";
    static constexpr const char* DELETE_TOGGLE = "DeleteAccountToggle";
    static constexpr const char* CONFIRM_BUTTON = "DeleteConfirmButton";
    static constexpr const char* CONFIRM_BUTTON_DISABLED = "DeleteDisabledButton";
    static constexpr const char* CLOSE_BUTTON = "CloseButton";
    static constexpr const char* CONNECTION_POPUP_ID = "deleteAccountConnection";
    static constexpr const char* CONFIRMATION_POPUP_ID = "deleteAccountConfirmation";

    static constexpr const char* HOST_SETTING = "accountServiceHost";
    static constexpr const char* APP_SECRET_SETTING = "accountAppSecret";
    static constexpr const char* BASE_PATH = "/1.0.0/5817/";
    static constexpr const char* GET_TOKEN_PATH = "user/gettoken";
    static constexpr const char* DELETE_ACCOUNT_PATH = "account/delete_account_pavek";
    static constexpr std::int32_t SUCCESS_RESPONSE_CLIENT = 200;
    static constexpr std::int32_t ACCEPTED_RESPONSE_CLIENT = 202;
    static constexpr int REQUEST_TIMEOUT = 4;
    // What a token reply may grow to once gunzipped.
    static constexpr std::size_t MAX_TOKEN_REPLY_BYTES = 1024 * 1024;

    // ---- the wire
    // "https://<host>/1.0.0/5817/" (a host that names its scheme is taken as it is); "" while the host
    // setting is empty.
    static std::string URL();
    // The application secret of the build (a setting, never logged).
    static std::string APP_SECRET();
    static std::string GetOperatingSystem() { return "ANDROID"; }
    // The first run of digits, dots and "|" in the device's operating-system description; "" without one.
    static std::string GetOperatingSystemVersion();
    static std::string GetOperatingSystemVersion(std::string_view description);
    // Base64, then a whole gzip stream inflated to at most MAX_TOKEN_REPLY_BYTES, as UTF-8 text. None for
    // an empty text and for every fault on the way.
    static std::optional<std::string> DecompressString(std::string_view text);
    // The token reply as the flow judges it: none unless the code is 200 and the text decodes to JSON
    // whose "data" object holds a token.
    static std::optional<GetTokenResponse> ReadTokenReply(std::int32_t code, const std::optional<std::string>& text);
    static GetTokenRequest MakeTokenRequest();
    static DeleteAccountRequest MakeDeleteRequest(const std::string& token);

    // ---- the popup
    void OnInit() override;
    void OnShow(const Params& param) override;
    void OnHide() override;
    // Escape down acts as "CloseButton" (which is ignored while the requests run).
    void OnBackKey() override;
    void OnButtonClicked(const std::string& name) override;
    void OnDeleteToggleChanged(bool value);

    // From the delete button until the server's answer has been judged.
    bool busy() const { return m_busy; }
    ToggleSwitch* deleteToggle() const { return m_deleteToggle.get(); }

private:
    // ---- the flow
    // Posts `body` to URL() + `path` and, once it has ended in any way, calls `callback` with the status
    // (0 without a reply) and the reply text (none without a reply).
    Engine::Routine SendRequest(std::string path, std::string body, AsyncWebRequest::Callback callback,
                                int timeoutSeconds);
    Engine::Routine GetTokenAndDeleteServerData(std::function<void(bool)> callback);
    void OnRequestsFinished(bool success);
    void DeleteCloudAndLocalData();
    void FinishDeletion();

    Engine::Ref<ToggleSwitch> m_deleteToggle;
    Engine::Ref<Engine::Button> m_confirmButton;
    Engine::Ref<Engine::Button> m_confirmButtonDisabled;
    Engine::UiEvent<bool>::ListenerId m_toggleListener = 0;
    bool m_toggleAttached = false;
    bool m_busy = false;
    Engine::RoutineHandle m_requests = 0;
    Engine::Subscription m_cloudDeleted;
    Engine::Subscription m_cloudDeleteFailed;
};

}  // namespace Corvane

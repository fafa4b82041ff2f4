#pragma once
// The support desk: the desk SDK's own views (the player's conversations, a new request, the help centre),
// opened on demand with facts about the player written into the desk's invisible custom fields, so agents
// see them on every request; a request of its own when the player joins the VIP programme; and a check every
// five minutes for agents' answers, once the player has been to support within the last month. Nothing in
// the game calls the open operations: controls of the scene are bound to them. The banner hides while a
// view shows.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "foundation/ManagerBase.h"
#include "sdk/supportdesk/SupportDeskMain.h"
#include "sdk/supportdesk/SupportDeskUI.h"
#include "sdk/supportdesk/SupportRequest.h"

namespace Engine {
class Node;
}

namespace Corvane {

class SupportDeskManager final : public ManagerBase {
public:
    // The desk's custom fields, by role. The first eleven are written before every view opens, in this
    // order; the last four are known to the desk account but not filled by the game.
    enum class CustomField : int {
        CUSTOMER_ID,
        CURRENT_COINS_AMOUNT,
        CURRENT_LEVEL,
        GAME_VERSION,
        CONNECTION_TYPE,
        GAME_NAME,
        OS,
        LAST_PURCHASE_DATE,
        LAST_PURCHASE_PRODUCT_ID,
        SOURCE_SEGMENT,
        PLAYER_CATEGORY,
        NUMBER_OF_ATTEMPTS,
        NICKNAME,
        VIP_USER,
        CLOUD_SAVE,
    };
    static constexpr int CUSTOM_FIELD_COUNT = 15;
    static constexpr int WRITTEN_CUSTOM_FIELDS = 11;
    // The names under which the scene gives each field's numeric id ("customFieldIds": {"CUSTOMER_ID": ...}).
    static constexpr std::array<std::string_view, CUSTOM_FIELD_COUNT> CUSTOM_FIELD_NAMES = {
        "CUSTOMER_ID",
        "CURRENT_COINS_AMOUNT",
        "CURRENT_LEVEL",
        "GAME_VERSION",
        "CONNECTION_TYPE",
        "GAME_NAME",
        "OS",
        "LAST_PURCHASE_DATE",
        "LAST_PURCHASE_PRODUCT_ID",
        "SOURCE_SEGMENT",
        "PLAYER_CATEGORY",
        "NUMBER_OF_ATTEMPTS",
        "NICKNAME",
        "VIP_USER",
        "CLOUD_SAVE",
    };

    static inline const Engine::TimeSpan UPDATE_CHECK_INTERVAL = Engine::TimeSpan::FromMinutes(5);
    // Update checks start with the game only for a player who opened support within this time.
    static inline const Engine::TimeSpan UPDATE_CHECK_TRHESHOLD = Engine::TimeSpan::FromDays(30);

    static constexpr const char* CONNECTION_MOBILE = "lte/3g/4g_corvane";
    static constexpr const char* CONNECTION_LOCAL_AREA = "wifi_corvane";
    static constexpr const char* GAME_NAME_TEXT = "Tessavale";
    static constexpr const char* VIP_MESSAGE = "Player has joined the VIP program!";
    // The purchase date as agents read it.
    static constexpr const char* PURCHASE_DATE_FORMAT = "MM/dd/yyyy HH:mm:ss";

    // The written fields, in writing order: (field id, text).
    using CustomFieldTable = std::vector<std::pair<std::int64_t, std::string>>;

    // The first that woke; a later one leaves it alone.
    static inline Engine::InstanceSlot<SupportDeskManager> instance;
    // Raised when the count of agents' new comments changes.
    static inline Engine::Event<> OnSupportRequestUpdated;

    void Init() override;
    // Reads "supportDeskTemplate" (the desk's view object) and "customFieldIds".
    void LoadFields(const Engine::Fields& fields) override;

    // Each starts its routine and returns at once; a view opens once the desk is ready.
    void OpenSupportUI();
    void OpenCreateRequestUI();
    void OpenHelpCenterUI();
    void CreateVIPRequest();

    // Writes the player's facts into the desk's invisible fields and returns them; nothing while no view
    // object exists.
    std::optional<CustomFieldTable> SetInvisibleCustomFields();
    static std::string GetConnectionType();
    // "Android <version>" for a description naming a known API level, else the description as it is.
    static std::string GetOperatingSystemString();
    static std::string GetOperatingSystemString(std::string_view description);
    // A request whose subject and first comment are `message`; the name and e-mail go along only for an
    // anonymous desk user.
    Sdk::CreateRequestWrapper CreateRequestWrapperObject(const std::string& userName, const std::string& email,
                                                         const std::string& message,
                                                         std::vector<Sdk::SupportCustomField> customFields) const;

    bool showing = false;
    int unreadSupportRequestUpdates = 0;

    std::int64_t customFieldId(CustomField field) const { return m_customFieldIds[static_cast<int>(field)]; }
    Engine::Node* supportDeskInstance() const { return m_supportDeskInstance.get(); }
    Sdk::SupportDeskMain* supportDeskMain() const { return m_supportDeskMain.get(); }
    Sdk::SupportDeskUI* supportDeskUI() const { return m_supportDeskUI.get(); }
    // Device local time; the maximum date while no checks are due.
    const Engine::DateTime& nextUpdateCheck() const { return m_nextUpdateCheck; }

protected:
    void Awake() override;
    void Update() override;

private:
    enum class View { SUPPORT, CREATE_REQUEST, HELP_CENTER };

    // Makes the view object under the topmost ancestor of this manager, once.
    void Create();
    Engine::Routine OpenView(View view);
    Engine::Routine FileVIPRequest();
    Engine::Routine CheckForUpdates();
    void OnRequestsAnswered(const Sdk::SupportRequestsResponse& response);
    void OnUpdatesAnswered(const Sdk::SupportUpdatesResponse& response);
    void MarkSupportVisit(const Engine::DateTime& now);

    std::string m_supportDeskTemplate;
    std::array<std::int64_t, CUSTOM_FIELD_COUNT> m_customFieldIds{};
    Engine::Ref<Engine::Node> m_supportDeskInstance;
    Engine::Ref<Sdk::SupportDeskMain> m_supportDeskMain;
    Engine::Ref<Sdk::SupportDeskUI> m_supportDeskUI;
    Engine::DateTime m_nextUpdateCheck = Engine::DateTime::MaxValue;
};

}  // namespace Corvane

/*
 * Opens the desk's views, files the VIP request and polls for agents' answers. Each routine first
 * calls Create and then waits, frame by frame, until the desk reports that it is initialised.
 * Update notices when a view has closed and starts a check once local time passes
 * m_nextUpdateCheck, the schedule that Init, the opening of a view, the VIP request and the check
 * itself all move. A check runs in two steps, from GetAllRequests through OnRequestsAnswered to
 * GetUpdatesForRequests, and ends in OnUpdatesAnswered, which raises the event if the count
 * changed.
 */
#include "services/supportdesk/SupportDeskManager.h"

#include <cstdio>
#include <exception>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/TextCase.h"
#include "engine/time/DeviceClock.h"
#include "foundation/AnalyticsManager.h"
#include "foundation/Config.h"
#include "foundation/types/EnumMembers.h"
#include "profile/Profile.h"
#include "services/ads/AdvertisingManager.h"

namespace Corvane {

namespace {

// The marker is searched for in an upper-cased description, so it has to be written in upper case
// itself.
struct AndroidRelease {
    const char* marker;
    const char* version;
};

// API level 20 (the watch-only release) has no row: its description goes out as it is.
constexpr AndroidRelease ANDROID_RELEASES[] = {
    {"API-16", "4.1"},   {"API-17", "4.2"},  {"API-18", "4.3"},  {"API-19", "4.4"},  {"API-21", "5.0"},
    {"API-22", "5.1"},   {"API-23", "6.0"},  {"API-24", "7.0"},  {"API-25", "7.1"},  {"API-26", "8.0"},
    {"API-27", "8.1"},   {"API-28", "9.0"},  {"API-29", "10.0"}, {"API-30", "11.0"}, {"API-31", "12.0"},
    {"API-32", "12.0L"}, {"API-33", "13.0"}, {"API-34", "14.0"},
};

// Visits and due times are both taken from this local clock, so they can be compared with each
// other directly.
Engine::DateTime Now() {
    return Engine::DeviceClock::Current().LocalNow();
}

// The date on the device's wall clock, as PURCHASE_DATE_FORMAT.
std::string PurchaseDateText(const Engine::DateTime& date) {
    const Engine::DateTime local = Engine::DeviceClock::Current().ToLocalTime(date);
    char text[32];
    // Month comes before day and the parts are zero-padded. A four-digit year gives 19 characters,
    // which fits the buffer, and snprintf cuts longer text instead of overrunning it.
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", local.Month(), local.Day(), local.Year(),
                  local.Hour(), local.Minute(), local.Second());
    return text;
}

}  // namespace

void SupportDeskManager::Awake() {
    if (!instance) instance = this;
}

void SupportDeskManager::LoadFields(const Engine::Fields& fields) {
    ManagerBase::LoadFields(fields);
    fields.Read("supportDeskTemplate", m_supportDeskTemplate);
    const Engine::Fields::Json* ids = fields.Find("customFieldIds");
    if (!ids) return;
    if (!ids->is_object()) {
        fields.Warn("customFieldIds", "is not an object of field ids");
        return;
    }
    // Each field stands alone: a missing or non-integer id leaves that entry as it was, 0 by
    // default, and the remaining fields are still read.
    for (int i = 0; i < CUSTOM_FIELD_COUNT; ++i) {
        const auto found = ids->find(std::string(CUSTOM_FIELD_NAMES[i]));
        if (found == ids->end()) continue;
        if (!found->is_number_integer()) {
            fields.Warn("customFieldIds", std::string(CUSTOM_FIELD_NAMES[i]) + " is not a whole number");
            continue;
        }
        m_customFieldIds[i] = found->get<std::int64_t>();
    }
    // Just the written fields are compared, since the others are not sent. Ids left at 0 clash
    // too, so a scene that omits two written ids gets this warning as well.
    std::set<std::int64_t> written;
    for (int i = 0; i < WRITTEN_CUSTOM_FIELDS; ++i)
        if (!written.insert(m_customFieldIds[i]).second)
            fields.Warn("customFieldIds",
                        std::string(CUSTOM_FIELD_NAMES[i]) + " shares its id with another field: one text is lost");
}

void SupportDeskManager::Init() {
    // Starting from 0 means that a first answer of no new comments raises no event.
    unreadSupportRequestUpdates = 0;
    // With the maximum date Update never finds a check due, so polling stays off until something
    // sets a real time.
    m_nextUpdateCheck = Engine::DateTime::MaxValue;
    const Engine::DateTime now = Now();
    // An unset visit is the minimum date: a player who never opened support does not qualify.
    if (now - Profile::instance().support().lastSupportUIDate() < UPDATE_CHECK_TRHESHOLD) {
        // The comparison is strict: a visit 29 days ago starts the checks, one exactly 30 days ago
        // does not. The first check is then due after half a second instead of a full interval.
        Create();
        m_nextUpdateCheck = now + Engine::TimeSpan::FromSeconds(0.5);
    }
    m_initialized = true;
}

// Callers may use this freely, because an existing desk is kept. On failure it only logs and
// leaves the pointers empty, so callers have to test m_supportDeskMain afterwards.
void SupportDeskManager::Create() {
    if (m_supportDeskInstance) return;
    if (m_supportDeskTemplate.empty()) {
        Engine::Log::Warning("[SupportDeskManager] no support-desk view template is set");
        return;
    }
    Engine::Node* made = Engine::Resources::Instantiate(m_supportDeskTemplate, node().root());
    if (!made) {
        Engine::Log::Warning("[SupportDeskManager] the support-desk view template '" + m_supportDeskTemplate +
                             "' could not be made");
        return;
    }
    m_supportDeskInstance = made;
    // Either lookup may find nothing, which is why the two pointers are checked separately
    // elsewhere.
    m_supportDeskUI = made->GetComponentInChildren<Sdk::SupportDeskUI>(true);
    m_supportDeskMain = made->GetComponentInChildren<Sdk::SupportDeskMain>(true);
}

void SupportDeskManager::OpenSupportUI() {
    StartRoutine(OpenView(View::SUPPORT));
}

void SupportDeskManager::OpenCreateRequestUI() {
    StartRoutine(OpenView(View::CREATE_REQUEST));
}

void SupportDeskManager::OpenHelpCenterUI() {
    StartRoutine(OpenView(View::HELP_CENTER));
}

void SupportDeskManager::CreateVIPRequest() {
    StartRoutine(FileVIPRequest());
}

Engine::Routine SupportDeskManager::OpenView(View view) {
    Create();
    // A desk that never becomes ready leaves the routine waiting; one whose view object is gone ends it.
    while (m_supportDeskMain && !m_supportDeskMain->IsInitialized()) co_await Engine::NextFrame{};
    // Tested after the wait, not before it. If two open calls arrive while the desk is loading,
    // both routines wait; the first sets showing and the second ends here.
    if (!m_supportDeskMain || !m_supportDeskUI || showing) co_return;
    showing = true;
    if (AdvertisingManager* ads = AdvertisingManager::instance.get()) ads->HideBanner();
    // The help centre counts neither as a support visit nor as a reason to check for answers, so
    // it leaves the saved date and the schedule alone.
    if (view != View::HELP_CENTER) {
        const Engine::DateTime now = Now();
        MarkSupportVisit(now);
        // The check starts in the frame the view is seen closed, then every five minutes.
        m_nextUpdateCheck = now;
    }
    // Filled in at each opening, so coins, level and connection are those of this moment.
    SetInvisibleCustomFields();
    switch (view) {
        case View::SUPPORT:
            m_supportDeskUI->OpenSupport("");
            break;
        case View::CREATE_REQUEST:
            m_supportDeskUI->OpenCreateRequest("");
            break;
        case View::HELP_CENTER:
            m_supportDeskUI->OpenHelpCenter();
            break;
    }
}

Engine::Routine SupportDeskManager::FileVIPRequest() {
    Create();
    while (m_supportDeskMain && !m_supportDeskMain->IsInitialized()) co_await Engine::NextFrame{};
    // Unlike OpenView, this needs no UI component and ignores showing, so a request can be filed
    // while a view is open.
    if (!m_supportDeskMain) co_return;
    std::vector<Sdk::SupportCustomField> customFields;
    // The table is moved into the request field by field, in writing order.
    if (std::optional<CustomFieldTable> table = SetInvisibleCustomFields())
        for (auto& [id, value] : *table) customFields.push_back({id, std::move(value)});
    Sdk::SupportDeskMain& main = *m_supportDeskMain;
    const Sdk::CreateRequestWrapper request =
        CreateRequestWrapperObject(main.userName(), main.userEmail(), VIP_MESSAGE, std::move(customFields));
    // The response handler is empty: whether the desk accepted the request is not reported back to
    // the game.
    if (Sdk::SupportProvider* provider = main.provider())
        provider->CreateRequest(request, [](const Sdk::SupportCreateResponse&) {});
    else
        Engine::Log::Warning("[SupportDeskManager] the support desk has no provider: the VIP request is not filed");
    const Engine::DateTime now = Now();
    // Filing counts as a support visit too, so a player who never opened a view still gets update
    // checks, now and after the next start.
    m_nextUpdateCheck = now;
    MarkSupportVisit(now);
}

// Saved at once, because Init reads this date at the next start to decide whether polling begins.
void SupportDeskManager::MarkSupportVisit(const Engine::DateTime& now) {
    Profile::instance().support().SetLastSupportUIDate(now);
    Profile::instance().Save();
}

std::optional<SupportDeskManager::CustomFieldTable> SupportDeskManager::SetInvisibleCustomFields() {
    if (!m_supportDeskMain) return std::nullopt;
    Profile& profile = Profile::instance();
    const std::vector<ProfilePurchases::Purchase>& history = profile.purchases().history();
    // The last entry of the history is taken as the latest purchase; an empty history sends empty
    // text for both the date and the product.
    const ProfilePurchases::Purchase* last = history.empty() ? nullptr : &history.back();
    // The position is the link: texts[i] goes out under m_customFieldIds[i], in the order of
    // CustomField. Moving a line here without moving the enumerator puts a text under the wrong
    // id.
    const std::string texts[WRITTEN_CUSTOM_FIELDS] = {
        Engine::TextCase::ToUpperInvariant(AnalyticsManager::userID()),
        std::to_string(profile.player().coins()),
        std::to_string(profile.player().level()),
        Engine::Application::version(),
        GetConnectionType(),
        GAME_NAME_TEXT,
        GetOperatingSystemString(),
        last ? PurchaseDateText(last->date()) : std::string(),
        last ? last->product() : std::string(),
        std::string(EnumName(profile.segmentation().sourceSegment())),
        Config::instance().GetValue("segmentation.playerCategory", ""),
    };
    CustomFieldTable table;
    // The map holds one text per id, so with a shared id the later field replaces the earlier one;
    // the table keeps both entries.
    std::map<std::int64_t, std::string> sent;
    for (int i = 0; i < WRITTEN_CUSTOM_FIELDS; ++i) {
        table.emplace_back(m_customFieldIds[i], texts[i]);
        sent[m_customFieldIds[i]] = texts[i];
    }
    // The UI may be missing while the desk itself exists; the table is still returned, and the VIP
    // request uses it.
    if (m_supportDeskUI) m_supportDeskUI->SetInvisibleCustomFields(sent);
    return table;
}

std::string SupportDeskManager::GetConnectionType() {
    switch (Engine::Application::internetReachability()) {
        case Engine::NetworkReachability::VIA_CARRIER:
            return CONNECTION_MOBILE;
        case Engine::NetworkReachability::VIA_LOCAL_AREA:
            return CONNECTION_LOCAL_AREA;
        case Engine::NetworkReachability::NOT_REACHABLE:
            break;
    }
    // With no connection the field is sent empty, without a label.
    return "";
}

std::string SupportDeskManager::GetOperatingSystemString() {
    return GetOperatingSystemString(Engine::Application::operatingSystem());
}

// The first marker found decides: "Android OS 11 / API-30" gives "Android 11.0". Text without a
// known marker, such as an iOS description, is returned unchanged, and so is the original if the
// conversion throws.
std::string SupportDeskManager::GetOperatingSystemString(std::string_view description) {
    try {
        const std::string upper = Engine::TextCase::ToUpperInvariant(description);
        for (const AndroidRelease& release : ANDROID_RELEASES)
            if (upper.find(release.marker) != std::string::npos) return std::string("Android ") + release.version;
    } catch (const std::exception& error) {
        Engine::Log::Warning(std::string("[SupportDeskManager] the system description could not be read: ") +
                             error.what());
    }
    return std::string(description);
}

Sdk::CreateRequestWrapper SupportDeskManager::CreateRequestWrapperObject(
    const std::string& userName, const std::string& email, const std::string& message,
    std::vector<Sdk::SupportCustomField> customFields) const {
    Sdk::CreateRequestWrapper request;
    request.subject = message;
    request.commentBody = message;
    if (m_supportDeskMain && m_supportDeskMain->IsAnonymous())
        request.requester = Sdk::SupportRequester{userName, email};
    request.customFields = std::move(customFields);
    return request;
}

void SupportDeskManager::Update() {
    if (showing) {
        // An open view returns early, so no check starts behind it. A missing UI component counts
        // as a closed view.
        if (!m_supportDeskMain || (m_supportDeskUI && m_supportDeskUI->supportCanvasActive())) return;
        // The player closed the view.
        if (Config::instance().GetValue<bool>("ads.banners.showOnMainScreen", false))
            if (AdvertisingManager* ads = AdvertisingManager::instance.get()) ads->ShowBanner();
        showing = false;
    }
    // The comparison is strict, so a due time set to the present falls due only once the clock has
    // moved on.
    if (Now() > m_nextUpdateCheck) StartRoutine(CheckForUpdates());
}

// The wait for the desk can last many frames while Update keeps running. If the due time were
// moved only after the wait, each of those frames would start another check.
Engine::Routine SupportDeskManager::CheckForUpdates() {
    // Moved on at once, so only one check starts.
    m_nextUpdateCheck = Now() + UPDATE_CHECK_INTERVAL;
    Create();
    while (m_supportDeskMain && !m_supportDeskMain->IsInitialized()) co_await Engine::NextFrame{};
    if (!m_supportDeskMain) co_return;
    Sdk::SupportProvider* provider = m_supportDeskMain->provider();
    if (!provider) co_return;
    try {
        // The answer may come after this manager is gone, so the handler goes through a Ref and
        // does nothing when that gives null.
        provider->GetAllRequests(
            [self = Engine::Ref<SupportDeskManager>(this)](const Sdk::SupportRequestsResponse& answer) {
                if (SupportDeskManager* manager = self.get()) manager->OnRequestsAnswered(answer);
            });
    } catch (const std::exception& error) {
        // This check ends; the next one comes five minutes later.
        Engine::Log::Warning(std::string("[SupportDeskManager] the support requests could not be asked for: ") +
                             error.what());
    }
}

void SupportDeskManager::OnRequestsAnswered(const Sdk::SupportRequestsResponse& response) {
    // Checked again, because the desk may have disappeared between the question and the answer.
    if (!m_supportDeskMain) return;
    // A failed or empty answer skips only the save; the updates are asked for either way.
    if (!response.isError && response.requests)
        if (Sdk::SupportRequestStore* store = m_supportDeskMain->requestStore()) store->Save(*response.requests);
    Sdk::SupportProvider* provider = m_supportDeskMain->provider();
    if (!provider) return;
    provider->GetUpdatesForRequests(
        [self = Engine::Ref<SupportDeskManager>(this)](const Sdk::SupportUpdatesResponse& answer) {
            if (SupportDeskManager* manager = self.get()) manager->OnUpdatesAnswered(answer);
        });
}

void SupportDeskManager::OnUpdatesAnswered(const Sdk::SupportUpdatesResponse& response) {
    // An error, a missing count or an unchanged count leaves everything as it is. Going from 2 to
    // 2 is silent, while 2 to 0 raises the event as 0 to 2 does.
    if (response.isError || !response.newCommentsCount || *response.newCommentsCount == unreadSupportRequestUpdates)
        return;
    // Stored before the event is raised, so listeners already read the new count.
    unreadSupportRequestUpdates = *response.newCommentsCount;
    OnSupportRequestUpdated.Raise();
}

}  // namespace Corvane

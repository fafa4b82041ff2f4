/*
 * Keeps channels, scheduled notifications and shown ones in memory and mirrors them to one JSON
 * state file. The first call that needs the state runs Load; a change is followed by Save, which
 * rewrites the whole file, so without Load first the stored records would be lost. Send adds a
 * Scheduled record, and Fire takes it on to the shown list and, for a tap, to the intent that
 * GetLastIntent hands out. Reset empties only the memory, so the next Load sees the file as a new
 * start would.
 */
#include "sdk/notifications/LocalNotificationCenter.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "sdk/local/LocalStateFile.h"

namespace Sdk {

using Json = nlohmann::ordered_json;

namespace {

// ---- the state file's records; a malformed record is skipped

template <class T>
T Read(const Json& json, const char* key, T fallback) {
    // find gives end() for a value that is not an object too. A value of the wrong type throws in
    // get and ends in the same fallback, so one bad field need not cost the whole record.
    auto found = json.find(key);
    if (found == json.end()) return fallback;
    try {
        return found->get<T>();
    } catch (const nlohmann::json::exception&) {
        return fallback;
    }
}

Json ToJson(const NotificationChannel& channel) {
    return {{"id", channel.id},
            {"name", channel.name},
            {"description", channel.description},
            {"importance", static_cast<int>(channel.importance)},
            {"canBypassDnd", channel.canBypassDnd},
            {"canShowBadge", channel.canShowBadge},
            {"enableLights", channel.enableLights},
            {"enableVibration", channel.enableVibration},
            {"vibrationPattern", channel.vibrationPattern},
            {"lockScreenVisibility", static_cast<int>(channel.lockScreenVisibility)}};
}

// Only a string id is required. The fallbacks 3 and 0 are DEFAULT importance and PRIVATE
// visibility, so a record with nothing but an id loads as a default channel.
std::optional<NotificationChannel> ChannelFrom(const Json& json) {
    if (!json.is_object() || !json.contains("id") || !json["id"].is_string()) return std::nullopt;
    NotificationChannel channel;
    channel.id = json["id"].get<std::string>();
    channel.name = Read<std::string>(json, "name", "");
    channel.description = Read<std::string>(json, "description", "");
    channel.importance = static_cast<NotificationImportance>(Read<int>(json, "importance", 3));
    channel.canBypassDnd = Read<bool>(json, "canBypassDnd", false);
    channel.canShowBadge = Read<bool>(json, "canShowBadge", false);
    channel.enableLights = Read<bool>(json, "enableLights", false);
    channel.enableVibration = Read<bool>(json, "enableVibration", false);
    channel.vibrationPattern = Read<std::vector<std::int64_t>>(json, "vibrationPattern", {});
    channel.lockScreenVisibility = static_cast<LockScreenVisibility>(Read<int>(json, "lockScreenVisibility", 0));
    return channel;
}

Json ToJson(const Notification& notification) {
    Json json = {{"title", notification.title},
                 {"text", notification.text},
                 {"smallIcon", notification.smallIcon},
                 {"largeIcon", notification.largeIcon},
                 {"style", static_cast<int>(notification.style)},
                 {"autoCancel", notification.autoCancel},
                 {"fireTime", notification.fireTime.Ticks()},
                 {"fireTimeKind", static_cast<int>(notification.fireTime.Kind())},
                 {"intentData", notification.intentData}};
    // Written only when set: NotificationFrom takes a missing key as a notification that fires
    // once.
    if (notification.repeatInterval) json["repeatInterval"] = notification.repeatInterval->Ticks();
    return json;
}

std::optional<Notification> NotificationFrom(const Json& json) {
    if (!json.is_object()) return std::nullopt;
    Notification notification;
    notification.title = Read<std::string>(json, "title", "");
    notification.text = Read<std::string>(json, "text", "");
    notification.smallIcon = Read<std::string>(json, "smallIcon", "");
    notification.largeIcon = Read<std::string>(json, "largeIcon", "");
    notification.style = Read<int>(json, "style", 0) == 1 ? NotificationStyle::BIG_TEXT : NotificationStyle::NONE;
    notification.autoCancel = Read<bool>(json, "autoCancel", false);
    const std::int64_t ticks = Read<std::int64_t>(json, "fireTime", 0);
    const int kind = Read<int>(json, "fireTimeKind", 2);
    // Checked before the DateTime is built and the kind is cast: ticks outside 0 to MaxTicks or a
    // kind outside 0 to 2 drop the whole record.
    if (ticks < 0 || ticks > Engine::DateTime::MaxTicks || kind < 0 || kind > 2) return std::nullopt;
    notification.fireTime = Engine::DateTime(ticks, static_cast<Engine::DateTimeKind>(kind));
    if (json.contains("repeatInterval")) {
        const std::int64_t interval = Read<std::int64_t>(json, "repeatInterval", 0);
        // A key that is present must hold a positive interval. A text value, for instance, reads
        // as 0 and drops the record, rather than turning a repeating notification into one that
        // fires once.
        if (interval <= 0) return std::nullopt;
        notification.repeatInterval = Engine::TimeSpan(interval);
    }
    notification.intentData = Read<std::string>(json, "intentData", "");
    return notification;
}

Json ToJson(const LocalNotificationCenter::Scheduled& scheduled) {
    return {{"id", scheduled.id}, {"channel", scheduled.channel}, {"notification", ToJson(scheduled.notification)}};
}

// Reads the entries of both lists and the launch record. Ids start at 1 because 0 is Send's
// refusal, so a missing id, read as 0, drops the record.
std::optional<LocalNotificationCenter::Scheduled> ScheduledFrom(const Json& json) {
    if (!json.is_object()) return std::nullopt;
    const int id = Read<int>(json, "id", 0);
    auto notification = json.contains("notification") ? NotificationFrom(json["notification"]) : std::nullopt;
    if (id <= 0 || !notification) return std::nullopt;
    return LocalNotificationCenter::Scheduled{id, Read<std::string>(json, "channel", ""), *notification};
}

}  // namespace

LocalNotificationCenter::LocalNotificationCenter() {
    Reset();
    // The callback holds this, so the destructor has to unregister it.
    m_token = Engine::RuntimeScope::Register("LocalNotificationCenter", [this] { Reset(); });
}

LocalNotificationCenter::~LocalNotificationCenter() {
    Engine::RuntimeScope::Unregister(m_token);
}

LocalNotificationCenter& LocalNotificationCenter::Shared() {
    // Never destroyed: a runtime may end (and reset it) during the process's exit.
    static LocalNotificationCenter* shared = new LocalNotificationCenter();
    return *shared;
}

void LocalNotificationCenter::RegisterChannel(const NotificationChannel& channel) {
    Load();
    auto same = std::find_if(m_channels.begin(), m_channels.end(),
                             [&](const NotificationChannel& known) { return known.id == channel.id; });
    // Replacing in place keeps the channel's position; scheduled notifications hold only the
    // channel's id, so they need no update.
    if (same != m_channels.end())
        *same = channel;
    else
        m_channels.push_back(channel);
    Save();
}

int LocalNotificationCenter::Send(const Notification& notification, const std::string& channelId) {
    Load();
    const bool known = std::any_of(m_channels.begin(), m_channels.end(),
                                   [&](const NotificationChannel& channel) { return channel.id == channelId; });
    if (!known) return 0;
    const int id = m_nextId++;
    m_scheduled.push_back({id, channelId, notification});
    Save();
    return id;
}

// Leaves the id counter, an intent not yet asked for and a launch notification in place. The
// request count lives in memory only.
void LocalNotificationCenter::CancelAll() {
    Load();
    ++m_cancelAllRequests;
    m_scheduled.clear();
    m_shown.clear();
    Save();
}

std::optional<NotificationIntent> LocalNotificationCenter::GetLastIntent() {
    Load();
    return std::exchange(m_lastIntent, std::nullopt);
}

bool LocalNotificationCenter::Fire(int id, bool tapped) {
    Load();
    auto found = std::find_if(m_scheduled.begin(), m_scheduled.end(),
                              [&](const Scheduled& scheduled) { return scheduled.id == id; });
    if (found == m_scheduled.end()) return false;
    // Copied before the entry is moved on or erased. A daily notification due at 09:00 is shown
    // and handed over with 09:00, while its scheduled entry goes to 09:00 the next day.
    const Scheduled fired = *found;
    if (found->notification.repeatInterval)
        found->notification.fireTime += *found->notification.repeatInterval;
    else
        m_scheduled.erase(found);
    if (tapped) m_lastIntent = NotificationIntent{fired.id, fired.channel, fired.notification};
    // An untapped notification is listed whatever autoCancel says, a tapped one only without
    // autoCancel. A repeating one adds another entry with the same id at each such firing.
    if (!tapped || !fired.notification.autoCancel) m_shown.push_back(fired);
    Save();
    return true;
}

// Takes an id from the common counter but schedules nothing, and GetLastIntent does not see it in
// this run. A second call replaces the first.
void LocalNotificationCenter::SetLaunchNotification(const Notification& notification, const std::string& channel) {
    Load();
    m_launch = NotificationIntent{m_nextId++, channel, notification};
    Save();
}

std::vector<NotificationChannel> LocalNotificationCenter::channels() {
    Load();
    return m_channels;
}

std::vector<LocalNotificationCenter::Scheduled> LocalNotificationCenter::scheduled() {
    Load();
    return m_scheduled;
}

std::vector<LocalNotificationCenter::Scheduled> LocalNotificationCenter::shown() {
    Load();
    return m_shown;
}

void LocalNotificationCenter::Load() {
    if (m_loaded) return;
    m_loaded = true;
    const Json state = LocalStateFile(STATE_FILE).Read();
    m_nextId = std::max(1, Read<int>(state, "nextId", 1));
    if (auto channels = state.find("channels"); channels != state.end() && channels->is_array())
        for (const Json& entry : *channels)
            if (auto channel = ChannelFrom(entry)) m_channels.push_back(*channel);
    for (const char* member : {"scheduled", "shown"}) {
        auto list = state.find(member);
        if (list == state.end() || !list->is_array()) continue;
        for (const Json& entry : *list) {
            auto scheduled = ScheduledFrom(entry);
            if (!scheduled) continue;
            // Keeps new ids clear of loaded ones: with a stored nextId of 3 and a record with id
            // 7, the next id is 8.
            m_nextId = std::max(m_nextId, scheduled->id + 1);
            (std::string_view(member) == "scheduled" ? m_scheduled : m_shown).push_back(*scheduled);
        }
    }
    // This start was launched by the notification a test set: it is handed out once, then forgotten.
    if (auto launch = state.find("launch"); launch != state.end()) {
        if (auto scheduled = ScheduledFrom(*launch))
            m_lastIntent = NotificationIntent{scheduled->id, scheduled->channel, scheduled->notification};
        // m_launch is still empty here, so this Save writes the file without the launch key; a
        // malformed launch record goes the same way.
        Save();
    }
}

// The last intent is not written, so one nobody asked for is gone after a restart. Each list
// starts as an array because a default Json is null, which Load would skip.
void LocalNotificationCenter::Save() const {
    Json state = Json::object();
    state["nextId"] = m_nextId;
    Json channels = Json::array();
    for (const NotificationChannel& channel : m_channels) channels.push_back(ToJson(channel));
    state["channels"] = std::move(channels);
    Json scheduled = Json::array();
    for (const Scheduled& entry : m_scheduled) scheduled.push_back(ToJson(entry));
    state["scheduled"] = std::move(scheduled);
    Json shown = Json::array();
    for (const Scheduled& entry : m_shown) shown.push_back(ToJson(entry));
    state["shown"] = std::move(shown);
    if (m_launch) state["launch"] = ToJson(Scheduled{m_launch->id, m_launch->channel, m_launch->notification});
    LocalStateFile(STATE_FILE).Write(state);
}

void LocalNotificationCenter::Reset() {
    // Makes the next call read the file again; a launch notification set before the reset then
    // comes back as the last intent.
    m_loaded = false;
    m_nextId = 1;
    m_channels.clear();
    m_scheduled.clear();
    m_shown.clear();
    m_lastIntent.reset();
    m_launch.reset();
    m_cancelAllRequests = 0;
}

}  // namespace Sdk

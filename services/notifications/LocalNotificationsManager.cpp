/*
 * Keeps the fixed table of named notifications and, at each call of ScheduleNotifications, works
 * out which are due and when. The box, first-day and bonus helpers turn game state into a delay,
 * GetNotificationDate turns that delay into a device local time inside the display window, and
 * ScheduleNotification looks up the name, fetches the texts and passes the result to Send. Working
 * with delays keeps the helpers' own clocks (UTC, online time) from mixing with device local time.
 * Debug names wait in m_debugNotifications until the next call.
 */
#include "services/notifications/LocalNotificationsManager.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/math/Random.h"
#include "engine/platform/Log.h"
#include "engine/time/DeviceClock.h"
#include "foundation/Config.h"
#include "foundation/OnlineTimeManager.h"
#include "foundation/StringManager.h"
#include "profile/Profile.h"
#include "progression/BonusFtueManager.h"
#include "progression/FreeBoosterBoxManager.h"

namespace Corvane {

namespace {

std::string WithoutNoBreakTags(std::string text) {
    for (const std::string_view tag : {std::string_view("<NOBR>"), std::string_view("</NOBR>")}) {
        // The search goes on from the place of the erased tag, so neighbouring tags are found too:
        // "<NOBR>a</NOBR>" becomes "a". The match is exact, so a tag in lower case stays in the
        // text.
        for (std::size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at))
            text.erase(at, tag.size());
    }
    return text;
}

LocalNotificationsManager::Table MakeTable() {
    LocalNotificationsManager::Table table;
    // One base gives both text keys: "FtueDay1" becomes "notificationFtueDay1Title" and
    // "notificationFtueDay1Body". The empty icons select the defaults in ScheduleNotification.
    const auto add = [&table](const std::string& name, const std::string& stringBase) {
        table.push_back({name, {"notification" + stringBase + "Title", "notification" + stringBase + "Body", "", ""}});
    };
    for (int i = 1; i <= 7; ++i) add("comeBack" + std::to_string(i), "ComeBack" + std::to_string(i));
    add("freeBoosterBoxReady", "FreeBoosterBoxReady");
    for (int day = 1; day <= 3; ++day) add("ftueDay" + std::to_string(day), "FtueDay" + std::to_string(day));
    // Starts at 2 because ScheduleBonus names the day after the last claimed one, which lies
    // between 2 and 7.
    for (int day = 2; day <= 7; ++day) {
        const std::string n = std::to_string(day);
        for (const char* suffix : {"Ready", "After24h", "After48h"})
            add("bonusFtue" + n + suffix, "BonusFtue" + n + suffix);
    }
    return table;
}

}  // namespace

// Built at the first call and not changed afterwards, so the pointers Find returns stay valid.
const LocalNotificationsManager::Table& LocalNotificationsManager::NOTIFICATION_PROPERTIES() {
    static const Table table = MakeTable();
    return table;
}

const LocalNotificationsManager::NotificationProperties* LocalNotificationsManager::Find(std::string_view name) {
    for (const auto& [entry, properties] : NOTIFICATION_PROPERTIES())
        if (entry == name) return &properties;
    return nullptr;
}

void LocalNotificationsManager::Awake() {
    if (!instance) instance = this;
}

void LocalNotificationsManager::Init() {
    // Must come before ReadOpeningNotification, which adds to the queue.
    ResetQueue();
    RegisterChannel();
    ReadOpeningNotification();
    CancelAll();
    m_initialized = true;
    ReadDisplayWindow();
}

bool LocalNotificationsManager::notificationsEnabled() const {
    return Profile::instance().settings().general().notifications();
}

// `date` goes to Send as given; keeping to the display window is up to the caller.
void LocalNotificationsManager::ScheduleNotification(const std::string& name, const Engine::DateTime& date,
                                                     bool repeatDaily) {
    const NotificationProperties* properties = Find(name);
    if (!properties || (properties->titleStringID.empty() && properties->bodyStringID.empty())) return;
    const StringManager* strings = StringManager::instance.get();
    // An unknown name ends quietly above, but a missing table or text throws. The exception also
    // leaves the calling helper and ScheduleNotifications, so what was still to be scheduled in
    // that pass is skipped.
    if (!strings) throw std::runtime_error("no localisation tables");
    const std::optional<std::string> title = strings->GetString(properties->titleStringID);
    const std::optional<std::string> body =
        strings->FormatString(properties->bodyStringID, {Profile::instance().player().level()});
    if (!title || !body) throw std::runtime_error("no text for the notification " + name);
    LocalNotification notification;
    notification.name = name;
    notification.title = WithoutNoBreakTags(*title);
    notification.body = WithoutNoBreakTags(*body);
    notification.smallIcon = properties->smallIcon.empty() ? DEFAULT_SMALL_ICON_ID : properties->smallIcon;
    notification.largeIcon = properties->largeIcon.empty() ? DEFAULT_LARGE_ICON_ID : properties->largeIcon;
    Send(notification, date, repeatDaily);
}

void LocalNotificationsManager::ScheduleNotifications() {
    Config& config = Config::instance();
    if (config.GetValue<bool>("notifications.basicEnabled", false)) {
        ScheduleFreeBoosterBox();
        ScheduleFirstDays();
        ScheduleBonus();
    }
    if (config.GetValue<bool>("notifications.motivationalEnabled", false)) ScheduleMotivational();
    ScheduleDebug();
}

void LocalNotificationsManager::ScheduleFreeBoosterBox() {
    const FreeBoosterBoxManager* box = FreeBoosterBoxManager::instance.get();
    if (!box || !box->initialized() || !box->isUnlocked()) return;
    const Engine::TimeSpan remaining = box->timeRemaining();
    // Zero or less means there is nothing left to wait for, and MaxValue is no real wait that
    // could be added to a date.
    if (remaining <= Engine::TimeSpan::Zero || remaining == Engine::TimeSpan::MaxValue) return;
    ScheduleNotification("freeBoosterBoxReady", GetNotificationDate(remaining));
}

void LocalNotificationsManager::ScheduleFirstDays() {
    const Engine::DateTime created = Profile::instance().meta().createdTimestamp();
    const Engine::DateTime now = Engine::DeviceClock::Current().UtcNow();
    for (int day = 1; day <= 3; ++day) {
        const Engine::DateTime target = created.AddDays(day);
        // Days already past are left out. For a profile created 30 hours ago, day 1 is skipped,
        // day 2 gets a delay of 18 hours and day 3 one of 42.
        if (now < target) ScheduleNotification("ftueDay" + std::to_string(day), GetNotificationDate(target - now));
    }
}

void LocalNotificationsManager::ScheduleBonus() {
    const BonusFtueManager* bonus = BonusFtueManager::instance.get();
    const OnlineTimeManager* clock = OnlineTimeManager::instance.get();
    if (!bonus || !bonus->initialized() || !bonus->isUnlocked() || !clock || !clock->ready()) return;
    const ProfileBonusFtue& section = Profile::instance().bonusFtue();
    const int claimed = section.lastClaimedDay();
    // Before the first claim there is no date to count from, and after day 7 no further day to
    // announce.
    if (claimed <= 0 || claimed >= 7) return;
    const std::string name = "bonusFtue" + std::to_string(claimed + 1);
    // The next day opens at midnight after the last claim, not 24 hours after it. With a claim at
    // 15:00 and the clock now at 18:00 the same day, the three delays are 6, 30 and 54 hours.
    const Engine::DateTime opens = section.lastClaimedDate().Date().AddDays(1);
    const Engine::DateTime now = clock->now();
    if (now < opens) ScheduleNotification(name + "Ready", GetNotificationDate(opens - now));
    if (now < opens.AddDays(1)) ScheduleNotification(name + "After24h", GetNotificationDate(opens.AddDays(1) - now));
    if (now < opens.AddDays(2)) ScheduleNotification(name + "After48h", GetNotificationDate(opens.AddDays(2) - now));
}

void LocalNotificationsManager::ScheduleMotivational() {
    // Two different motivational names at 20:00, today and tomorrow (tomorrow and the day after from 20:00
    // on). The table has no such entries yet, so nothing goes out.
    std::array<std::string, 10> names;
    for (int i = 0; i < 10; ++i) names[i] = "motivational" + std::to_string(i + 1);
    // Shuffles the whole list, so the two names taken below always differ.
    for (int i = 9; i > 0; --i) std::swap(names[i], names[Engine::Random::Range(0, i + 1)]);
    const Engine::DateTime now = Engine::DeviceClock::Current().LocalNow();
    const Engine::DateTime first = now.Date().AddHours(20).AddDays(now.Hour() < 20 ? 0 : 1);
    // These times skip GetNotificationDate, so a configured window that closes before 20:00 does
    // not move them.
    ScheduleNotification(names[0], first);
    ScheduleNotification(names[1], first.AddDays(1));
}

void LocalNotificationsManager::ScheduleDebug() {
    const std::vector<std::string> names = std::move(m_debugNotifications);
    // The list is emptied before anything is scheduled, so a name whose text is missing throws
    // once and is not tried again next time. The clear is needed because a moved-from vector has
    // no guaranteed content.
    m_debugNotifications.clear();
    const Engine::DateTime at =
        Engine::DeviceClock::Current().LocalNow() + Engine::TimeSpan::FromSeconds(DEBUG_NOTIFICATION_DELAY);
    for (const std::string& name : names) ScheduleNotification(name, at);
}

void LocalNotificationsManager::ScheduleDebugNotification(const std::string& name) {
    // Unknown names are dropped here; a name sent twice is kept twice.
    if (Find(name)) m_debugNotifications.push_back(name);
}

void LocalNotificationsManager::ScheduleComeBackNotifications() {
    // With the default window, a call at 23:00 puts "comeBack1" at 23:00 tomorrow, which then
    // moves to 10:00 the day after.
    ScheduleNotification("comeBack1", GetNotificationDate(Engine::TimeSpan::FromHours(24)));
    for (int day = 2; day <= 7; ++day)
        ScheduleNotification("comeBack" + std::to_string(day), GetNotificationDate(Engine::TimeSpan::FromDays(day)));
}

}  // namespace Corvane

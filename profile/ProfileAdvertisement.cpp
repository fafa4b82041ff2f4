/*
 * Keeps a countdown of store videos together with the local time its window began. Reading and
 * counting share one day test, so a stale counter is never reset by a timer: it is ignored when
 * read and replaced by the day's first counted video.
 */
#include "profile/ProfileAdvertisement.h"

#include "engine/time/DeviceClock.h"
#include "foundation/Config.h"
#include "foundation/JSONUtils.h"
#include "profile/ProfileDate.h"

namespace Corvane {
namespace {

constexpr const char* LIMIT_ENABLED_KEY = "ads.rewardedVideo.limitRVStoreEnabled";
constexpr const char* MAXIMUM_PER_DAY_KEY = "ads.rewardedVideo.maximumRVStorePerDay";

int MaximumPerDay() {
    return Config::instance().GetValue<std::int32_t>(MAXIMUM_PER_DAY_KEY, 0);
}

}  // namespace

ProfileAdvertisement::ProfileAdvertisement() {
    ProfileAdvertisement::Reset();
}

void ProfileAdvertisement::Reset() {
    m_storeRVCounter = 0;
    // With the minimum date as window start, today counts as a later day, so a fresh section
    // offers the full allowance although its counter is 0.
    m_firstRVInLastDay = ProfileDate::AsLocal(Engine::DateTime::MinValue);
}

void ProfileAdvertisement::Load(JsonView data, int /*version*/) {
    if (!data) return;
    SetStoreRVCounter(data["storeRVCounter"].AsInt());
    m_firstRVInLastDay = ProfileDate::DecodeLocal(data["firstRVInLastDay"]);
}

Json ProfileAdvertisement::Save(const Engine::DateTime& /*timestamp*/) {
    Json out = Json::object();
    out["storeRVCounter"] = m_storeRVCounter;
    out["firstRVInLastDay"] = JSONUtils::EncodeDate(m_firstRVInLastDay);
    return out;
}

bool ProfileAdvertisement::IsLaterDay() const {
    // Strictly later: if the device clock is set back, the old window and its counter stay in
    // force.
    return Engine::DeviceClock::Current().LocalNow().Date() > m_firstRVInLastDay.Date();
}

int ProfileAdvertisement::GetRVStoreCounter() const {
    return IsLaterDay() ? MaximumPerDay() : m_storeRVCounter;
}

void ProfileAdvertisement::HandleWatchedRVStore() {
    // With the limit off, neither the counter nor the window start changes.
    if (!Config::instance().GetValue<bool>(LIMIT_ENABLED_KEY, false)) return;
    // Counting by a 24-hour window while the reading goes by calendar date would let the reading promise a
    // fresh allowance after midnight that the counting then takes from the old window (and below 0).
    if (IsLaterDay()) {
        const int maximum = MaximumPerDay();
        // This video is already taken off: a maximum of 5 leaves 4, and 0 stays 0.
        SetStoreRVCounter(maximum > 0 ? maximum - 1 : 0);
        m_firstRVInLastDay = Engine::DeviceClock::Current().LocalNow();
    } else {
        SetStoreRVCounter(m_storeRVCounter - 1);
    }
}

void ProfileAdvertisement::SetFirstRVInLastDay(const Engine::DateTime& value) {
    m_firstRVInLastDay = ProfileDate::AsLocal(value);
}

}  // namespace Corvane

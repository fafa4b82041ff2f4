// The sections that tell time: the store's rewarded-video allowance by local calendar day, and which
// dates are kept in UTC and which in the device's local time, on the headless device clock.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/time/DeviceClock.h"
#include "foundation/Config.h"
#include "tests/profile/ProfileFixture.h"

namespace ProfileTests {
namespace {

using Corvane::Config;
using Corvane::Decimal;
using Corvane::Json;
using Corvane::Profile;
using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;

class SectionsIIClock : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        Start(DateTime(2026, 3, 10, 7, 0, 0, DateTimeKind::UTC));
        Boot();
    }

    Engine::HeadlessDeviceClock& clock() { return harness().runtime().deviceClock(); }
    void SetLocalNow(int day, int hour, int minute) {
        clock().SetUtcNow(DateTime(2026, 3, day, hour, minute, 0, DateTimeKind::LOCAL));
    }
    void Limit(bool enabled, int perDay) {
        Config::instance().SetValue<bool>("ads.rewardedVideo.limitRVStoreEnabled", enabled);
        Config::instance().SetValue<std::int32_t>("ads.rewardedVideo.maximumRVStorePerDay", perDay);
    }
    std::string StoredWindowStart() {
        return profile().advertisement().Save(DateTime::MinValue)["firstRVInLastDay"].get<std::string>();
    }
};

enum class Act { READ, WATCH };

TEST_F(SectionsIIClock, TheStoreVideoAllowanceRunsByLocalCalendarDay) {
    Limit(true, 3);
    clock().SetTimeZoneOffset(TimeSpan::FromHours(2));
    const struct {
        int day, hour, minute;  // device-local time of the step
        Act act;
        int expected;  // the reading, or the counter after the video
    } steps[] = {
        {10, 9, 0, Act::READ, 3},                                  // a fresh profile may show the full allowance
        {10, 9, 0, Act::WATCH, 2},                                 // the first video starts the window
        {10, 10, 0, Act::WATCH, 1},                                //
        {10, 23, 59, Act::WATCH, 0}, {10, 23, 59, Act::WATCH, 0},  // one more shown anyway: the counter stays at 0
        {10, 23, 59, Act::READ, 0},  {11, 0, 30, Act::READ, 3},    // the next calendar day, though fewer than 24 hours
                                                                   // have passed
        {11, 0, 30, Act::WATCH, 2},  // ...and the next video counts down from that allowance
        {11, 0, 31, Act::READ, 2},   {11, 8, 0, Act::WATCH, 1},   {13, 12, 0, Act::READ, 3},
    };
    auto& advertisement = profile().advertisement();
    for (const auto& s : steps) {
        SetLocalNow(s.day, s.hour, s.minute);
        const std::string label = std::to_string(s.day) + " " + std::to_string(s.hour) + ":" + std::to_string(s.minute);
        if (s.act == Act::READ) {
            EXPECT_EQ(advertisement.GetRVStoreCounter(), s.expected) << "reading at " << label;
        } else {
            advertisement.HandleWatchedRVStore();
            EXPECT_EQ(advertisement.storeRVCounter(), s.expected) << "video at " << label;
        }
    }
    EXPECT_EQ(StoredWindowStart(), "20260311003000") << "the window started with the first video of the 11th, local";
}

TEST_F(SectionsIIClock, TheDayOfTheAllowanceIsTheLocalDateNotTheUtcDate) {
    Limit(true, 3);
    clock().SetUtcNow(DateTime(2026, 3, 10, 22, 30, 0, DateTimeKind::UTC));
    auto& advertisement = profile().advertisement();
    advertisement.HandleWatchedRVStore();
    ASSERT_EQ(advertisement.storeRVCounter(), 2);
    EXPECT_EQ(advertisement.GetRVStoreCounter(), 2);

    // The same instant two hours east is already the 11th on the device.
    clock().SetTimeZoneOffset(TimeSpan::FromHours(2));
    EXPECT_EQ(advertisement.GetRVStoreCounter(), 3);
    advertisement.HandleWatchedRVStore();
    EXPECT_EQ(advertisement.storeRVCounter(), 2);
    EXPECT_EQ(StoredWindowStart(), "20260311003000");

    // Five hours west of UTC it is the afternoon of the 10th: no later day than the window's.
    clock().SetTimeZoneOffset(TimeSpan::FromHours(-5));
    EXPECT_EQ(advertisement.GetRVStoreCounter(), 2);
}

TEST_F(SectionsIIClock, WatchingCountsOnlyWithTheLimitOnAndNeverBelowZero) {
    const struct {
        bool enabled;
        int perDay;
        int counterAfter;
        const char* windowAfter;
    } cases[] = {
        {false, 3, 0, "00010101000000"},
        {true, 0, 0, "20260310070000"},  // no allowance at all: the window starts, the counter stays at 0
        {true, 1, 0, "20260310070000"},
    };
    for (const auto& c : cases) {
        Limit(c.enabled, c.perDay);
        auto& advertisement = profile().advertisement();
        advertisement.Reset();
        advertisement.HandleWatchedRVStore();
        EXPECT_EQ(advertisement.storeRVCounter(), c.counterAfter) << c.enabled << " " << c.perDay;
        EXPECT_EQ(StoredWindowStart(), c.windowAfter) << c.enabled << " " << c.perDay;
        EXPECT_EQ(advertisement.GetRVStoreCounter(), c.enabled ? 0 : c.perDay) << "reading after one video";
    }
}

struct DateMember {
    const char* section;
    const char* member;
    std::function<void(Profile&, const DateTime&)> set;
    std::function<DateTime(Profile&)> get;
};

const std::vector<DateMember> LOCAL_MEMBERS = {
    {"support", "lastSupportUIDate", [](Profile& p, const DateTime& d) { p.support().SetLastSupportUIDate(d); },
     [](Profile& p) { return p.support().lastSupportUIDate(); }},
    {"rating", "lastPrompt", [](Profile& p, const DateTime& d) { p.rating().SetLastPrompt(d); },
     [](Profile& p) { return p.rating().lastPrompt(); }},
    {"versionUpdate", "checkTime", [](Profile& p, const DateTime& d) { p.versionUpdate().SetCheckTime(d); },
     [](Profile& p) { return p.versionUpdate().checkTime(); }},
    {"versionUpdate", "messageShownTime",
     [](Profile& p, const DateTime& d) { p.versionUpdate().SetMessageShownTime(d); },
     [](Profile& p) { return p.versionUpdate().messageShownTime(); }},
    {"advertisement", "firstRVInLastDay",
     [](Profile& p, const DateTime& d) { p.advertisement().SetFirstRVInLastDay(d); },
     [](Profile& p) { return p.advertisement().firstRVInLastDay(); }},
    {"freeBoosterBox", "nextClaimDate", [](Profile& p, const DateTime& d) { p.freeBoosterBox().SetNextClaimDate(d); },
     [](Profile& p) { return p.freeBoosterBox().nextClaimDate(); }},
    {"bonusFtue", "lastClaimedDate", [](Profile& p, const DateTime& d) { p.bonusFtue().SetLastClaimedDate(d); },
     [](Profile& p) { return p.bonusFtue().lastClaimedDate(); }},
    {"dailyTasks", "activeDate", [](Profile& p, const DateTime& d) { p.dailyTasks().SetActiveDate(d); },
     [](Profile& p) { return p.dailyTasks().activeDate(); }},
};

TEST_F(SectionsIIClock, LocalAndUtcDatesAreKeptApartAsEachSectionSays) {
    // 21:30 UTC on the 1st is 00:30 on the 2nd for a device three hours east.
    clock().SetUtcNow(DateTime(2026, 4, 1, 21, 30, 0, DateTimeKind::UTC));
    clock().SetTimeZoneOffset(TimeSpan::FromHours(3));
    const Engine::DeviceClock& device = Engine::DeviceClock::Current();
    const DateTime utcNow = device.UtcNow();
    const DateTime localNow = device.LocalNow();

    for (const DateMember& m : LOCAL_MEMBERS) {
        for (const DateTime& given : {utcNow, localNow}) {
            m.set(profile(), given);
            EXPECT_EQ(profile().Find(m.section)->Save(DateTime::MinValue)[m.member], "20260402003000")
                << m.member << " holds local time, whichever clock it was given";
        }
    }
    profile().purchases().Add("coins_1", localNow, Decimal(1), Decimal(1), "USD");
    profile().purchases().Add("coins_2", utcNow, Decimal(2), Decimal(2), "USD");
    profile().meta().NewSession();
    ASSERT_TRUE(profile().Save());

    // Moving the zone changes nothing that was stored...
    clock().SetTimeZoneOffset(TimeSpan::FromHours(-7));
    const Json document = profile().Serialize(DateTime::MinValue);
    for (const DateMember& m : LOCAL_MEMBERS) EXPECT_EQ(document[m.section][m.member], "20260402003000") << m.member;
    EXPECT_EQ(document["purchases"]["history"][0]["date"], "20260401213000") << "purchases are UTC";
    EXPECT_EQ(document["purchases"]["history"][1]["date"], "20260401213000");
    EXPECT_EQ(document["meta"]["currentSessionStart"], "20260401213000") << "sessions are UTC";

    // ...and what is read back knows which clock it belongs to: back in the zone it was written in, the
    // local dates name the same instant as the purchase.
    Start(DateTime(2026, 4, 2, 9, 0, 0, DateTimeKind::UTC));
    harness().runtime().deviceClock().SetTimeZoneOffset(TimeSpan::FromHours(3));
    ASSERT_TRUE(profile().Load());
    const DateTime purchased = profile().purchases().history()[0].date();
    EXPECT_EQ(purchased.Kind(), DateTimeKind::UTC);
    for (const DateMember& m : LOCAL_MEMBERS) {
        const DateTime stored = m.get(profile());
        EXPECT_EQ(stored.Kind(), DateTimeKind::LOCAL) << m.member;
        EXPECT_EQ(Engine::DeviceClock::Current().ToUniversalTime(stored), purchased) << m.member;
    }
}

TEST_F(SectionsIIClock, AnUnsetDateStaysUnsetInEveryZone) {
    clock().SetTimeZoneOffset(TimeSpan::FromHours(-10));
    for (const DateMember& m : LOCAL_MEMBERS) {
        m.set(profile(), DateTime::SpecifyKind(DateTime::MinValue, DateTimeKind::UTC));
        EXPECT_EQ(m.get(profile()), DateTime::MinValue) << m.member;
    }
    profile().purchases().Add("coins_1", DateTime::SpecifyKind(DateTime::MinValue, DateTimeKind::LOCAL), Decimal(),
                              Decimal(), "");
    EXPECT_EQ(profile().purchases().history()[0].date(), DateTime::MinValue);
}

}  // namespace
}  // namespace ProfileTests

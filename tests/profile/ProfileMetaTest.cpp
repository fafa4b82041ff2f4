// The meta section: creation and modification times, sessions.
#include <gtest/gtest.h>

#include "tests/profile/ProfileFixture.h"

namespace ProfileTests {
namespace {

using Corvane::Json;
using Corvane::ProfileMeta;
using Engine::DateTime;
using Engine::DateTimeKind;

// The device clock starts at 2026-05-04 10:00:00 UTC in each test, and that is the "now" the
// expected times below are worked out from.
class ProfileMetaSection : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        Start(DateTime(2026, 5, 4, 10, 0, 0, DateTimeKind::UTC));
    }
};

TEST_F(ProfileMetaSection, ANewSectionIsCreatedNowWithoutSessions) {
    ProfileMeta meta;
    EXPECT_EQ(meta.sessions(), 0);
    EXPECT_EQ(meta.createdTimestamp(), DateTime(2026, 5, 4, 10, 0, 0));
    EXPECT_EQ(meta.modifiedTimestamp(), DateTime(2026, 5, 4, 10, 0, 0));
    EXPECT_EQ(meta.currentSessionStart(), DateTime::MinValue);
    EXPECT_EQ(meta.previousSessionStart(), DateTime::MinValue);
    EXPECT_EQ(meta.previousSessionEnd(), DateTime::MinValue);
}

TEST_F(ProfileMetaSection, SavingStampsTheGivenTimeOrNow) {
    ProfileMeta meta;
    // Two seconds pass after construction, so 10:00:02 below shows that the stamp is taken at the
    // save. DateTime::MinValue as the argument stands for no given time.
    harness().RunFor(2.0);
    EXPECT_EQ(meta.Save(DateTime::MinValue)["modifiedTimestamp"], "20260504100002");
    EXPECT_EQ(meta.modifiedTimestamp(), DateTime(2026, 5, 4, 10, 0, 2));
    EXPECT_EQ(meta.Save(DateTime(2030, 1, 2, 3, 4, 5))["modifiedTimestamp"], "20300102030405");
    EXPECT_EQ(meta.modifiedTimestamp(), DateTime(2030, 1, 2, 3, 4, 5));
}

TEST_F(ProfileMetaSection, ANewSessionEndsThePreviousOneAtTheLastSave) {
    ProfileMeta meta;
    meta.Load(Json::parse(R"({"sessions": 4, "createdTimestamp": "20260101000000",
                             "modifiedTimestamp": "2026-05-04 08:00:00", "currentSessionStart": "20260504073000"})"),
              1);
    // NewSession shifts the times along: the modified time 08:00 becomes the previous end, the old
    // current start 07:30 the previous start, and the clock's 10:00 the current start. The
    // modified time is stored here in the dashed form, which has to read as well as the compact
    // one.
    meta.NewSession();
    EXPECT_EQ(meta.sessions(), 5);
    EXPECT_EQ(meta.previousSessionEnd(), DateTime(2026, 5, 4, 8, 0, 0));
    EXPECT_EQ(meta.previousSessionStart(), DateTime(2026, 5, 4, 7, 30, 0));
    EXPECT_EQ(meta.currentSessionStart(), DateTime(2026, 5, 4, 10, 0, 0));
}

TEST_F(ProfileMetaSection, AbsentOrUnreadableTimesReadAsUnsetNotAsNow) {
    ProfileMeta meta;
    meta.Load(Json::parse(R"({"sessions": 2, "modifiedTimestamp": "yesterday"})"), 1);
    EXPECT_EQ(meta.createdTimestamp(), DateTime::MinValue);
    EXPECT_EQ(meta.modifiedTimestamp(), DateTime::MinValue);
    // An unset creation time stays unset through a save: MinValue is written as the first second
    // of year 1, not replaced by the time of the save.
    EXPECT_EQ(meta.Save(DateTime(2030, 1, 1))["createdTimestamp"], "00010101000000");
}

}  // namespace
}  // namespace ProfileTests

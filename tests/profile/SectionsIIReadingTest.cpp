// The feature-progress and account sections as stored: what each reads when members are missing, what it
// writes, and that every section of the profile survives a save and a fresh load.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/Config.h"
#include "foundation/JsonView.h"
#include "foundation/types/UpdateAction.h"
#include "tests/profile/ProfileFixture.h"
#include "tests/support/LogCapture.h"

namespace ProfileTests {
namespace {

using Corvane::Consent;
using Corvane::Json;
using Corvane::ProfileEntry;
using Corvane::ProgressGate;
using Corvane::Reward;
using Corvane::UpdateAction;
using Engine::DateTime;
using Engine::DateTimeKind;

// Start() runs here but Boot() does not, so the tests work on sections in memory. Those that need
// a stored document call Boot() themselves.
class SectionsII : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        Start();
    }

    // Gives the section by its document key as a plain ProfileEntry, so that table-driven tests
    // can load, save and reset any section without its typed accessor.
    ProfileEntry& Section(const std::string& key) {
        ProfileEntry* entry = profile().Find(key);
        EXPECT_NE(entry, nullptr) << key;
        return *entry;
    }
    // The section's stored form after loading `stored` into a reset section.
    Json Reread(const std::string& key, const std::string& stored) {
        ProfileEntry& entry = Section(key);
        // Loading does not clear a section first: gates that are already open stay open, for one.
        // Without the reset, the result would depend on what an earlier case had left behind.
        entry.Reset();
        entry.Load(Json::parse(stored), 1);
        return entry.Save(DateTime::MinValue);
    }
};

// Every section with a stored value in every member, written as the section writes it.
const std::vector<std::pair<std::string, std::string>> STORED_SECTIONS = {
    {"settings", R"({"general": {"language": "de", "notifications": false, "consent": "denied", "haptics": false},
                     "audio": {"musicVolume": 0.0, "effectsVolume": 0.5}})"},
    {"support", R"({"lastSupportUIDate": "20260210183000"})"},
    {"segmentation", R"({"sourceSegment": "cpe", "skillSegment": "group4", "habitSegment": "habit2",
                         "countryCode": "DE", "rewardedVideosWatched": 7, "originChannel": "video",
                         "originCampaign": "spring", "initialLevelsDuration": 95.5})"},
    {"versionUpdate", R"({"checkTime": "20260301080000", "result": "suggested-update", "version": "1.4.0",
                          "messageShownTime": "20260302090000"})"},
    {"rating", R"({"rated": true, "promptCounter": 3, "lastPrompt": "20260115200000", "ratedCounter": 2,
                   "starsRated": 4, "lastRatedLevel": 12})"},
    {"advertisement", R"({"storeRVCounter": 2, "firstRVInLastDay": "20260301101500"})"},
    {"purchases", R"({"history": [
        {"product": "coins_1", "date": "20260105101010", "price": "0.99", "originalPrice": "0.89",
         "originalCurrency": "EUR"},
        {"product": "noads", "date": "20260106111111", "price": "4.99", "originalPrice": "5.49",
         "originalCurrency": "CHF"}]})"},
    {"remoteLevels", R"({"url": "https://levels.example/pack2", "downloadDate": "20251231235959"})"},
    {"tutorials", R"({"completed": ["boosters", "firstMatch"]})"},
    {"progressGates", R"({"open": ["mainScreen", "boosters", "dailyTasks"]})"},
    {"cloudSave", R"({"lastWritingFailed": true})"},
    {"freeBoosterBox", R"({"nextClaimDate": "20260301120000"})"},
    {"bonusFtue", R"({"lastClaimedDate": "20260228073000", "lastClaimedDay": 3})"},
    {"dailyTasks", R"({"activeDate": "20260301000000", "progress": 2, "pending": 1, "lastClaimedReward": 1,
                       "rewards": [[{"type": "coin", "id": "", "amount": 12, "weight": 0.0}],
                                   [], [{"type": "booster", "id": "fan", "amount": 2, "weight": 0.0},
                                        {"type": "freeBoosterBox", "id": "", "amount": 1, "weight": 0.0}]]})"},
};

// Parsed values are compared, so the spacing of the literals is irrelevant, but their content must
// be in the form the section writes. A list that gets sorted has to be sorted in the table too:
// "boosters" stands before "firstMatch", and the gates follow gate order.
TEST_F(SectionsII, EverySectionWritesBackExactlyWhatItRead) {
    for (const auto& [key, stored] : STORED_SECTIONS) {
        EXPECT_EQ(Reread(key, stored), Json::parse(stored)) << key;
    }
}

TEST_F(SectionsII, AllTwentySectionsSurviveASaveAndAFreshLoad) {
    Boot();
    // The table covers fourteen sections. The lines below change five more through their own
    // setters, and "meta" is the twentieth.
    for (const auto& [key, stored] : STORED_SECTIONS) Section(key).Load(Json::parse(stored), 1);
    profile().player().SetCoins(777);
    profile().boosters().Add(Corvane::BoosterType::FAN, 2);
    profile().avatars().owned().push_back("avatar010");
    profile().emotes().Grant("dance");
    profile().trophyProgress().SetProgress(9);
    ASSERT_TRUE(profile().Save());
    // Read from storage rather than serialised again, so the comparison below is against what was
    // really written.
    const std::optional<Json> saved = ReadDocument();
    ASSERT_TRUE(saved);

    // A new start at another time. The profile holds nothing of the values above until Load()
    // reads them.
    Start(DateTime(2026, 3, 5, 9, 0, 0, DateTimeKind::UTC));
    ASSERT_TRUE(profile().Load());
    const Json reloaded = profile().Serialize(DateTime::MinValue);
    // The modified time is taken out of both sides, so only the contents have to agree.
    EXPECT_EQ(WithoutModifiedTime(reloaded), WithoutModifiedTime(*saved));
    // Fourteen sections from the table, five set by hand and "meta" make twenty, and the "version"
    // member makes 21. A new section changes this number.
    EXPECT_EQ(reloaded.size(), 21u) << "version and twenty sections";
    // Compared with the literals too. If a value were lost before the save, the saved and reloaded
    // documents would both lack it and still be equal.
    for (const auto& [key, stored] : STORED_SECTIONS) EXPECT_EQ(reloaded[key], Json::parse(stored)) << key;
}

TEST_F(SectionsII, ANewProfileWritesEmptyListsAndUnsetDates) {
    Boot();
    // The test makes no Save() call of its own: booting without a stored profile already writes
    // one.
    const std::optional<Json> document = ReadDocument();
    ASSERT_TRUE(document);
    EXPECT_EQ((*document)["progressGates"], Json::parse(R"({"open": []})"));
    EXPECT_EQ((*document)["tutorials"], Json::parse(R"({"completed": []})"));
    // These are the defaults of a new profile, which differ from what a stored section with
    // missing members reads. Notifications are on here, but a stored "general" without that member
    // reads them as off.
    EXPECT_EQ((*document)["settings"], Json::parse(R"({"general": {"language": "", "notifications": true,
        "consent": "unknown", "haptics": true}, "audio": {"musicVolume": 1.0, "effectsVolume": 1.0}})"));
    // An unset date is written as year 1, month 1, day 1 at midnight, which gives
    // "00010101000000". Note ratedCounter 0: loading an empty rating object gives 1 instead.
    EXPECT_EQ((*document)["rating"], Json::parse(R"({"rated": false, "promptCounter": 0,
        "lastPrompt": "00010101000000", "ratedCounter": 0, "starsRated": 0, "lastRatedLevel": 0})"));
    EXPECT_EQ((*document)["versionUpdate"]["result"], "none");
    EXPECT_EQ((*document)["purchases"], Json::parse(R"({"history": []})"));
    EXPECT_EQ((*document)["dailyTasks"]["rewards"], Json::array());
}

// Each absent-member rule, read through the section and shown by what it then writes.
TEST_F(SectionsII, AbsentMembersReadAsTheStoredFormatSays) {
    // Absent and null are different inputs. A missing "haptics" reads true but a null one false.
    // With "rated" true, missing "starsRated" and "lastRatedLevel" read -1, while a null
    // "starsRated" reads 0. Depth matters as well: an "audio" object without "musicVolume" reads
    // 0.0, but with no "audio" at all the volume returns to its default of 1.0.
    const struct {
        const char* key;
        // Inputs may also be out of range or out of order. A storeRVCounter of -3 reads 0, and the
        // tutorials "intro", "boosters", "intro" come back as "boosters", "intro", sorted and
        // without the duplicate. Of the four reward tiers in the last case two remain, and the
        // type "coins" is written back as "coin".
        const char* stored;
        // The whole section as written afterwards, not just the member in question, so a side
        // effect on a neighbouring member fails the case too.
        const char* reads;
    } cases[] = {
        // The settings' read-back values are part of the format, not the defaults.
        {"settings", R"({"general": {"language": "de"}, "audio": {}})",
         R"({"general": {"language": "de", "notifications": false, "consent": "unknown", "haptics": true},
             "audio": {"musicVolume": 0.0, "effectsVolume": 0.0}})"},
        {"settings", R"({"general": {"haptics": null, "consent": "yes"}, "audio": {"musicVolume": 1}})",
         R"({"general": {"language": "", "notifications": false, "consent": "unknown", "haptics": false},
             "audio": {"musicVolume": 1.0, "effectsVolume": 0.0}})"},
        {"settings", R"({"general": {"consent": "granted"}})",  // no "audio": that sub-section starts over
         R"({"general": {"language": "", "notifications": false, "consent": "granted", "haptics": true},
             "audio": {"musicVolume": 1.0, "effectsVolume": 1.0}})"},
        {"settings", R"({"audio": null})",
         R"({"general": {"language": "", "notifications": true, "consent": "unknown", "haptics": true},
             "audio": {"musicVolume": 1.0, "effectsVolume": 1.0}})"},
        // The rating counters of profiles written before they existed derive from "rated".
        {"rating", R"({"rated": true})",
         R"({"rated": true, "promptCounter": 0, "lastPrompt": "00010101000000", "ratedCounter": 0,
             "starsRated": -1, "lastRatedLevel": -1})"},
        {"rating", R"({"rated": false})",
         R"({"rated": false, "promptCounter": 0, "lastPrompt": "00010101000000", "ratedCounter": 1,
             "starsRated": 0, "lastRatedLevel": 0})"},
        {"rating", R"({})",
         R"({"rated": false, "promptCounter": 0, "lastPrompt": "00010101000000", "ratedCounter": 1,
             "starsRated": 0, "lastRatedLevel": 0})"},
        {"rating", R"({"rated": true, "ratedCounter": 2})",
         R"({"rated": true, "promptCounter": 0, "lastPrompt": "00010101000000", "ratedCounter": 2,
             "starsRated": -1, "lastRatedLevel": -1})"},
        {"rating", R"({"rated": true, "ratedCounter": null, "starsRated": null, "lastRatedLevel": 5})",
         R"({"rated": true, "promptCounter": 0, "lastPrompt": "00010101000000", "ratedCounter": 0,
             "starsRated": 0, "lastRatedLevel": 5})"},
        // Keys only: a name in capitals, or a group that does not exist, reads UNKNOWN.
        {"segmentation", R"({"sourceSegment": "CPI", "skillSegment": "group9", "habitSegment": "habit5"})",
         R"({"sourceSegment": "unknown", "skillSegment": "unknown", "habitSegment": "habit5", "countryCode": "",
             "rewardedVideosWatched": 0, "originChannel": "", "originCampaign": "",
             "initialLevelsDuration": 0.0})"},
        {"versionUpdate", R"({"version": "1.2"})",
         R"({"checkTime": "00010101000000", "result": "none", "version": "1.2",
             "messageShownTime": "00010101000000"})"},
        {"support", R"({"lastSupportUIDate": "not a date"})", R"({"lastSupportUIDate": "00010101000000"})"},
        {"advertisement", R"({"storeRVCounter": -3})",
         R"({"storeRVCounter": 0, "firstRVInLastDay": "00010101000000"})"},
        {"purchases", R"({"history": [{"product": "coins_2"}, {}]})",
         R"({"history": [{"product": "coins_2", "date": "00010101000000", "price": "0", "originalPrice": "0",
             "originalCurrency": ""}, {"product": "", "date": "00010101000000", "price": "0",
             "originalPrice": "0", "originalCurrency": ""}]})"},
        {"remoteLevels", R"({})", R"({"url": "", "downloadDate": "00010101000000"})"},
        {"tutorials", R"({"completed": ["intro", "boosters", "intro"]})", R"({"completed": ["boosters", "intro"]})"},
        {"tutorials", R"({})", R"({"completed": []})"},
        {"cloudSave", R"({})", R"({"lastWritingFailed": false})"},
        {"freeBoosterBox", R"({})", R"({"nextClaimDate": "00010101000000"})"},
        {"bonusFtue", R"({"lastClaimedDay": 4})", R"({"lastClaimedDate": "00010101000000", "lastClaimedDay": 4})"},
        {"dailyTasks", R"({"rewards": null})",
         R"({"activeDate": "00010101000000", "progress": 0, "pending": 0, "lastClaimedReward": 0,
             "rewards": []})"},
        // A tier that is not an array is skipped; an empty one is kept.
        {"dailyTasks", R"({"progress": 3, "rewards": [[], 5, [{"type": "coins", "amount": 30}], {"type": "coin"}]})",
         R"({"activeDate": "00010101000000", "progress": 3, "pending": 0, "lastClaimedReward": 0,
             "rewards": [[], [{"type": "coin", "id": "", "amount": 30, "weight": 0.0}]]})"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Reread(c.key, c.stored), Json::parse(c.reads)) << c.key << " " << c.stored;
    }
}

// Null in place of a section is not the same as an empty object. An empty object applies the
// absent-member rules, so rating would get a ratedCounter of 1, whereas null must leave the loaded
// values alone.
TEST_F(SectionsII, AMissingObjectChangesNoSection) {
    for (const auto& [key, stored] : STORED_SECTIONS) {
        ProfileEntry& entry = Section(key);
        entry.Load(Json::parse(stored), 1);
        // A default-constructed Json is null.
        entry.Load(Json(), 1);
        EXPECT_EQ(entry.Save(DateTime::MinValue), Json::parse(stored)) << key;
    }
}

TEST_F(SectionsII, ASettingsMemberThatIsNotAnObjectResetsTheWholeSection) {
    Boot();
    // Created before Deserialize(), so that the warning raised there is captured.
    TestSupport::LogCapture log;
    // Starts from a complete document of this profile and swaps one section, so nothing else in it
    // can cause the outcome.
    Json document = profile().Serialize(DateTime::MinValue);
    document["settings"] = Json::parse(R"({"general": {"language": "de", "haptics": false}, "audio": 7})");
    // One malformed section does not fail the whole document: the call still returns true, and the
    // section falls back to its defaults.
    ASSERT_TRUE(profile().Deserialize(document));
    EXPECT_EQ(profile().settings().general().language(), "") << "the general sub-section went with it";
    // The document said false, which was well formed, yet the default true is back. A partly
    // applied section would show "de" and false here.
    EXPECT_TRUE(profile().settings().general().haptics());
    EXPECT_EQ(profile().settings().audio().musicVolume(), 1.0f);
    EXPECT_TRUE(log.Contains("\"audio\" is not an object", Engine::LogLevel::WARNING));
}

TEST_F(SectionsII, VersionResultsReadAsActionWordsAndWriteTheirStoredForm) {
    // Several spellings are read but one is written: "required", "Mandatory" and
    // "MANDATORY_UPDATE" all become "mandatory-update" at the next save. Words are matched as a
    // whole, so "update now" means NONE although it contains "update".
    const struct {
        const char* stored;
        UpdateAction reads;
        const char* writes;
    } cases[] = {
        {"mandatory-update", UpdateAction::MANDATORY_UPDATE, "mandatory-update"},
        {"MANDATORY_UPDATE", UpdateAction::MANDATORY_UPDATE, "mandatory-update"},
        {"required", UpdateAction::MANDATORY_UPDATE, "mandatory-update"},
        {"Mandatory", UpdateAction::MANDATORY_UPDATE, "mandatory-update"},
        {"suggested-update", UpdateAction::SUGGESTED_UPDATE, "suggested-update"},
        {"suggested", UpdateAction::SUGGESTED_UPDATE, "suggested-update"},
        {"none", UpdateAction::NONE, "none"},
        {"", UpdateAction::NONE, "none"},
        {"update now", UpdateAction::NONE, "none"},
    };
    auto& section = profile().versionUpdate();
    for (const auto& c : cases) {
        // Without the reset a row could pass on the value left by the one before, as the first
        // four expect the same action.
        section.Reset();
        section.Load(Json{{"result", c.stored}}, 1);
        EXPECT_EQ(section.result(), c.reads) << c.stored;
        EXPECT_EQ(section.Save(DateTime::MinValue)["result"], c.writes) << c.stored;
    }
    section.Reset();
    section.Load(Json::parse(R"({"version": "2.0"})"), 1);
    EXPECT_EQ(section.result(), UpdateAction::NONE) << "an absent result";
}

TEST_F(SectionsII, ConsentAndSegmentsReadTheirKeysAndNothingElse) {
    // Consent takes no synonyms, unlike the version results. "yes" does not count as granted:
    // whatever is not a key reads UNKNOWN.
    const struct {
        const char* consent;
        Consent reads;
    } consents[] = {
        {"granted", Consent::GRANTED}, {"denied", Consent::DENIED}, {"unknown", Consent::UNKNOWN},
        {"yes", Consent::UNKNOWN},     {"", Consent::UNKNOWN},
    };
    // The sub-section is loaded directly, so the JSON below has no enclosing "general" member.
    auto& general = profile().settings().general();
    for (const auto& c : consents) {
        general.Reset();
        general.Load(Json{{"consent", c.consent}}, 1);
        EXPECT_EQ(general.consent(), c.reads) << c.consent;
    }
    auto& segmentation = profile().segmentation();
    segmentation.Load(Json::parse(R"({"sourceSegment": "pay", "skillSegment": "group1", "habitSegment": "habit3"})"),
                      1);
    EXPECT_EQ(segmentation.sourceSegment(), Corvane::SourceSegment::PAY);
    EXPECT_EQ(segmentation.skillSegment(), Corvane::SkillSegment::GROUP_1);
    EXPECT_EQ(segmentation.habitSegment(), Corvane::HabitSegment::HABIT_3);
}

TEST_F(SectionsII, LoadingGatesOpensTheListedOnesAndNeverClosesAGate) {
    auto& gates = profile().progressGates();
    // Open in memory but missing from the list loaded next. Loading merges, so whoever wants
    // exactly the stored gates has to reset the section first, as Reread() does.
    gates.SetOpen(ProgressGate::PRE_MATCH, true);
    gates.Load(Json::parse(R"({"open": ["mainScreen"]})"), 1);
    EXPECT_TRUE(gates.IsOpen(ProgressGate::MAIN_SCREEN));
    EXPECT_TRUE(gates.IsOpen(ProgressGate::PRE_MATCH));
    EXPECT_FALSE(gates.IsOpen(ProgressGate::BOOSTERS));
    // Only two gates are open at this point, so the collection holds closed gates as well. The
    // number changes when a gate is added.
    EXPECT_EQ(gates.gates().size(), 12u);
    // PRE_MATCH was opened first and is still written second, so the output does not depend on the
    // order in which gates were opened.
    EXPECT_EQ(gates.Save(DateTime::MinValue), Json::parse(R"({"open": ["mainScreen", "preMatch"]})"))
        << "written in gate order";
}

TEST_F(SectionsII, AnOpenGateThatNamesNoGateIsSkippedAndOpensNothing) {
    TestSupport::LogCapture log;
    auto& gates = profile().progressGates();
    // Three entries that match no key, then a valid one at the end, so that stopping at the first
    // bad name would leave COMBO closed.
    gates.Load(Json::parse(R"({"open": ["mainMenu", "", "FREE_BOOSTER_BOX", "combo"]})"), 1);
    EXPECT_FALSE(gates.IsOpen(ProgressGate::MAIN_SCREEN)) << "an unknown name must not reveal the main screen";
    EXPECT_FALSE(gates.IsOpen(ProgressGate::FREE_BOOSTER_BOX)) << "a name in capitals is no key";
    EXPECT_TRUE(gates.IsOpen(ProgressGate::COMBO)) << "the rest of the list still loads";
    // The warning quotes the name as it was stored, which lets a misspelt key be found from the
    // log.
    EXPECT_TRUE(log.Contains("\"mainMenu\", which names no progress gate", Engine::LogLevel::WARNING));
    EXPECT_TRUE(log.Contains("\"FREE_BOOSTER_BOX\"", Engine::LogLevel::WARNING));
}

TEST_F(SectionsII, StoredDailyTaskRewardsKeepTheirAmountWhateverTheMultiplier) {
    // Drawn on a day with a multiplier of 2, the amounts already carry it; reading them again with a
    // different multiplier must not scale or round them a second time.
    Corvane::Config::instance().SetValue<float>("game.rewardMultiplier", 3.0f);
    auto& tasks = profile().dailyTasks();
    // With the multiplier of 3 applied while reading, the 12 coins would turn into 36 and the 3
    // boosters into 9.
    tasks.Load(Json::parse(R"({"rewards": [[{"type": "coin", "amount": 12}, {"type": "booster", "id": "fan",
                                            "amount": 3}], [{"type": "stage", "id": "stage002", "amount": 0}]]})"),
               1);
    // Fatal assertions, because the lines below index into both lists.
    ASSERT_EQ(tasks.rewards().size(), 2u);
    ASSERT_EQ(tasks.rewards()[0].size(), 2u);
    EXPECT_EQ(tasks.rewards()[0][0], Reward(Reward::Type::COIN, "", 12));
    EXPECT_EQ(tasks.rewards()[0][1], Reward(Reward::Type::BOOSTER, "fan", 3));
    // Zero is a valid stored amount and is not raised to a minimum.
    EXPECT_EQ(tasks.rewards()[1][0].amount(), 0);
    // ...and a save followed by a load gives the same rewards back, however often it happens.
    for (int round = 0; round < 3; ++round) tasks.Load(tasks.Save(DateTime::MinValue), 1);
    // After three further rounds the amount is still 12. A factor applied on either the way out or
    // the way in would have compounded.
    EXPECT_EQ(tasks.rewards()[0][0].amount(), 12);
}

TEST_F(SectionsII, PurchasesAreFoundByTheirExactProductId) {
    auto& purchases = profile().purchases();
    EXPECT_FALSE(purchases.WasPurchased("coins_1"));
    // The first amount is the price and the second the original price, to which the currency "EUR"
    // belongs in the stored record.
    purchases.Add("coins_1", DateTime(2026, 1, 5, 10, 0, 0, DateTimeKind::UTC), Corvane::Decimal::Parse("1.99").value(),
                  Corvane::Decimal::Parse("1.79").value(), "EUR");
    EXPECT_TRUE(purchases.WasPurchased("coins_1"));
    // Neither a difference in case nor a mere prefix of the id counts as a match.
    EXPECT_FALSE(purchases.WasPurchased("Coins_1"));
    EXPECT_FALSE(purchases.WasPurchased("coins"));
    // Prices are stored as strings, so "1.99" comes back digit for digit and not as a rounded
    // floating-point number.
    EXPECT_EQ(purchases.Save(DateTime::MinValue)["history"][0],
              Json::parse(R"({"product": "coins_1", "date": "20260105100000", "price": "1.99",
                              "originalPrice": "1.79", "originalCurrency": "EUR"})"));
}

TEST_F(SectionsII, PurchasesKeepTheirTransactionIdAndOlderRecordsHaveNone) {
    auto& purchases = profile().purchases();
    // The first record has no transactionId member, the second has one. Both must load from the
    // same list.
    purchases.Load(Json::parse(R"({"history": [
        {"product": "removeAds", "date": "20250101000000", "price": "2.99", "originalPrice": "2.99",
         "originalCurrency": "USD"},
        {"product": "coinPack500", "date": "20260105100000", "price": "4.99", "originalPrice": "4.99",
         "originalCurrency": "USD", "transactionId": "GPA.3301-7"}]})"),
                   1);
    ASSERT_EQ(purchases.history().size(), 2u);
    EXPECT_EQ(purchases.history()[0].transactionId(), "");
    EXPECT_EQ(purchases.history()[1].transactionId(), "GPA.3301-7");
    EXPECT_TRUE(purchases.HasTransaction("GPA.3301-7"));
    // The id is compared in full: the same text without its "-7" is another transaction.
    EXPECT_FALSE(purchases.HasTransaction("GPA.3301"));
    EXPECT_FALSE(purchases.HasTransaction(""));  // the older record does not match an unknown id
    const Json saved = purchases.Save(DateTime::MinValue);
    // An empty id is left out rather than written as "", so a record without one is saved in the
    // form it was read. The purchases in STORED_SECTIONS depend on this to come back unchanged.
    EXPECT_FALSE(saved["history"][0].contains("transactionId"));
    EXPECT_EQ(saved["history"][1]["transactionId"], "GPA.3301-7");
}

TEST_F(SectionsII, ResetReturnsEverySectionToItsDefaults) {
    // Taken before anything is loaded, so the expected defaults come from the profile itself and
    // not from a second list kept here.
    const Json defaults = profile().Serialize(DateTime::MinValue);
    for (const auto& [key, stored] : STORED_SECTIONS) {
        Section(key).Load(Json::parse(stored), 1);
        // Guards the test itself: if a sample equalled the defaults, the comparison after the
        // reset would pass even if Reset() did nothing to that section.
        ASSERT_NE(Section(key).Save(DateTime::MinValue), defaults[key]) << key << " holds something else now";
    }
    profile().Reset();
    const Json reset = profile().Serialize(DateTime::MinValue);
    // Only the sections loaded above are compared; the others were never changed here, so they
    // would prove nothing.
    for (const auto& [key, stored] : STORED_SECTIONS) EXPECT_EQ(reset[key], defaults[key]) << key;
}

}  // namespace
}  // namespace ProfileTests

// The support desk as the main scene sets it up: the player's facts in the desk's invisible fields, in
// order; the system description named by its API level; update checks only after a support visit within
// the last month; the VIP request; one view at a time, and the help centre counting as no visit.
#include "services/supportdesk/SupportDeskManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/platform/Application.h"
#include "engine/platform/TextCase.h"
#include "engine/time/DeviceClock.h"
#include "sdk/supportdesk/LocalSupportDesk.h"
#include "sdk/supportdesk/LocalSupportDeskComponents.h"
#include "sdk/supportdesk/SupportDeskComponents.h"
#include "tests/services/ServicesFixture.h"

namespace {

using Corvane::SupportDeskManager;
using Json = nlohmann::ordered_json;
using Table = SupportDeskManager::CustomFieldTable;

// The eleven written field ids as the main scene gives them, in writing order.
const std::vector<std::int64_t> WRITTEN_IDS = {360021834511, 360021834531, 360021834551, 360021834571,
                                               360021834591, 360021834611, 360021834631, 360021834651,
                                               360021834671, 360021834691, 360021834711};

// The tests script answers on this shared desk and read back what the manager sent to it. It
// outlives any one manager, so tests that loop over cases call Reset between them.
Sdk::LocalSupportDesk& Desk() {
    return Sdk::LocalSupportDesk::Shared();
}

// The manager's component entry of the shipped main scene.
Json MainSceneEntry() {
    const Json scene = Json::parse(*Engine::Resources::LoadText("Scenes/Main"));
    // Looks exactly one level down, at the children of each top-level node, and takes the
    // component at index 0. Moving the manager deeper in the scene, or putting another component
    // before it, breaks the lookup.
    for (const Json& group : scene.at("nodes"))
        for (const Json& child : group.value("children", Json::array()))
            if (child.value("name", "") == "SupportDeskManager") return child.at("components").at(0);
    // ADD_FAILURE marks the test as failed but doesn't stop it, so an empty entry is returned for
    // the caller to go on with.
    ADD_FAILURE() << "the main scene has no SupportDeskManager";
    return Json::object();
}

class SupportDeskTest : public ServicesTesting::ServicesTest {
protected:
    // Both values come back in the expected fields: the version as it stands, the system through
    // its API level, 29, as "Android 10.0".
    Engine::RuntimeOptions Options() override {
        Engine::RuntimeOptions options = ServicesTest::Options();
        options.application.version = "2.4.1";
        options.application.operatingSystem = "Android OS 10 / API-29 (QKQ1.190910.002/V12.0.3.0)";
        return options;
    }

    // Init is left to the tests, so that each can first fill the profile or script the desk's
    // answers.
    void SetUp() override {
        ServicesTest::SetUp();
        Sdk::RegisterSupportDeskComponents();
        MakeManager();
    }

    // The manager as the main scene sets it, under a "Managers" root, not started yet.
    void MakeManager() {
        // This root is what the desk's view object is expected to hang under once Init or an open
        // call creates it.
        managers = Engine::Node::Create("Managers");
        Engine::Node* node = Engine::Node::Create("SupportDeskManager");
        node->SetParent(managers);
        desk = node->AddComponent<SupportDeskManager>();
        const Json entry = MainSceneEntry();
        // The scene's values are loaded before any Init, so the ids and the priority under test
        // are the shipped ones and not defaults set in code.
        desk->LoadFields(Engine::Fields(entry, "SupportDeskManager"));
    }

    Engine::DateTime Now() { return Engine::DeviceClock::Current().LocalNow(); }
    Corvane::Profile& profile() { return Corvane::Profile::instance(); }

    Engine::Node* managers = nullptr;
    SupportDeskManager* desk = nullptr;
};

TEST_F(SupportDeskTest, TheSceneGivesThePriorityTheTemplateAndFifteenDistinctIds) {
    EXPECT_EQ(desk->initializationPriority(), 250);
    std::vector<std::int64_t> written;
    // Casting the running index to CustomField ties the enum's order to the writing order:
    // reordering the enumerators fails here even if the scene stays the same.
    for (int i = 0; i < SupportDeskManager::WRITTEN_CUSTOM_FIELDS; ++i)
        written.push_back(desk->customFieldId(static_cast<SupportDeskManager::CustomField>(i)));
    EXPECT_EQ(written, WRITTEN_IDS);
    // This id isn't among the eleven written ones; the field is set in the scene but not expected
    // in any write.
    EXPECT_EQ(desk->customFieldId(SupportDeskManager::CustomField::CLOUD_SAVE), 360021834791);
}

TEST_F(SupportDeskTest, ElevenFieldsAreWrittenInOrderBeforeTheViewOpens) {
    // The player id differs from run to run and is worked out in the loop, so `texts` holds the
    // other ten values and texts[i] belongs to WRITTEN_IDS[i + 1].
    struct Case {
        const char* name;
        Engine::NetworkReachability reachability;
        bool purchased;
        std::vector<std::string> texts;  // after the player id
    };
    // A missing fact is sent as an empty text and isn't left out: with no purchases the date and
    // product stay as two empty entries, so the later values keep their ids. The date is written
    // month first, 5 March 2026 becoming "03/05/2026".
    const std::vector<Case> cases = {
        {"mobile data, a purchase",
         Engine::NetworkReachability::VIA_CARRIER,
         true,
         {"1250", "17", "2.4.1", "lte/3g/4g_corvane", "Tessavale", "Android 10.0", "03/05/2026 14:07:09",
          "com.tessavale.coins.big", "ORG", "whale"}},
        {"local network, no purchases",
         Engine::NetworkReachability::VIA_LOCAL_AREA,
         false,
         {"1250", "17", "2.4.1", "wifi_corvane", "Tessavale", "Android 10.0", "", "", "ORG", "whale"}},
        {"offline",
         Engine::NetworkReachability::NOT_REACHABLE,
         false,
         {"1250", "17", "2.4.1", "", "Tessavale", "Android 10.0", "", "", "ORG", "whale"}},
    };
    SetConfig<std::string>("segmentation.playerCategory", "whale");
    profile().player().SetCoins(1250);
    profile().player().SetLevel(17);
    profile().segmentation().SetSourceSegment(Corvane::SourceSegment::ORG);
    // With a zero offset local time equals UTC, so the expected 14:07:09 holds on a machine in any
    // time zone.
    runtime().deviceClock().SetTimeZoneOffset(Engine::TimeSpan::Zero);
    desk->Init();
    // Init alone creates no view object here, since the profile holds no recent visit. The same
    // call returns the full table further down, once a view has been opened.
    EXPECT_FALSE(desk->SetInvisibleCustomFields()) << "no view object yet";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Application::SetInternetReachability(c.reachability);
        profile().purchases().Reset();
        if (c.purchased) {
            profile().purchases().Add("com.tessavale.coins.small",
                                      Engine::DateTime(2026, 1, 2, 9, 0, 0, Engine::DateTimeKind::UTC), 1, 1, "EUR");
            // The field is expected to name this purchase, the later of the two and also the last
            // one added.
            profile().purchases().Add("com.tessavale.coins.big",
                                      Engine::DateTime(2026, 3, 5, 14, 7, 9, Engine::DateTimeKind::UTC), 5, 5, "EUR");
        }
        Table expected;
        expected.emplace_back(WRITTEN_IDS[0], Engine::TextCase::ToUpperInvariant(Corvane::AnalyticsManager::userID()));
        for (std::size_t i = 0; i < c.texts.size(); ++i) expected.emplace_back(WRITTEN_IDS[i + 1], c.texts[i]);

        // Writes are compared as a difference, so those of earlier cases don't count.
        const std::size_t writes = Desk().customFieldWrites().size();
        desk->OpenSupportUI();
        Step(2);
        ASSERT_EQ(Desk().opened().size(), 1u);
        ASSERT_EQ(Desk().customFieldWrites().size(), writes + 1);
        // The desk keeps a write as a map sorted by id, which loses the writing order. Order is
        // therefore checked on the table that SetInvisibleCustomFields returns.
        const std::map<std::int64_t, std::string> sent(expected.begin(), expected.end());
        EXPECT_EQ(Desk().customFieldWrites().back(), sent);
        EXPECT_EQ(desk->SetInvisibleCustomFields(), expected);

        // The player leaves the view.
        desk->supportDeskInstance()->GetComponent<Sdk::LocalSupportDeskUI>()->Close();
        // The manager notices the closed view while frames run, so `showing` is read after a step.
        Step();
        EXPECT_FALSE(desk->showing);
        // Empties the list of opened views, without which the next case would not find exactly
        // one.
        Desk().Reset();
    }
}

TEST_F(SupportDeskTest, TheSystemIsNamedByItsApiLevel) {
    // The API level decides, not the release number: "12 / API-32" gives "12.0L". Letter case is
    // ignored. A text with no level, or with one the table lacks, such as 20, is returned
    // unchanged.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"Android OS 10 / API-29 (QKQ1.190910.002)", "Android 10.0"},
        {"Android OS 12 / API-32 (SP2A.220305.013)", "Android 12.0L"},
        {"android os 4.1.2 / api-16", "Android 4.1"},
        {"Android OS 14 / API-34", "Android 14.0"},
        {"Android OS 4.4W / API-20 (KKW)", "Android OS 4.4W / API-20 (KKW)"},
        {"Android OS / API-33 API-21", "Android 5.0"},  // the first row that matches, in table order
        {"Linux 6.1 x86_64", "Linux 6.1 x86_64"},
        {"", ""},
    };
    for (const auto& [description, expected] : cases)
        EXPECT_EQ(SupportDeskManager::GetOperatingSystemString(description), expected) << description;
    // Without an argument the application's own system text is used, the API-29 one from Options.
    EXPECT_EQ(SupportDeskManager::GetOperatingSystemString(), "Android 10.0");
}

TEST_F(SupportDeskTest, UpdateChecksStartOnlyAfterAVisitWithinThirtyDays) {
    struct Case {
        const char* name;
        double daysAgo;  // < 0: never
        bool checks;
    };
    const std::vector<Case> cases = {
        {"never opened", -1, false},
        {"31 days ago", 31, false},
        {"29 days ago", 29, true},
        {"an hour ago", 1.0 / 24, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case's manager has to be gone before the desk is reset, or its running
        // timer could add requests to this case's counts.
        Engine::Destroy(managers);
        Step();
        Desk().Reset();
        MakeManager();
        profile().support().Reset();
        // The visit date must be in the profile before Init, which decides there and then whether
        // to create the view object and start checking.
        if (c.daysAgo >= 0) profile().support().SetLastSupportUIDate(Now().AddDays(-c.daysAgo));
        desk->Init();
        EXPECT_EQ(desk->supportDeskInstance() != nullptr, c.checks);
        RunFor(1);
        // The first check falls within the first second. The 300 seconds that follow leave room
        // for exactly one more, giving 2.
        EXPECT_EQ(Desk().getAllRequests(), c.checks ? 1 : 0);
        EXPECT_EQ(Desk().getUpdatesRequests(), c.checks ? 1 : 0);
        RunFor(300);
        EXPECT_EQ(Desk().getAllRequests(), c.checks ? 2 : 0) << "every five minutes";
        if (c.checks) {
            EXPECT_EQ(desk->supportDeskInstance()->parent(), managers) << "under the topmost ancestor";
        }
        EXPECT_TRUE(Desk().opened().empty());
    }
}

TEST_F(SupportDeskTest, NewAgentCommentsAreReportedWhenTheirCountChanges) {
    profile().support().SetLastSupportUIDate(Now().AddDays(-2));
    // Counts the events apart from the stored number: only the changes 0 to 2 and 2 to 0 may raise
    // it, so it ends at 2 after four checks.
    int raised = 0;
    Engine::Subscription listener = SupportDeskManager::OnSupportRequestUpdated.Subscribe(nullptr, [&] { ++raised; });
    Desk().SetNewCommentsCount(2);
    desk->Init();
    RunFor(2);
    EXPECT_EQ(desk->unreadSupportRequestUpdates, 2);
    EXPECT_EQ(raised, 1);
    RunFor(300);  // the same count
    EXPECT_EQ(raised, 1);
    Desk().ScriptGetUpdates(Sdk::LocalAnswer::Fail("offline"));
    // The count changes together with the scripted failure, so a manager that read the count in
    // spite of the failure would show 0 here instead of 2.
    Desk().SetNewCommentsCount(0);
    RunFor(300);  // a failed answer changes nothing
    EXPECT_EQ(desk->unreadSupportRequestUpdates, 2);
    EXPECT_EQ(raised, 1);
    Desk().ScriptGetUpdates(Sdk::LocalAnswer::Succeed());
    RunFor(300);
    EXPECT_EQ(desk->unreadSupportRequestUpdates, 0);
    EXPECT_EQ(raised, 2);
}

TEST_F(SupportDeskTest, TheVipRequestCarriesTheFieldsAndCountsAsAVisit) {
    struct Case {
        const char* name;
        bool anonymous;
    };
    // One manager serves both cases and gets Init twice. The profile's support part is reset in
    // between, so the second visit date can't be left over from the first case.
    for (const Case& c : {Case{"anonymous: name and e-mail go along", true}, Case{"signed in", false}}) {
        SCOPED_TRACE(c.name);
        Desk().Reset();
        Desk().SetUser("Mira", "mira@example.com", c.anonymous);
        profile().support().Reset();
        desk->Init();
        const int savesBefore = saves;
        // Taken before the request, so the stored visit date must be the same moment or later.
        const Engine::DateTime filed = Now();
        const std::size_t before = Desk().requests().size();
        desk->CreateVIPRequest();
        Step(3);
        std::vector<Sdk::SupportRequest> requests = Desk().requests();
        ASSERT_EQ(requests.size(), before + 1);
        // Keeps only the newest request, which makes index 0 below the one just created.
        requests.erase(requests.begin(), requests.end() - 1);
        EXPECT_EQ(requests[0].subject, "Player has joined the VIP program!");
        EXPECT_EQ(requests[0].description, "Player has joined the VIP program!");
        EXPECT_TRUE(requests[0].tags.empty());
        // A requester goes along only for an anonymous user; for a signed-in one it must be
        // absent, not merely empty.
        if (c.anonymous) {
            ASSERT_TRUE(requests[0].requester);
            EXPECT_EQ(*requests[0].requester, (Sdk::SupportRequester{"Mira", "mira@example.com"}));
        } else {
            EXPECT_FALSE(requests[0].requester);
        }
        std::vector<std::int64_t> ids;
        for (const Sdk::SupportCustomField& field : requests[0].customFields) ids.push_back(field.id);
        EXPECT_EQ(ids, WRITTEN_IDS) << "in the table's order";
        // Index 5 follows player id, coins, level, version and network, so it is the game's name.
        EXPECT_EQ(requests[0].customFields[5].value, "Tessavale");
        EXPECT_GE(profile().support().lastSupportUIDate(), filed);
        EXPECT_GT(saves, savesBefore);
        EXPECT_TRUE(Desk().opened().empty()) << "no view opens";
        Step(3);
        // Creating the request counts as a support visit, which is enough to start the checks
        // without any view.
        EXPECT_EQ(Desk().getAllRequests(), 1) << "update checks start";
    }
}

TEST_F(SupportDeskTest, OneViewAtATimeAndTheHelpCentreIsNoVisit) {
    desk->Init();
    desk->OpenHelpCenterUI();
    desk->OpenHelpCenterUI();
    Step(3);
    ASSERT_EQ(Desk().opened().size(), 1u) << "a second open while a view shows does nothing";
    EXPECT_EQ(Desk().opened()[0].view, Sdk::LocalSupportDesk::View::HELP_CENTER);
    EXPECT_TRUE(desk->showing);
    // The same pointer closes the second view further down, so the manager has to keep one view
    // object for both openings.
    auto* ui = desk->supportDeskInstance()->GetComponent<Sdk::LocalSupportDeskUI>();
    ui->Close();
    // Ten minutes cover two check intervals, so checks wrongly started by the help centre would
    // show up in the count.
    RunFor(600);
    EXPECT_FALSE(desk->showing);
    EXPECT_EQ(profile().support().lastSupportUIDate(), Engine::DateTime::MinValue);
    EXPECT_EQ(Desk().getAllRequests(), 0) << "the help centre starts no checks";

    desk->OpenCreateRequestUI();
    Step(2);
    ASSERT_EQ(Desk().opened().size(), 2u);
    EXPECT_EQ(Desk().opened()[1].view, Sdk::LocalSupportDesk::View::CREATE_REQUEST);
    EXPECT_EQ(Desk().opened()[1].text, "");
    EXPECT_NE(profile().support().lastSupportUIDate(), Engine::DateTime::MinValue);
    // Two intervals pass while the view is open and both are held back. They don't pile up:
    // closing the view brings a single check.
    RunFor(600);
    EXPECT_EQ(Desk().getAllRequests(), 0) << "no checks while the view shows";
    ui->Close();
    Step();
    EXPECT_EQ(Desk().getAllRequests(), 1) << "a check in the frame the view is seen closed";
}

TEST_F(SupportDeskTest, ADeskThatNeverStartsLeavesTheViewUnopened) {
    // The desk never reports whether it is ready, so the open request stays pending. A pending
    // open must neither set `showing`, which would block later opens, nor store a visit date.
    Desk().ScriptReadiness(Sdk::LocalAnswer::Never());
    desk->Init();
    desk->OpenSupportUI();
    RunFor(60);
    EXPECT_TRUE(Desk().opened().empty());
    EXPECT_FALSE(desk->showing);
    EXPECT_EQ(profile().support().lastSupportUIDate(), Engine::DateTime::MinValue);
}

}  // namespace

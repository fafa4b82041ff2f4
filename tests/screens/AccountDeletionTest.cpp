// Deleting the account from its three popups on the booted game, against the account server scripted on the
// loopback server: the whole way to the confirmation, every way it can fail, the popup that cannot be
// closed while its requests run, and what never reaches the log.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/platform/Base64.h"
#include "engine/platform/BuildSettings.h"
#include "engine/platform/Gzip.h"
#include "foundation/AnalyticsManager.h"
#include "foundation/Config.h"
#include "foundation/OnlineTimeManager.h"
#include "profile/Profile.h"
#include "sdk/attribution/InstallAttribution.h"
#include "sdk/cloudservices/CloudServices.h"
#include "sdk/cloudservices/LocalCloudAnalytics.h"
#include "sdk/cloudstore/LocalCloudKeyValueStore.h"
#include "services/accountdeletion/DeleteAccountAcceptPopup.h"
#include "services/cloudsave/CloudSaveManager.h"
#include "tests/screens/ScreensFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TimeServiceReply.h"
#include "tests/support/UiDriver.h"
#include "ui/navigation/BusyOverlay.h"

namespace ScreensTest {
namespace {

using Corvane::DeleteAccountAcceptPopup;
using Corvane::Params;
using Corvane::Profile;
using TestSupport::GzippedBase64;
using TestSupport::LoopbackServer;
using TestSupport::UiDriver;
using Reply = TestSupport::LoopbackServer::Reply;

constexpr const char* SECRET =
    "Q7mZ2pK9xV4cT1nB8wR5yL3hJ6dF0gS2aE7uI4oP9kM1zX5cV8bN3qW6eR0tY2uI7oP4aS9dF1gH5jK8lZ3xC6vB0nM2qW7eR4tY9uI1oP"
    "5aS8dF3gH6jK0lZ2x";
constexpr const char* TOKEN = "tk-5f1c9e7a2b";
constexpr const char* TOKEN_PATH = "/1.0.0/5817/user/gettoken";
constexpr const char* DELETE_PATH = "/1.0.0/5817/account/delete_account_pavek";
// The popup prefixes end in a slash so that a child's name can be appended to form the path
// UiDriver looks up.
constexpr const char* WARNING = "deleteAccountWarning/Window/";
constexpr const char* ACCEPT = "deleteAccountAccept/Window/";

// The server's token reply JSON, as it goes over the wire (gzipped, then Base64).
std::string TokenReply(const std::string& token = TOKEN) {
    return GzippedBase64(R"({"status":"ok","data":{"token":")" + token +
                         R"(","friendlyid":"K3-77","group_id":4,"ts":"1767000000","expires":"1767003600",)"
                         R"("settings":{},"country_code":"DE","obsolete_version":false}})");
}

class AccountDeletionTest : public ScreensFixture {
protected:
    // These values come back in the request bodies: the operating system text as os_type "ANDROID"
    // and os_version "13", the version as game_build and the identifier as package_id. Changing
    // one here changes the bodies expected below.
    Engine::RuntimeOptions Options() override {
        Engine::RuntimeOptions options = TestSupport::GameOptions();
        options.application.operatingSystem = "Android OS 13 / API-33";
        options.application.version = "2.4.1";
        options.application.identifier = "com.tessavale.game";
        return options;
    }

    void SetUp() override {
        ScreensFixture::SetUp();
        // Both values are registered with the harness before the game boots, ahead of any request
        // that could carry them.
        game().harness().RegisterSecret(SECRET);
        game().harness().RegisterSecret(TOKEN);
        server = std::make_unique<LoopbackServer>();
        // One loopback server plays two parts, the time service and the account server. Its
        // address is known only once it exists, and the settings must be in place before a test
        // boots the game. The time service is answered at "/", which is why Paths leaves that path
        // out.
        Engine::BuildSettings::Set(Corvane::OnlineTimeManager::HOST_SETTING, server->Url(""));
        Engine::BuildSettings::Set(DeleteAccountAcceptPopup::HOST_SETTING, server->Url(""));
        Engine::BuildSettings::Set(DeleteAccountAcceptPopup::APP_SECRET_SETTING, SECRET);
        server->Script("/", Reply::With(TestSupport::TimeReply("2026-12-29 12:00:00.000000")));
    }

    void TearDown() override {
        // The game goes down before the server it talks to. The build settings are static and
        // would outlast this test, so they are taken back last.
        ScreensFixture::TearDown();
        server.reset();
        for (const char* name : {Corvane::OnlineTimeManager::HOST_SETTING, DeleteAccountAcceptPopup::HOST_SETTING,
                                 DeleteAccountAcceptPopup::APP_SECRET_SETTING}) {
            Engine::BuildSettings::Unset(name);
        }
    }

    // Boots with consent and terms settled and the trusted clock synchronised, a player with progress
    // (saved) and a cloud backup holding a copy.
    void BootPlayer(bool cloudBackup = true) {
        ASSERT_TRUE(Boot());
        Profile& profile = Profile::instance();
        profile.settings().general().SetConsent(Corvane::Consent::GRANTED);
        profile.player().SetTermsAccepted(true);
        // The warning popup goes on only while online, so the clock has to be ready before any
        // test tries to pass it.
        ASSERT_TRUE(RunUntil([] { return Corvane::OnlineTimeManager::instance->ready(); }));
        profile.player().SetTrophies(250);
        profile.player().SetLevel(7);
        // The progress must be on disk as well as in memory: the tests compare the saved 250
        // trophies after a failure, and a reset to 0 proves something only if another value was
        // saved before.
        ASSERT_TRUE(profile.Save());
        ASSERT_TRUE(Corvane::Config::instance().SetValue<bool>("cloudSave.enabled", cloudBackup));
        store().SetCloudFolder(cloud.path());
        const std::string copy = "{\"copy\":1}";
        // CloudCopyKept asks for the bytes in the cloud, so setting them is followed by a
        // synchronisation. Waiting for its callback makes sure the copy has arrived before a test
        // checks whether it was kept or wiped.
        store().SetBytes(Corvane::CloudSaveManager::CLOUD_DATA_KEY, Engine::Bytes(copy.begin(), copy.end()));
        bool synchronised = false;
        store().SynchronizeAsync([&](const Sdk::CloudSyncResult&) { synchronised = true; });
        ASSERT_TRUE(RunUntil([&] { return synchronised; }));
        // A second without any popup shows that the start-up is over, so that the popups seen
        // later are those of the deletion.
        RunFor(1.0);
        ASSERT_EQ(CurrentPopup(), "");
    }

    // Opens the warning as the settings popup does, goes on to the accept popup and turns its switch on.
    void ArmDeletion() {
        popups().Show("deleteAccountWarning", {}, Params());
        RunFor(1.0);
        ASSERT_EQ(CurrentPopup(), "deleteAccountWarning");
        ASSERT_TRUE(UiDriver::Tap(std::string(WARNING) + "ConfirmButton"));
        RunFor(1.0);
        ASSERT_EQ(CurrentPopup(), "deleteAccountAccept");
        // Off at every opening: only the disabled button shows.
        EXPECT_FALSE(UiDriver::IsShown(std::string(ACCEPT) + "DeleteConfirmButton"));
        EXPECT_TRUE(UiDriver::IsShown(std::string(ACCEPT) + "DeleteDisabledButton"));
        // The disabled button is only a picture of the real one.
        ASSERT_TRUE(UiDriver::Tap(std::string(ACCEPT) + "DeleteDisabledButton"));
        Step();
        ASSERT_EQ(CurrentPopup(), "deleteAccountAccept");
        EXPECT_FALSE(busyOverlay().showing());
        ASSERT_TRUE(UiDriver::Tap(std::string(ACCEPT) + "DeleteAccountToggleRow/DeleteAccountToggle"));
        RunFor(0.5);
        ASSERT_TRUE(UiDriver::IsShown(std::string(ACCEPT) + "DeleteConfirmButton"));
        EXPECT_FALSE(UiDriver::IsShown(std::string(ACCEPT) + "DeleteDisabledButton"));
    }

    // Presses the delete button and steps until the flow has left the accept popup (at most `seconds`).
    void Delete(double seconds = 10.0) {
        // The overlay is checked straight after the tap, with no step between, because a frame
        // without it would leave the popup open to a second touch.
        ASSERT_TRUE(UiDriver::Tap(std::string(ACCEPT) + "DeleteConfirmButton"));
        EXPECT_TRUE(busyOverlay().showing());
        // Waiting for the accept popup to go, and not for one particular successor, lets success
        // and failure share this helper; the test then names the popup it expects. The default of
        // 10 seconds leaves room for two requests of at most 4 seconds each.
        ASSERT_TRUE(RunUntil([] { return CurrentPopup() != "deleteAccountAccept"; }, seconds));
        Step();
    }

    static Sdk::LocalCloudKeyValueStore& store() { return Sdk::LocalCloudKeyValueStore::Shared(); }
    static Sdk::LocalCloudAnalytics& platformAnalytics() {
        // The cast is to a reference, so an analytics service of another kind throws std::bad_cast
        // here and does not give a null to trip over later.
        return dynamic_cast<Sdk::LocalCloudAnalytics&>(Sdk::CloudServices::Current().analytics());
    }
    static Corvane::BusyOverlay& busyOverlay() { return *Corvane::BusyOverlay::instance; }
    bool CloudCopyKept() { return store().GetCloudBytes(Corvane::CloudSaveManager::CLOUD_DATA_KEY).has_value(); }
    // Lists the account requests as method and path in order of arrival, so one comparison covers
    // what was sent, how often and in which sequence.
    std::vector<std::string> Paths() const {
        std::vector<std::string> paths;
        for (const auto& request : server->Requests())
            if (request.path != "/") paths.push_back(request.method + " " + request.path);
        return paths;
    }
    // Returns a copy of the first request to that path, or nothing if none came. A test must check
    // the result before it reads the body.
    std::optional<LoopbackServer::Received> Request(const std::string& path) const {
        for (const auto& request : server->Requests())
            if (request.path == path) return request;
        return std::nullopt;
    }

    // Held by pointer so that TearDown can end the server at a chosen moment, after the game and
    // before the fixture itself is destroyed.
    std::unique_ptr<LoopbackServer> server;
    TestSupport::TempFolder cloud;
};

TEST_F(AccountDeletionTest, ADeletionTheServerAcceptsWipesCloudAnalyticsAndProfileAndEndsOnTheQuitNotice) {
    TestSupport::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(BootPlayer());
    server->Script(TOKEN_PATH, Reply::With(TokenReply()));
    // The deletion counts as accepted with 202 here and with 200 in the next test. Other codes of
    // the 200 range do not: 201 and 204 are among the failures further down.
    server->Script(DELETE_PATH, Reply::With(R"({"permission":"granted"})", 202));
    ASSERT_NO_FATAL_FAILURE(ArmDeletion());
    ASSERT_NO_FATAL_FAILURE(Delete());

    // The token must be asked for first, because the deletion's body carries it. Exactly two
    // requests also rules out a retry.
    EXPECT_EQ(Paths(),
              (std::vector<std::string>{"POST " + std::string(TOKEN_PATH), "POST " + std::string(DELETE_PATH)}));
    const auto token = Request(TOKEN_PATH);
    ASSERT_TRUE(token);
    // The body is compared as text, which pins the order of the members and the empty ones too. A
    // member added, dropped or moved in the popup's request shows up here.
    EXPECT_EQ(token->body,
              std::string(R"({"advertisement_id":"test_id","appsflyer_id":"","bigquery_id":"","ios_cloud_id":"",)"
                          R"("os_type":"ANDROID","os_version":"13","cocos_engine":"unity","game_build":"2.4.1",)"
                          R"("user_locale":"unknown","git_specifier":"","stratup":"","secret":")") +
                  SECRET + "\"}");
    const auto deletion = Request(DELETE_PATH);
    ASSERT_TRUE(deletion);
    // The ids are read from the running game, since they are not fixed values; only the shape of
    // the player id, three groups of four, can be written down.
    const std::string playerId = Corvane::AnalyticsManager::userID();
    EXPECT_TRUE(std::regex_match(playerId, std::regex("[0-9a-z]{4}-[0-9a-z]{4}-[0-9a-z]{4}"))) << playerId;
    const std::string deviceId = Sdk::InstallAttribution::Current().GetDeviceId();
    EXPECT_FALSE(deviceId.empty());
    EXPECT_EQ(deletion->body, R"({"token":"tk-5f1c9e7a2b","hashed_id":")" + playerId + R"(","af_id":")" + deviceId +
                                  R"(","package_id":"com.tessavale.game"})");
    for (const auto* request : {&*token, &*deletion}) {
        // No header of the game's own, and the body goes whole without asking to continue first.
        EXPECT_FALSE(request->HasHeader("Expect"));
        EXPECT_FALSE(request->HasHeader("Authorization"));
    }

    EXPECT_EQ(CurrentPopup(), "deleteAccountConfirmation");
    EXPECT_FALSE(busyOverlay().showing());
    // The wipe covers four places: the cloud copy, the platform's analytics, asked exactly once,
    // the profile on disk and the accepted terms. The failure tests below check that the first
    // three are left alone.
    EXPECT_FALSE(CloudCopyKept());
    EXPECT_EQ(platformAnalytics().deletionRequests().size(), 1u);
    EXPECT_EQ(Saved("player/trophies"), 0);
    EXPECT_EQ(Saved("player/level"), 0);
    EXPECT_EQ(Saved("player/termsAccepted"), false);

    // The notice can only be answered: the dimmer and Escape leave it up, its button quits.
    UiDriver::TapAt(Engine::Vector2(20, 20));
    // Key returning true says only that the key was delivered; the popup still being there half a
    // second later is the real check.
    ASSERT_TRUE(UiDriver::Key("Escape"));
    RunFor(0.5);
    EXPECT_EQ(CurrentPopup(), "deleteAccountConfirmation");
    EXPECT_FALSE(Engine::Application::quitRequested());
    ASSERT_TRUE(UiDriver::Tap("deleteAccountConfirmation/Window/ConfirmButton"));
    EXPECT_TRUE(Engine::Application::quitRequested());

    // Neither the secret nor the token nor either body reaches the log.
    for (const auto& line : log.lines()) {
        // The two member names stand for the request bodies and the encoded text for the reply, so
        // a body logged with its values masked is still caught.
        for (const std::string& secret : {std::string(SECRET), std::string(TOKEN), std::string("advertisement_id"),
                                          std::string("hashed_id"), TokenReply()}) {
            // The positions are compared, not the texts, and the message is fixed, so a failure
            // here does not itself print the secret.
            EXPECT_EQ(line.text.find(secret), std::string::npos) << "a log line holds what must stay out of it";
        }
    }
}

TEST_F(AccountDeletionTest, WithTheCloudBackupOffTheDeletionStillResetsTheProfileAndConfirms) {
    // Only the backup switch differs from the test above; the cloud still holds its copy, so there
    // is something that could wrongly be deleted.
    ASSERT_NO_FATAL_FAILURE(BootPlayer(false));
    server->Script(TOKEN_PATH, Reply::With(TokenReply()));
    // An empty body is enough: the status alone decides whether the deletion was accepted.
    server->Script(DELETE_PATH, Reply::With("", 200));
    ASSERT_NO_FATAL_FAILURE(ArmDeletion());
    ASSERT_NO_FATAL_FAILURE(Delete());
    EXPECT_EQ(CurrentPopup(), "deleteAccountConfirmation");
    EXPECT_TRUE(CloudCopyKept());  // a backup switched off is left as it is
    EXPECT_EQ(platformAnalytics().deletionRequests().size(), 1u);
    EXPECT_EQ(Saved("player/trophies"), 0);
    EXPECT_FALSE(busyOverlay().showing());
}

// Every way the server side can fail ends on the connection notice with nothing local touched; the cases run
// one after the other on one game, so each also shows that the accept popup opens with the switch off again.
struct FailureCase {
    const char* name;
    std::optional<Reply> token;     // none: not scripted (404)
    std::optional<Reply> deletion;  // none: not scripted (404)
    // Whether the deletion request is expected to go out: false wherever the token step fails,
    // true where only the deletion's own answer is bad.
    bool deletionSent;
};

// A reply that leaves the request hanging, so only the game's own time limit can end it.
Reply NoAnswer() {
    Reply reply;
    reply.noAnswer = true;
    return reply;
}

Reply Oversized() {
    // 1.5 MiB of JSON once inflated, a few kilobytes on the wire.
    return Reply::With(GzippedBase64(R"({"data":{"token":"tk-big","pad":")" + std::string(1536 * 1024, 'a') + "\"}}"));
}

TEST_F(AccountDeletionTest, EveryServerFailureEndsOnTheConnectionNoticeAndTouchesNothing) {
    // Each token failure is paired with a deletion that would succeed. Had the flow gone on
    // regardless, it would end on the confirmation and the case would fail. A 202 is refused for
    // the token although the deletion takes it. The truncated case keeps 24 Base64 characters,
    // which decode to 18 bytes: the 10-byte gzip header and 8 bytes more, so it starts like a good
    // reply and breaks off inside.
    const std::vector<FailureCase> cases = {
        {"token 202", Reply::With(TokenReply(), 202), Reply::With("", 200), false},
        {"token 500", Reply::With(TokenReply(), 500), Reply::With("", 200), false},
        {"token not found", std::nullopt, Reply::With("", 200), false},
        {"token empty body", Reply::With(""), Reply::With("", 200), false},
        {"token bad Base64", Reply::With("H4sI*not*base64"), Reply::With("", 200), false},
        {"token not gzip", Reply::With(Engine::Base64::Encode(std::string("{\"data\":{\"token\":\"x\"}}"))),
         Reply::With("", 200), false},
        {"token truncated gzip", Reply::With(TokenReply().substr(0, 24)), Reply::With("", 200), false},
        {"token bad JSON", Reply::With(GzippedBase64("{\"data\":")), Reply::With("", 200), false},
        {"token without data", Reply::With(GzippedBase64(R"({"status":"ok"})")), Reply::With("", 200), false},
        {"token data not an object", Reply::With(GzippedBase64(R"({"data":"tk"})")), Reply::With("", 200), false},
        {"token empty", Reply::With(TokenReply("")), Reply::With("", 200), false},
        {"token over 1 MiB inflated", Oversized(), Reply::With("", 200), false},
        {"delete 201", Reply::With(TokenReply()), Reply::With("", 201), true},
        {"delete 204", Reply::With(TokenReply()), Reply::With("", 204), true},
        {"delete 403", Reply::With(TokenReply()), Reply::With(R"({"permission":"denied"})", 403), true},
        {"delete not found", Reply::With(TokenReply()), std::nullopt, true},
    };
    ASSERT_NO_FATAL_FAILURE(BootPlayer());
    TestSupport::LogCapture log;
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The server's list of requests grows over all cases, so each case remembers where it
        // began and looks only at what came after.
        const std::size_t before = server->RequestCount();
        // Both paths are scripted anew every time, since a reply left from the case before would
        // otherwise answer this one.
        server->Script(TOKEN_PATH, c.token ? *c.token : Reply::With("", 404));
        server->Script(DELETE_PATH, c.deletion ? *c.deletion : Reply::With("", 404));
        ASSERT_NO_FATAL_FAILURE(ArmDeletion());
        ASSERT_NO_FATAL_FAILURE(Delete());
        EXPECT_EQ(CurrentPopup(), "deleteAccountConnection");
        EXPECT_FALSE(busyOverlay().showing());
        std::vector<std::string> sent;
        const auto requests = server->Requests();
        for (std::size_t i = before; i < requests.size(); ++i) sent.push_back(requests[i].path);
        std::vector<std::string> expected = {TOKEN_PATH};
        if (c.deletionSent) expected.push_back(DELETE_PATH);
        EXPECT_EQ(sent, expected);
        EXPECT_TRUE(CloudCopyKept());
        EXPECT_TRUE(platformAnalytics().deletionRequests().empty());
        // Memory and disk are both checked: a reset not yet saved would show only in the first,
        // and one already written only in the second if the profile had been restored.
        EXPECT_EQ(Profile::instance().player().trophies(), 250);
        EXPECT_EQ(Saved("player/trophies"), 250);
        // The notice closes back to the screen; the next case starts again from the warning.
        ASSERT_TRUE(UiDriver::Tap("deleteAccountConnection/Window/ConfirmButton"));
        RunFor(0.5);
        // ArmDeletion needs an empty screen, so a notice that stayed up has to stop the loop here
        // and not confuse the next case.
        ASSERT_EQ(CurrentPopup(), "");
    }
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.text.find(TOKEN), std::string::npos);
        EXPECT_EQ(line.text.find("advertisement_id"), std::string::npos);
    }
}

TEST_F(AccountDeletionTest, EachRequestWithoutAnswerFailsAfterItsOwnFourSeconds) {
    ASSERT_NO_FATAL_FAILURE(BootPlayer());
    struct Case {
        const char* name;
        // When set, the token arrives after this many seconds and the deletion is the request left
        // hanging.
        std::optional<double> tokenDelay;  // none: the token request never answers
        double failsAfter;                 // seconds from the press
    };
    // The second case tells two separate limits from one shared limit: the token takes 2 s, then
    // the deletion has its own 4 s, so the failure comes at 6 s. A single limit over both would
    // have ended it at 4 s.
    const std::vector<Case> cases = {{"the token never answers", std::nullopt, 4.0},
                                     {"the deletion never answers, asked 2 s on", 2.0, 6.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reply token = Reply::With(TokenReply());
        if (c.tokenDelay)
            token.delay = *c.tokenDelay;
        else
            token.noAnswer = true;
        server->Script(TOKEN_PATH, token);
        server->Script(DELETE_PATH, NoAnswer());
        ASSERT_NO_FATAL_FAILURE(ArmDeletion());
        ASSERT_TRUE(UiDriver::Tap(std::string(ACCEPT) + "DeleteConfirmButton"));
        // The check brackets the limit by a quarter of a second on either side: for 4.0 the popup
        // is still busy at 3.75 s and gone at 4.25 s. Steps much longer than that would blur the
        // result.
        RunFor(c.failsAfter - 0.25);
        EXPECT_EQ(CurrentPopup(), "deleteAccountAccept");
        EXPECT_TRUE(busyOverlay().showing());
        RunFor(0.5);
        EXPECT_EQ(CurrentPopup(), "deleteAccountConnection");
        EXPECT_FALSE(busyOverlay().showing());
        EXPECT_EQ(Saved("player/trophies"), 250);
        ASSERT_TRUE(UiDriver::Tap("deleteAccountConnection/Window/ConfirmButton"));
        RunFor(0.5);
    }
}

TEST_F(AccountDeletionTest, WithoutAnAccountServerNothingIsSentAndTheNoticeShows) {
    ASSERT_NO_FATAL_FAILURE(BootPlayer());
    // The address is cleared only after the boot, so the popup has to read it when the deletion
    // starts and not keep an earlier copy.
    Engine::BuildSettings::Set(DeleteAccountAcceptPopup::HOST_SETTING, "");
    ASSERT_NO_FATAL_FAILURE(ArmDeletion());
    // One second is well under the 4 second limit, so the notice must come from the missing
    // address and not from a request that timed out.
    ASSERT_NO_FATAL_FAILURE(Delete(1.0));
    EXPECT_EQ(CurrentPopup(), "deleteAccountConnection");
    EXPECT_TRUE(Paths().empty());
    EXPECT_EQ(Saved("player/trophies"), 250);
}

TEST_F(AccountDeletionTest, WhileTheRequestsRunNothingClosesTheAcceptPopup) {
    ASSERT_NO_FATAL_FAILURE(BootPlayer());
    Reply slow = Reply::With(TokenReply());
    // Three seconds stay inside the 4 second limit, which leaves time to try every way out while
    // the token is still awaited and yet lets the flow succeed.
    slow.delay = 3.0;
    server->Script(TOKEN_PATH, slow);
    server->Script(DELETE_PATH, Reply::With("", 202));
    ASSERT_NO_FATAL_FAILURE(ArmDeletion());
    ASSERT_TRUE(UiDriver::Tap(std::string(ACCEPT) + "DeleteConfirmButton"));
    Step();

    // The popup is fetched directly because the overlay keeps touches from it; calling OnClick
    // tests the popup's own guard apart from the overlay.
    auto* accept = dynamic_cast<DeleteAccountAcceptPopup*>(popups().GetCurrentPopup());
    ASSERT_NE(accept, nullptr);
    EXPECT_TRUE(accept->busy());
    ASSERT_TRUE(UiDriver::Key("Escape"));
    accept->OnClick("CloseButton");  // what the dimmer hands on, were it not under the busy overlay
    // A second press while busy must not start a second flow. The request count at the end is what
    // proves it: another token request would make it more than three.
    accept->OnClick("DeleteConfirmButton");
    EXPECT_FALSE(UiDriver::TryTap(std::string(ACCEPT) + "CloseButton"));  // the overlay takes the touch
    Step();
    EXPECT_EQ(CurrentPopup(), "deleteAccountAccept");
    EXPECT_TRUE(busyOverlay().showing());

    // The refused attempts must not have upset the running requests: the flow still reaches the
    // confirmation.
    ASSERT_TRUE(RunUntil([] { return CurrentPopup() == "deleteAccountConfirmation"; }, 5.0));
    EXPECT_EQ(server->Requests().size(), 3u);  // the time service, one token and one deletion request
}

TEST_F(AccountDeletionTest, AnAcceptPopupHiddenFromOutsideDropsItsRequestsAndTheOverlay) {
    ASSERT_NO_FATAL_FAILURE(BootPlayer());
    // The token never arrives, so the popup is sure to be waiting on its request when it is
    // closed.
    server->Script(TOKEN_PATH, NoAnswer());
    ASSERT_NO_FATAL_FAILURE(ArmDeletion());
    ASSERT_TRUE(UiDriver::Tap(std::string(ACCEPT) + "DeleteConfirmButton"));
    RunFor(1.0);
    popups().Close();  // every popup at once, as a screen change may do
    Step();
    EXPECT_FALSE(busyOverlay().showing());
    // Five more seconds go past the moment the request would have run out, 4 s after the press. A
    // callback still alive then would open the connection notice over an empty screen.
    RunFor(5.0);
    EXPECT_EQ(CurrentPopup(), "");
    EXPECT_EQ(Saved("player/trophies"), 250);
}

// The warning and the accept popup before anything is sent.
TEST_F(AccountDeletionTest, TheWarningGoesOnOnlyWhileOnlineAndEveryOtherWayOutCancels) {
    ASSERT_NO_FATAL_FAILURE(BootPlayer());
    struct Closed {
        bool canceled;
    };
    // Empty until the popup's callback runs, which keeps "not closed yet" apart from "closed
    // without cancelling".
    std::optional<Closed> closed;
    // Clears the last result before showing the popup, so that a callback from the previous round
    // cannot pass for this one.
    auto open = [&](const char* id) {
        closed.reset();
        popups().Show(
            id, [&](bool canceled, const Params&) { closed = Closed{canceled}; }, Params());
        RunFor(1.0);
        ASSERT_EQ(CurrentPopup(), id);
    };
    for (const char* id : {"deleteAccountWarning", "deleteAccountAccept"}) {
        for (const char* action : {"Escape", "Dimmer", "CancelButton", "CloseButton"}) {
            SCOPED_TRACE(std::string(id) + " " + action);
            const std::string root = std::string(id) + "/Window/";
            if (std::string(action) == "CancelButton" && !UiDriver::Find(root + "CancelButton")) continue;
            ASSERT_NO_FATAL_FAILURE(open(id));
            if (std::string(action) == "Escape")
                ASSERT_TRUE(UiDriver::Key("Escape"));
            else if (std::string(action) == "Dimmer")
                UiDriver::TapAt(Engine::Vector2(20, 20));
            else
                ASSERT_TRUE(UiDriver::Tap(root + action));
            Step();
            EXPECT_EQ(CurrentPopup(), "");
            ASSERT_TRUE(closed);
            EXPECT_TRUE(closed->canceled);
        }
    }

    // Offline, the warning keeps itself open under the connection notice.
    Corvane::OnlineTimeManager::instance->SetCheatForceOffline(true);
    ASSERT_NO_FATAL_FAILURE(open("deleteAccountWarning"));
    ASSERT_TRUE(UiDriver::Tap(std::string(WARNING) + "ConfirmButton"));
    RunFor(1.0);
    // The stack is compared whole, since CurrentPopup would show only the notice on top and not
    // that the warning is still beneath it.
    EXPECT_EQ(popups().navigationStack(),
              (std::vector<std::string>{"deleteAccountWarning", "deleteAccountConnection"}));
    // The callback must not have run: the warning has neither been confirmed nor cancelled.
    EXPECT_FALSE(closed);
    Corvane::OnlineTimeManager::instance->SetCheatForceOffline(false);
    EXPECT_TRUE(Paths().empty());
}

// ---- the wire on its own

TEST(AccountDeletionWire, TheOperatingSystemVersionIsTheFirstRunOfDigitsDotsAndBars) {
    // The run ends at the first other character, so "13 / API-33" gives 13 and the 33 is not
    // joined on. A bar counts as part of it, hence "17.2|" with the bar kept. Text without digits
    // gives an empty string, not an error.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"Android OS 13 / API-33", "13"},
        {"Android OS 10.0.1 / API-29 (QKQ1)", "10.0.1"},
        {"iOS 17.2|beta", "17.2|"},
        {"Linux", ""},
        {"", ""},
    };
    for (const auto& [description, version] : cases)
        EXPECT_EQ(DeleteAccountAcceptPopup::GetOperatingSystemVersion(description), version) << description;
}

TEST(AccountDeletionWire, TheTokenReplyIsReadOnlyFromA200WithATokenInItsData) {
    EXPECT_EQ(DeleteAccountAcceptPopup::DecompressString(GzippedBase64("{\"a\":1}")), "{\"a\":1}");
    EXPECT_EQ(DeleteAccountAcceptPopup::DecompressString(""), std::nullopt);
    // A bare zlib stream is not the gzip the server sends.
    Engine::Bytes zlib;
    // Same compression, different wrapper: zlib has its own header and checksum, so the reader
    // must insist on the gzip form and not accept whatever inflates.
    ASSERT_TRUE(Engine::Gzip::Deflate(Engine::AsBytes(std::string("{}")), zlib, Engine::Gzip::Format::ZLIB));
    EXPECT_EQ(DeleteAccountAcceptPopup::DecompressString(Engine::Base64::Encode(zlib)), std::nullopt);
    // Exactly at the cap still reads; one byte over does not.
    const std::string atCap(DeleteAccountAcceptPopup::MAX_TOKEN_REPLY_BYTES, 'x');
    // Sizes are compared and not the texts, which keeps a failure from printing a megabyte of
    // output.
    EXPECT_EQ(DeleteAccountAcceptPopup::DecompressString(GzippedBase64(atCap))->size(), atCap.size());
    EXPECT_EQ(DeleteAccountAcceptPopup::DecompressString(GzippedBase64(atCap + "x")), std::nullopt);

    const auto reply = DeleteAccountAcceptPopup::ReadTokenReply(200, TokenReply());
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->token, TOKEN);
    EXPECT_EQ(reply->friendlyid, "K3-77");
    EXPECT_EQ(reply->group_id, 4);
    EXPECT_EQ(reply->country_code, "DE");
    EXPECT_FALSE(DeleteAccountAcceptPopup::ReadTokenReply(202, TokenReply()));
    // This is the value DecompressString and the transport give when there is no usable body, so a
    // 200 alone is not enough.
    EXPECT_FALSE(DeleteAccountAcceptPopup::ReadTokenReply(200, std::nullopt));
    // Members of another kind keep their defaults; the token alone decides.
    const auto odd = DeleteAccountAcceptPopup::ReadTokenReply(
        200, GzippedBase64(R"({"data":{"token":"t","group_id":"4","obsolete_version":1}})"));
    ASSERT_TRUE(odd);
    // Nothing is converted: the text "4" does not become the number 4, nor does the number 1
    // become true. The reply is still accepted because its token is a proper string.
    EXPECT_EQ(odd->group_id, 0);
    EXPECT_FALSE(odd->obsolete_version);
}

}  // namespace
}  // namespace ScreensTest

// The local support desk: a view template names the SDK's components and gets the stand-in's; the view
// object becomes ready as scripted; provider calls answer on the frame loop; the player's requests and the
// device's request store stay with the install.
#include "sdk/supportdesk/LocalSupportDesk.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "sdk/supportdesk/LocalSupportDeskComponents.h"
#include "sdk/supportdesk/SupportDeskComponents.h"
#include "tests/sdk/SdkTestFrames.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestRuntime.h"

namespace {

using Json = nlohmann::ordered_json;
using Sdk::LocalAnswer;

// Drives the local support desk through the runtime's frame loop and checks what a caller gets
// back. A test has a runtime in place before it touches the desk, scripts or fills the desk, then
// acts through a view object's components or through the provider interface and steps frames until
// the answer is due. The desk is one shared object, so the components and the checks see the same
// state. Frames are the clock: a scripted delay of 2 s is expected after 16 of them, an eighth of
// a second each.
Sdk::LocalSupportDesk& Desk() {
    return Sdk::LocalSupportDesk::Shared();
}

// The view object as a scene sets it: one node with the SDK's two components.
Engine::Node* MakeViewObject() {
    // The template names its components by text, so their types have to be registered before it is
    // instantiated.
    Sdk::RegisterSupportDeskComponents();
    const Json view = {{"name", "SupportDesk"},
                       {"components", Json::array({{{"type", "SupportDeskMain"}}, {{"type", "SupportDeskUI"}}})}};
    return Engine::Resources::InstantiateJson(view);
}

TEST(LocalSupportDesk, AViewObjectBecomesReadyAsScripted) {
    struct Case {
        const char* name;
        bool scripted;
        LocalAnswer readiness;
        int frames;  // -1: never
    };
    const std::vector<Case> cases = {
        {"unscripted: the next frame", false, {}, 1},
        {"after 2 s", true, LocalAnswer::Succeed(2.0), 16},
        {"fails to start", true, LocalAnswer::Fail("no account"), -1},
        {"never", true, LocalAnswer::Never(), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::TestRuntime runtime(SdkTest::Frames());
        // The script goes in before the view object exists. The unscripted row skips this call, so
        // its empty answer is never read and the desk's default applies.
        if (c.scripted) Desk().ScriptReadiness(c.readiness);
        Engine::Node* view = MakeViewObject();
        ASSERT_TRUE(view);
        auto* main = view->GetComponent<Sdk::SupportDeskMain>();
        ASSERT_TRUE(main);
        EXPECT_TRUE(dynamic_cast<Sdk::LocalSupportDeskMain*>(main));
        int frames = 0;
        // The cap of 40 frames is 5 s, well past the 16 frames of the slowest row that succeeds. A
        // view that never gets ready leaves the loop by the cap, which is why 40 is the count
        // expected for -1.
        while (!main->IsInitialized() && frames < 40) {
            runtime.Step();
            ++frames;
        }
        EXPECT_EQ(frames, c.frames < 0 ? 40 : c.frames);
        // Readiness and the provider go together: a start that failed or never came leaves the
        // pointer null.
        EXPECT_EQ(main->provider() != nullptr, c.frames >= 0);
    }
}

TEST(LocalSupportDesk, TheViewsOpenTheirCanvasAndTakeTheInvisibleFields) {
    TestSupport::TestRuntime runtime(SdkTest::Frames());
    Desk().SetUser("Mira", "mira@example.com", false);
    Engine::Node* view = MakeViewObject();
    // One frame is enough because readiness is unscripted here.
    runtime.Step();
    auto* main = view->GetComponent<Sdk::SupportDeskMain>();
    auto* ui = view->GetComponent<Sdk::SupportDeskUI>();
    ASSERT_TRUE(ui);
    EXPECT_EQ(main->userName(), "Mira");
    EXPECT_EQ(main->userEmail(), "mira@example.com");
    EXPECT_FALSE(main->IsAnonymous());
    EXPECT_FALSE(ui->supportCanvasActive());
    ui->SetInvisibleCustomFields({{360001, "AB12-CD34-EF56"}, {360002, "1500"}});
    ui->OpenCreateRequest("");
    EXPECT_TRUE(ui->supportCanvasActive());
    static_cast<Sdk::LocalSupportDeskUI*>(ui)->Close();
    EXPECT_FALSE(ui->supportCanvasActive());
    ui->OpenHelpCenter();
    ASSERT_EQ(Desk().opened().size(), 2u);
    EXPECT_EQ(Desk().opened()[0].view, Sdk::LocalSupportDesk::View::CREATE_REQUEST);
    EXPECT_EQ(Desk().opened()[1].view, Sdk::LocalSupportDesk::View::HELP_CENTER);
    // Both fields went in with one call, so they make one write, a map keyed by the field id.
    // Opening the two views adds no write of its own.
    ASSERT_EQ(Desk().customFieldWrites().size(), 1u);
    EXPECT_EQ(Desk().customFieldWrites()[0].at(360001), "AB12-CD34-EF56");
}

TEST(LocalSupportDesk, ProviderCallsAnswerOnTheFrameLoopAsScripted) {
    struct Case {
        const char* name;
        LocalAnswer answer;
        std::optional<bool> error;  // none: no answer
        int frames;
    };
    const std::vector<Case> cases = {
        {"answered", LocalAnswer::Succeed(), false, 1},
        {"failed with a reason", LocalAnswer::Fail("offline"), true, 1},
        {"after 2 s", LocalAnswer::Succeed(2.0), false, 16},
        {"never", LocalAnswer::Never(), std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::TestRuntime runtime(SdkTest::Frames());
        // Both calls get the same answer, so the loop below can wait for the updates alone and
        // then expect the requests to have arrived too.
        Desk().ScriptGetAllRequests(c.answer);
        Desk().ScriptGetUpdates(c.answer);
        Desk().SetNewCommentsCount(2);
        std::optional<Sdk::SupportRequestsResponse> requests;
        std::optional<Sdk::SupportUpdatesResponse> updates;
        Sdk::SupportProvider& provider = Desk();
        provider.GetAllRequests([&](const Sdk::SupportRequestsResponse& r) { requests = r; });
        provider.GetUpdatesForRequests([&](const Sdk::SupportUpdatesResponse& r) { updates = r; });
        int frames = 0;
        while (!updates && frames < 40) {
            runtime.Step();
            ++frames;
        }
        ASSERT_EQ(updates.has_value(), c.error.has_value());
        ASSERT_EQ(requests.has_value(), c.error.has_value());
        // The silent row ends here, so its frame count of 0 is never compared.
        if (!updates) continue;
        EXPECT_EQ(frames, c.frames);
        EXPECT_EQ(updates->isError, *c.error);
        EXPECT_EQ(requests->isError, *c.error);
        // An error leaves the count empty, neither zero nor the 2 set above, so a caller can tell
        // a failure from "no new comments".
        EXPECT_EQ(updates->newCommentsCount, *c.error ? std::nullopt : std::optional<int>(2));
        EXPECT_EQ(requests->error, *c.error ? "offline" : "");
    }
}

TEST(LocalSupportDesk, RequestsAndTheDeviceStoreSurviveTheNextStart) {
    // Declared outside the inner block, so the folder outlives the first runtime. That runtime is
    // gone before the second one opens the same path.
    TestSupport::TempFolder install;
    {
        TestSupport::TestRuntime runtime(SdkTest::Frames(install.path()));
        Sdk::CreateRequestWrapper vip;
        vip.subject = "Player has joined the VIP program!";
        vip.commentBody = vip.subject;
        vip.requester = Sdk::SupportRequester{"Mira", "mira@example.com"};
        vip.customFields = {{360001, "AB12-CD34-EF56"}};
        std::optional<Sdk::SupportCreateResponse> created;
        Desk().CreateRequest(vip, [&](const Sdk::SupportCreateResponse& r) { created = r; });
        runtime.Step();
        ASSERT_TRUE(created && created->request);
        EXPECT_EQ(created->request->subject, vip.subject);
        // Save fills the device's store, which is separate from the desk's own list of requests.
        // The second half reads both, through Load and requests().
        Desk().Save({*created->request});
    }
    TestSupport::TestRuntime runtime(SdkTest::Frames(install.path()));
    const auto requests = Desk().requests();
    ASSERT_EQ(requests.size(), 1u);
    // The description of a request is filled from the commentBody it was created with.
    EXPECT_EQ(requests[0].description, "Player has joined the VIP program!");
    EXPECT_EQ(requests[0].requester, (Sdk::SupportRequester{"Mira", "mira@example.com"}));
    EXPECT_EQ(requests[0].customFields, (std::vector<Sdk::SupportCustomField>{{360001, "AB12-CD34-EF56"}}));
    EXPECT_EQ(Desk().Load(), requests);
}

}  // namespace

// The platform as a running game sees it: HTTP moved on by the frame loop, preferences per runtime.
#include <gtest/gtest.h>

#include <optional>

#include "engine/platform/Http.h"
#include "engine/platform/Preferences.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestRuntime.h"

using Engine::Http;
using Engine::HttpResult;

namespace {

// The tests never call Http::Poll themselves: they send a request, let RunFor or Step run whole
// frames, and look at what the callback stored in `reply`. Replies are scripted before sending.
// The preference test ends the runtime by hand and opens the store again to see what was left on
// disk.
class PlatformRuntimeTest : public TestSupport::RuntimeTest {
protected:
    Http::RequestId Send(const std::string& path, double timeout) {
        Http::Request request;
        request.url = server.Url(path);
        request.timeoutSeconds = timeout;
        return Http::Send(request, [this](const Http::Response& r) { reply = r; });
    }

    TestSupport::LoopbackServer server;  // made before the runtime, ended after it
    std::optional<Http::Response> reply;
};

}  // namespace

TEST_F(PlatformRuntimeTest, ATimeoutEndsARequestAfterThatMuchFrameTime) {
    server.Script("/silent", [] {
        TestSupport::LoopbackServer::Reply r;
        r.noAnswer = true;
        return r;
    }());
    Send("/silent", 10.0);
    RunFor(9.5);
    EXPECT_FALSE(reply);
    // Brings the total to 10.5 s, half a second past the timeout, so the test does not depend on a
    // frame landing exactly on 10.
    RunFor(1.0);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->result, HttpResult::CONNECTION_ERROR);
    EXPECT_EQ(reply->error, "timeout");
}

TEST_F(PlatformRuntimeTest, AnAnsweredRequestCompletesOnTheNextFrame) {
    TestSupport::LoopbackServer::Reply ok;
    ok.body = "pong";
    server.Script("/ping", ok);
    Send("/ping", 4.0);
    Step();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->result, HttpResult::SUCCESS);
    EXPECT_EQ(reply->body, "pong");
}

TEST_F(PlatformRuntimeTest, PreferencesAreSavedOnQuitAndReadByTheNextRuntimeOnly) {
    Engine::Preferences::SetInt("TimeOffset", 5400);
    // There is no call to Save here, so the value can reach the disk only through the quitting and
    // ending of the runtime.
    runtime().Quit();
    harness().End();
    EXPECT_FALSE(Engine::Preferences::HasKey("TimeOffset"));  // closed with its runtime
    Engine::Preferences::Open(harness().dataFolder());        // what the next start reads
    EXPECT_EQ(Engine::Preferences::GetInt("TimeOffset"), 5400);
    // The store is static; closing it keeps this folder's values out of later tests.
    Engine::Preferences::Close();
}

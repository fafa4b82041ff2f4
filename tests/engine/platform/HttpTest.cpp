// The HTTP client against the loopback server, frame by frame on a virtual clock.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/BuildSettings.h"
#include "engine/platform/Http.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackServer.h"

using Engine::Http;
using Engine::HttpResult;
using TestSupport::LoopbackServer;

namespace {

using Reply = LoopbackServer::Reply;

// Tests script replies on a LoopbackServer, send through the static Http client, then move a
// hand-kept clock with Step, the point where callbacks are expected to arrive. The fixture's
// callback copies the response into `reply` and counts it in `calls`, which the tests read after
// stepping. A path has to be scripted before its request is made, since an unscripted one is
// answered with 404. The client and the build settings are process-wide, so the fixture shuts the
// client down after each test, and the test that switches the loopback setting turns it on again.
Reply Answer(std::string body, int status = 200, std::vector<LoopbackServer::HeaderField> headers = {}) {
    Reply reply;
    reply.body = std::move(body);
    reply.status = status;
    reply.headers = std::move(headers);
    return reply;
}

// The delay counts in seconds of the clock that Step advances, not in real time: with 3.0, a
// request sent at 1.0 is answered at 4.0.
Reply Delayed(std::string body, double delay) {
    Reply reply = Answer(std::move(body));
    reply.delay = delay;
    return reply;
}

// The server counts the request but leaves it hanging, so its timeout, an abort or a shutdown has
// to end it.
Reply Silent() {
    Reply reply;
    reply.noAnswer = true;
    return reply;
}

// A chunked HTTP reply does not announce its total length, so the client can find it too long only
// by counting what arrives.
Reply Big(std::size_t size, bool chunked) {
    Reply reply = Answer(std::string(size, 'b'));
    reply.chunked = chunked;
    return reply;
}

class HttpTest : public ::testing::Test {
protected:
    // Runs before the members are destroyed, so a request still waiting is dropped while `server`
    // and the fixture its callback points to still exist.
    void TearDown() override { Http::Shutdown(); }

    // Sends and keeps the reply when it comes.
    Http::RequestId Send(Http::Request request) {
        // Cleared first so that a value seen later belongs to this request. Tests that send in a
        // loop depend on it, as a leftover reply would pass their ASSERT_TRUE at once.
        reply.reset();
        calls = 0;
        return Http::Send(std::move(request), [this](const Http::Response& r) {
            reply = r;
            ++calls;
        });
    }

    // With the default timeout of 0.0 a request can wait: the one to "/slow" below takes 3 virtual
    // seconds and still succeeds.
    Http::Request Get(const std::string& path, double timeout = 0.0) {
        Http::Request request;
        request.url = server.Url(path);
        request.timeoutSeconds = timeout;
        return request;
    }

    // One frame of `dt` seconds of unscaled time.
    void Step(double dt) {
        // Poll takes the total time, not the length of the frame: two steps of 0.02 pass 0.02 and
        // then 0.04.
        now += dt;
        Http::Poll(now);
    }

    LoopbackServer server;  // follows Http::Poll; allows loopback http while it lives
    double now = 0.0;
    // Empty until the callback has run, so it also serves as the "finished" flag; check it before
    // reading through it.
    std::optional<Http::Response> reply;
    int calls = 0;
};

}  // namespace

TEST_F(HttpTest, GetDeliversStatusBodyAndHeadersOnTheNextPoll) {
    server.Script("/hello", Answer("hi there", 200, {{"X-Reply", "yes"}}));
    Http::Request request = Get("/hello");
    request.headers = {{"X-Client", "tessavale"}, {"Accept", "text/plain"}};
    Http::RequestId id = Send(request);
    EXPECT_NE(id, 0u);
    EXPECT_TRUE(Http::IsActive(id));
    EXPECT_FALSE(reply);  // never inside Send

    Step(0.02);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->result, HttpResult::SUCCESS);
    EXPECT_EQ(reply->responseCode, 200);
    EXPECT_EQ(reply->body, "hi there");
    // The lookup ignores case: the server sent "X-Reply".
    EXPECT_EQ(reply->HeaderValue("x-reply"), "yes");
    EXPECT_EQ(reply->error, "");
    EXPECT_FALSE(Http::IsActive(id));

    auto got = server.Requests();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "GET");
    EXPECT_EQ(got[0].path, "/hello");
    EXPECT_EQ(got[0].Header("X-Client"), "tessavale");
    EXPECT_EQ(got[0].body, "");

    Step(0.02);
    EXPECT_EQ(calls, 1);  // exactly once
}

TEST_F(HttpTest, PostSendsTheRawBodyWithoutTheContinueHandshake) {
    // A 202 shows that success is not tied to 200 and that the exact code is passed on.
    server.Script("/user/gettoken", Answer("{\"ok\":true}", 202));
    // Past 1 KiB curl would normally ask "Expect: 100-continue" and wait for the server.
    std::string body = "{\"name\":\"" + std::string(4000, 'x') + "\",\"\xC3\xA9\":1}";
    Http::Request request = Get("/user/gettoken");
    request.method = Http::Method::POST;
    request.body = body;
    request.headers = {{"Content-Type", "application/json; charset=utf-8"}};
    Send(request);
    Step(0.02);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->result, HttpResult::SUCCESS);
    EXPECT_EQ(reply->responseCode, 202);
    EXPECT_EQ(reply->body, "{\"ok\":true}");

    auto got = server.Requests();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "POST");
    // Compared byte for byte. The body is 9 + 4000 + 9 = 4018 bytes, with the accented letter
    // counting as two, so it is well past the 1 KiB mark.
    EXPECT_EQ(got[0].body, body);
    EXPECT_EQ(got[0].Header("Content-Type"), "application/json; charset=utf-8");
    EXPECT_FALSE(got[0].HasHeader("Expect"));
}

TEST_F(HttpTest, AnErrorStatusIsAProtocolErrorWithItsCode) {
    server.Script("/moved", Answer("elsewhere", 301, {{"Location", "https://example.com/"}}));
    server.Script("/broken", Answer("oops", 500));
    struct Case {
        std::string path;
        long code;
        std::string body;
    };
    // The first path relies on the server's built-in 404 reply. In all three cases the code and
    // body still reach the caller, unlike a connection error, which reports code 0.
    for (const Case& c :
         std::vector<Case>{{"/unscripted", 404, "not found"}, {"/broken", 500, "oops"}, {"/moved", 301, "elsewhere"}}) {
        Send(Get(c.path));
        Step(0.02);
        ASSERT_TRUE(reply) << c.path;
        EXPECT_EQ(reply->result, HttpResult::PROTOCOL_ERROR) << c.path;
        EXPECT_EQ(reply->responseCode, c.code);
        EXPECT_EQ(reply->body, c.body);
    }
    EXPECT_EQ(server.RequestCount(), 3u);  // the redirect was not followed
}

TEST_F(HttpTest, ARequestWithNoAnswerTimesOutOnThePolledClock) {
    server.Script("/silent", Silent());
    Send(Get("/silent", 10.0));
    // Frames 1 to 19 end at 9.5. Half seconds add up exactly in binary floating point, so the next
    // step lands on 10.0 with no rounding error to shift the timeout by a frame.
    for (int frame = 1; frame < 20; ++frame) {  // 9.5 s of half-second frames
        Step(0.5);
        ASSERT_FALSE(reply) << "at " << now;
    }
    Step(0.5);  // 10 s after the send
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->result, HttpResult::CONNECTION_ERROR);
    EXPECT_EQ(reply->responseCode, 0);
    // CONNECTION_ERROR also covers refused and hostless requests; the error text is what tells a
    // timeout apart.
    EXPECT_EQ(reply->error, "timeout");
    EXPECT_EQ(server.RequestCount(), 1u);
}

TEST_F(HttpTest, ADelayedReplyArrivesWhenVirtualTimeReachesItAndNotBefore) {
    server.Script("/slow", Delayed("late", 3.0));
    // Moves the clock off zero before the send, which shows that the delay runs from the send: the
    // reply is due at 1.0 + 3.0 = 4.0. Five half-second frames reach 3.5 and the sixth reaches
    // 4.0.
    Step(1.0);
    Send(Get("/slow"));
    for (int frame = 0; frame < 5; ++frame) {  // up to 2.5 s after the send
        Step(0.5);
        ASSERT_FALSE(reply) << "at " << now;
    }
    Step(0.5);
    ASSERT_TRUE(reply) << "at " << now;
    EXPECT_EQ(reply->result, HttpResult::SUCCESS);
    EXPECT_EQ(reply->body, "late");
    EXPECT_DOUBLE_EQ(server.Requests().at(0).receivedAt, 1.0);  // the frame it was sent in
}

TEST_F(HttpTest, WhicheverComesFirstOfDelayAndTimeoutWins) {
    struct Case {
        double delay, timeout;
        HttpResult result;
    };
    for (const Case& c : std::vector<Case>{{2.0, 4.0, HttpResult::SUCCESS},
                                           {4.0, 2.0, HttpResult::CONNECTION_ERROR},
                                           {3.0, 3.0, HttpResult::SUCCESS}}) {  // a reply in by the poll wins
        server.Script("/race", Delayed("r", c.delay));
        // The cases share one running clock. The sends fall at 0, 2 and 4 s and end at 2 (reply),
        // 4 (timeout) and 7 (both due on the same poll).
        Send(Get("/race", c.timeout));
        while (!reply && now < 100.0) Step(0.25);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->result, c.result) << c.delay << " vs " << c.timeout;
    }
}

TEST_F(HttpTest, AnUnconfiguredHostFailsAtOnceWithoutTraffic) {
    // The counter belongs to the whole process and earlier tests may have raised it, so it is
    // compared with this snapshot and not with zero.
    std::uint64_t written = Http::requestsWritten();
    // Each of these lacks a host: nothing at all, a bare path, or a scheme with an empty host in
    // front of the path or the end.
    for (std::string url : {"", "/country_corv", "https:///sorvello/live/versions.json", "https://", "http://"}) {
        TestSupport::LogCapture log;
        Http::Request request;
        request.url = url;
        Send(request);
        EXPECT_FALSE(reply) << url;  // not inside Send: on the next poll
        Step(0.02);
        ASSERT_TRUE(reply) << url;
        EXPECT_EQ(reply->result, HttpResult::CONNECTION_ERROR) << url;
        EXPECT_EQ(reply->responseCode, 0);
        EXPECT_EQ(log.Count(Engine::LogLevel::WARNING), 0) << url;  // a normal state of a development build
    }
    EXPECT_EQ(Http::requestsWritten(), written);
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(HttpTest, OnlyHttpsLeavesTheMachineAndLoopbackTestingReachesNothingElse) {
    struct Case {
        bool loopbackAllowed;
        std::string url;
        bool allowed;
    };
    // With loopback off only https passes, and even the test server is refused. With it on the
    // rule turns round: http and https both pass, but only to this machine, so a test cannot reach
    // an outside host by mistake. Another address of the loopback range is still refused.
    const std::vector<Case> cases = {
        {false, "https://time.example.com/", true}, {false, "http://time.example.com/", false},
        {false, server.Url("/x"), false},           {false, "ftp://files.example.com/x", false},
        {false, "file:///etc/passwd", false},       {true, server.Url("/x"), true},
        {true, "http://localhost:1/x", true},       {true, "https://127.0.0.1/x", true},
        {true, "https://time.example.com/", false}, {true, "http://time.example.com/", false},
        {true, "http://127.0.0.2/x", false},        {true, "ftp://127.0.0.1/x", false},
    };
    for (auto& c : cases) {
        // The setting is read at each check, so a change counts at once without restarting the
        // client.
        Engine::BuildSettings::Set("allowLoopbackHttp", c.loopbackAllowed ? "true" : "false");
        EXPECT_EQ(Http::IsAllowedUrl(c.url), c.allowed) << c.url << " loopback " << c.loopbackAllowed;
    }
    // A refused request goes nowhere, not even to our own server.
    Engine::BuildSettings::Set("allowLoopbackHttp", "false");
    {
        TestSupport::LogCapture log;
        Send(Get("/x"));
        Step(0.02);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->result, HttpResult::CONNECTION_ERROR);
        // A forbidden URL is logged as a warning, while a URL without a host fails quietly.
        EXPECT_TRUE(log.Contains("only https", Engine::LogLevel::WARNING));
    }
    // Puts back the value the server set when it was made.
    Engine::BuildSettings::Set("allowLoopbackHttp", "true");
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(HttpTest, MalformedHeadersAreRefused) {
    TestSupport::LogCapture log;
    // A line break in a name or value would start a header line of its own, an empty name has no
    // valid form, and a colon in the name moves the split: "A:B" with "v" would be read as "A"
    // with "B: v".
    for (const Http::HeaderField& header : std::vector<Http::HeaderField>{
             {"X-Token", "abc\r\nX-Injected: 1"}, {"X-Bad\nName", "v"}, {"", "v"}, {"A:B", "v"}}) {
        Http::Request request = Get("/x");
        // One bad header fails the whole request; it is not dropped with the rest sent on.
        request.headers = {header};
        Send(request);
        Step(0.02);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->result, HttpResult::CONNECTION_ERROR);
    }
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(HttpTest, AReplyOverTheCapIsADataProcessingError) {
    struct Case {
        std::size_t size;
        bool chunked;
        HttpResult result;
    };
    // The cap is inclusive: exactly MAX_REPLY_BYTES passes and one byte more fails, whether or not
    // the length was announced.
    for (const Case& c : std::vector<Case>{{Http::MAX_REPLY_BYTES, false, HttpResult::SUCCESS},
                                           {Http::MAX_REPLY_BYTES + 1, false, HttpResult::DATA_PROCESSING_ERROR},
                                           {Http::MAX_REPLY_BYTES, true, HttpResult::SUCCESS},
                                           {Http::MAX_REPLY_BYTES + 1, true, HttpResult::DATA_PROCESSING_ERROR}}) {
        server.Script("/big", Big(c.size, c.chunked));
        Send(Get("/big"));
        // A body of this size may need several polls to come in, so up to ten frames are allowed
        // instead of one.
        for (int frame = 0; frame < 10 && !reply; ++frame) Step(0.02);
        ASSERT_TRUE(reply) << c.size << (c.chunked ? " chunked" : "");
        EXPECT_EQ(reply->result, c.result) << c.size << (c.chunked ? " chunked" : "");
        if (c.result == HttpResult::SUCCESS) {
            EXPECT_EQ(reply->body.size(), c.size);
        } else {
            // A reply that is too long hands over nothing, not a cut-off part.
            EXPECT_TRUE(reply->body.empty());
        }
    }
}

TEST_F(HttpTest, AbortedAndShutDownRequestsNeverCallBack) {
    server.Script("/slow", Delayed("late", 1.0));
    Http::RequestId aborted = Send(Get("/slow"));
    Step(0.5);
    EXPECT_TRUE(Http::Abort(aborted));
    EXPECT_FALSE(Http::Abort(aborted));
    EXPECT_FALSE(Http::IsActive(aborted));
    // A refused request waiting for its failure can be aborted too.
    Http::Request refused;
    // The default request has an empty url. Its failure is held back until the next poll, so until
    // then it has an id that can be aborted.
    Http::RequestId queued = Send(refused);
    EXPECT_TRUE(Http::Abort(queued));
    // Runs from 0.5 to 3.5, well past 1.0, when the aborted reply was due.
    for (int frame = 0; frame < 6; ++frame) Step(0.5);
    EXPECT_EQ(calls, 0);

    // Sent at 3.5 and due at 4.5, so the shutdown at 4.0 catches it in flight.
    Send(Get("/slow"));
    Step(0.5);
    Http::Shutdown();
    EXPECT_EQ(Http::activeCount(), 0u);
    now = 0.0;  // a new runtime's clock
    for (int frame = 0; frame < 6; ++frame) Step(0.5);
    EXPECT_EQ(calls, 0);

    // The client works again after Shutdown without any call to start it.
    server.Script("/after", Answer("works"));
    Send(Get("/after"));
    Step(0.02);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->body, "works");
}

TEST_F(HttpTest, ACallbackMaySendTheNextRequest) {
    server.Script("/first", Answer("1"));
    server.Script("/second", Answer("2"));
    std::vector<std::string> bodies;
    Http::Request second = Get("/second");
    // Goes straight to Http::Send because the fixture's Send keeps a single reply. Both callbacks
    // hold references to locals, so both must have run before the test body ends.
    Http::Send(Get("/first"), [&](const Http::Response& r) {
        bodies.push_back(r.body);
        Http::Send(second, [&](const Http::Response& r2) { bodies.push_back(r2.body); });
    });
    // The second request is sent from inside this poll and is not delivered by it, so the chain
    // moves on one link per frame.
    Step(0.02);
    EXPECT_EQ(bodies, std::vector<std::string>{"1"});
    Step(0.02);
    EXPECT_EQ(bodies, (std::vector<std::string>{"1", "2"}));
}

TEST(LoopbackServer, AllowsLoopbackHttpOnlyWhileItLives) {
    // A precondition: an earlier test that left the setting on would make the checks below
    // meaningless.
    ASSERT_FALSE(Engine::BuildSettings::GetBool("allowLoopbackHttp"));
    {
        LoopbackServer server;
        EXPECT_TRUE(Engine::BuildSettings::GetBool("allowLoopbackHttp"));
        EXPECT_TRUE(Http::IsAllowedUrl(server.Url("/x")));
    }
    EXPECT_FALSE(Engine::BuildSettings::GetBool("allowLoopbackHttp"));
    // GetBool would also give false for an override set to "false"; this shows that the override
    // itself is gone.
    EXPECT_FALSE(Engine::BuildSettings::Override("allowLoopbackHttp").has_value());
}

#pragma once
// The HTTP client: libcurl's multi interface, polled once per frame on the main thread.
//
// Sections: requests and replies, sending, the frame poll, headless waiting, shutdown.
//
// Send queues a request and returns its id; the runtime calls Poll once per frame with the unscaled time,
// which moves the transfers on without blocking and calls the callbacks of finished requests, on the
// caller's thread, inside Poll. A request whose timeout has passed on that clock (counted from the last
// Poll before Send) is aborted and reported as CONNECTION_ERROR "timeout", so a headless run sees a 10 s
// timeout after 10 s of frames.
//
// What may be contacted: every service host is a setting that ships empty, and a URL without a host (or
// an empty URL) fails at once without traffic: its CONNECTION_ERROR comes on the next Poll. Only https:
// is allowed, with certificate checks always on. The test setting "allowLoopbackHttp" = "true" allows
// plain http: and at the same time refuses every host but 127.0.0.1 and localhost, so a test can never
// reach the outside. Redirects are not followed. Replies are capped at 1 MiB (DATA_PROCESSING_ERROR).
//
// Abort, Shutdown and a runtime's end drop requests silently: their callbacks are never called.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/HttpResult.h"

namespace Engine {

class Http {
public:
    // --- Requests and replies ---
    enum class Method { GET, POST };
    using HeaderField = std::pair<std::string, std::string>;
    using RequestId = std::uint64_t;  // never 0, never reused in a process
    static constexpr std::size_t MAX_REPLY_BYTES = 1024 * 1024;
    static constexpr double MAX_WAIT_SECONDS = 2.0;

    struct Request {
        Method method = Method::GET;
        std::string url;
        std::vector<HeaderField> headers;  // sent as given; "Expect: 100-continue" is never sent
        std::string body;                  // POST: sent as it is (a GET sends none)
        double timeoutSeconds = 0.0;       // on the unscaled clock; 0: no limit of its own
    };

    struct Response {
        HttpResult result = HttpResult::CONNECTION_ERROR;
        long responseCode = 0;  // 0 when no reply came
        std::string body;       // kept for PROTOCOL_ERROR too; empty for the other failures
        std::vector<HeaderField> headers;
        std::string error;  // empty on SUCCESS
        // The value of the first header of that name (any case), "" when there is none.
        std::string HeaderValue(std::string_view name) const;
    };

    using Callback = std::function<void(const Response&)>;

    // --- Sending ---
    static RequestId Send(Request request, Callback callback);
    // Drops a request; its callback is not called. False for an unknown or finished id.
    static bool Abort(RequestId id);
    // Sent and its callback not yet called.
    static bool IsActive(RequestId id);
    static std::size_t activeCount();
    // Whether `url` may be requested under the current settings; `why` says why not.
    static bool IsAllowedUrl(const std::string& url, std::string* why = nullptr);

    // --- The frame poll ---
    static void Poll(double unscaledNow);
    static double now();  // the time of the last Poll

    // --- Headless waiting ---
    // Moves the transfers on for at most `maxSeconds` of real time (never more than 2 s) while a reply is
    // due: while a transfer is still sending its request or part-way through its reply, or while `owed`
    // says the peer owes one. Returns as soon as nothing is due; calls no callback (Poll does). Only
    // headless tests wait; the game's Poll never blocks.
    static void WaitForDue(double maxSeconds, const std::function<bool()>& owed = {});
    // Called at the start of every Poll with its time (a test's loopback server waits here).
    static void SetPollHook(std::function<void(double unscaledNow)> hook);
    // How many requests have been written to the network in full (a loopback server compares it with
    // what it received).
    static std::uint64_t requestsWritten();

    // --- Shutdown ---
    // Aborts every request (no callbacks) and releases the connections; the next Send starts afresh.
    static void Shutdown();
};

}  // namespace Engine

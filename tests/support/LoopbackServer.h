#pragma once
// A scripted HTTP server on 127.0.0.1 for tests of everything that talks to a service.
//
// It runs plain http on a free port on its own thread. A test scripts the reply of each path (status,
// body, headers, a delay, or no answer at all); unscripted paths answer 404. Delays are in virtual
// seconds: a reply is held until the server's clock has advanced that far past the moment the request
// came in. The clock is the test's: by default the server hooks into Http::Poll, so it follows the
// runtime's unscaled time frame by frame, and each poll waits (boundedly, in real time) for the replies
// that are due, so a test never sleeps and never races the server thread. Every request is recorded.
//
// For its lifetime the build setting "allowLoopbackHttp" is "true" (which also refuses every other host).
// One server at a time.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace TestSupport {

class LoopbackServer {
public:
    using HeaderField = std::pair<std::string, std::string>;

    struct Reply {
        int status = 200;
        std::string body;
        std::vector<HeaderField> headers;
        std::string contentType = "text/plain";
        bool chunked = false;   // send the body in chunks, without a Content-Length
        double delay = 0.0;     // virtual seconds after the request came in
        bool noAnswer = false;  // hold the request until the server stops

        // A plain reply: this body with this status, sent at once.
        static Reply With(std::string body, int status = 200) {
            Reply reply;
            reply.status = status;
            reply.body = std::move(body);
            return reply;
        }
    };

    struct Received {
        std::string method;
        std::string path;
        std::string body;
        std::vector<HeaderField> headers;
        double receivedAt = 0.0;  // on the server's clock
        // The first header of that name (any case), "" when absent.
        std::string Header(std::string_view name) const;
        bool HasHeader(std::string_view name) const;
    };

    // With `followHttpPoll`, the server's clock follows every Http::Poll and the poll waits for due
    // replies; without it the test calls SetNow or Advance and Http::WaitForDue itself.
    explicit LoopbackServer(bool followHttpPoll = true);
    ~LoopbackServer();  // shuts Http down first, then releases every held request
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const;
    // "http://127.0.0.1:<port>" + path.
    std::string Url(std::string_view path) const;

    void Script(const std::string& path, Reply reply);

    double now() const;
    void SetNow(double now);  // never goes back
    void Advance(double seconds);

    // True while a reply is due and not yet written, or a request written by Http has not arrived yet.
    bool Owes() const;

    std::vector<Received> Requests() const;
    std::size_t RequestCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace TestSupport

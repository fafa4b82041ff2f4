#pragma once
// One HTTP request watched frame by frame: sent when it is made, and once it has ended its callback gets
// the response code, the body text and the caller's own data. The account-deletion request uses the same
// callback type.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/Http.h"

namespace Corvane {

class AsyncWebRequest {
public:
    // `code` is the HTTP status (0 when no reply came); `text` the body, none when no reply came.
    using Callback =
        std::function<void(std::int32_t code, const std::optional<std::string>& text, const std::any& userData)>;

    // Seconds a request may take when it does not set a limit of its own.
    static constexpr double DEFAULT_TIMEOUT = 10.0;

    // Sends `request` at once (done false); without a request there is nothing to do (done true).
    AsyncWebRequest(std::optional<Engine::Http::Request> request, Callback callback, std::any userData = {});
    // A request still running is abandoned.
    ~AsyncWebRequest();
    AsyncWebRequest(const AsyncWebRequest&) = delete;
    AsyncWebRequest& operator=(const AsyncWebRequest&) = delete;

    bool done() const { return m_done; }
    bool hasRequest() const { return m_request != 0; }
    const std::any& userData() const { return m_userData; }

    // Nothing while there is no request or it is still running. Once it has ended: done, the callback
    // (when set) with the reply, and the request is released.
    void Update();
    // Stops the request; the next Update reports it as ended without a reply.
    void Abort();

private:
    struct Pending {
        std::optional<Engine::Http::Response> response;
    };

    Engine::Http::RequestId m_request = 0;
    std::shared_ptr<Pending> m_pending;  // filled by the HTTP client when the request ends
    Callback m_callback;
    std::any m_userData;
    bool m_done = false;
};

}  // namespace Corvane

#pragma once
// A list of web requests stepped once per frame: each callback runs exactly once, on the frame on which
// its request is seen finished, and the finished requests then leave the list.
#include <any>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/platform/Http.h"
#include "foundation/AsyncWebRequest.h"

namespace Corvane {

class AsyncWebRequestManager final : public Engine::Component {
public:
    // Sends and watches `request`; an absent request is ignored.
    void Add(std::optional<Engine::Http::Request> request, AsyncWebRequest::Callback callback, std::any userData = {});
    // Stops every request in the list; each is reported as ended without a reply on the next frame.
    void Abort();
    // Requests in the list (0 before the first Add).
    int activeRequests() const { return m_requests ? static_cast<int>(m_requests->size()) : 0; }

protected:
    void Update() override;

private:
    std::optional<std::vector<std::unique_ptr<AsyncWebRequest>>> m_requests;  // made on the first Add
};

}  // namespace Corvane

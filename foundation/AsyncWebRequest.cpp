/*
 * Sends an HTTP request on construction and parks its response in a shared Pending until Update,
 * called by the owner, hands it to the callback. Abort parks a made-up response in the same place,
 * so both endings take one path.
 */
#include "foundation/AsyncWebRequest.h"

#include <exception>
#include <utility>

#include "engine/platform/Log.h"

namespace Corvane {

using Engine::Http;

AsyncWebRequest::AsyncWebRequest(std::optional<Http::Request> request, Callback callback, std::any userData)
    : m_callback(std::move(callback)), m_userData(std::move(userData)) {
    if (!request) {
        m_done = true;
        return;
    }
    // Every request ends: one without a limit of its own gets the default one.
    if (!(request->timeoutSeconds > 0.0)) request->timeoutSeconds = DEFAULT_TIMEOUT;
    m_pending = std::make_shared<Pending>();
    // The handler holds only a weak reference, so a response that comes after this object has let
    // go of Pending is dropped.
    std::weak_ptr<Pending> pending = m_pending;
    m_request = Http::Send(std::move(*request), [pending](const Http::Response& response) {
        if (auto p = pending.lock()) p->response = response;
    });
}

AsyncWebRequest::~AsyncWebRequest() {
    if (m_request != 0) Http::Abort(m_request);
}

void AsyncWebRequest::Abort() {
    // A response that is already parked wins over a late abort and is still delivered.
    if (m_request == 0 || !m_pending || m_pending->response) return;
    Http::Abort(m_request);
    Http::Response aborted;
    aborted.result = Engine::HttpResult::CONNECTION_ERROR;
    aborted.error = "aborted";
    m_pending->response = std::move(aborted);
}

void AsyncWebRequest::Update() {
    if (m_request == 0 || !m_pending || !m_pending->response) return;
    const Http::Response response = std::move(*m_pending->response);
    // Cleared before the callback runs, so an Abort or Update made from inside it returns at once.
    m_request = 0;
    m_pending.reset();
    m_done = true;
    if (!m_callback) return;
    std::optional<std::string> text;
    if (response.responseCode != 0) text = response.body;
    try {
        m_callback(static_cast<std::int32_t>(response.responseCode), text, m_userData);
    } catch (const std::exception&) {
        Engine::Log::Warning("AsyncWebRequest: a request's callback failed");
    } catch (...) {
        Engine::Log::Warning("AsyncWebRequest: a request's callback failed");
    }
}

}  // namespace Corvane

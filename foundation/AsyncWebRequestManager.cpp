/*
 * Owns the running requests and steps them by index, then sweeps out the finished ones in a
 * separate pass, so the list is not shortened while it is being walked.
 */
#include "foundation/AsyncWebRequestManager.h"

#include <algorithm>
#include <utility>

namespace Corvane {

void AsyncWebRequestManager::Add(std::optional<Engine::Http::Request> request, AsyncWebRequest::Callback callback,
                                 std::any userData) {
    if (!m_requests) m_requests.emplace();
    if (!request) return;
    m_requests->push_back(
        std::make_unique<AsyncWebRequest>(std::move(request), std::move(callback), std::move(userData)));
}

void AsyncWebRequestManager::Abort() {
    if (!m_requests) return;
    for (auto& request : *m_requests) request->Abort();
}

void AsyncWebRequestManager::Update() {
    if (!m_requests) return;
    // By index: a callback may add requests, which wait for the next frame.
    const std::size_t count = m_requests->size();
    // A callback's Add may reallocate the vector, but that moves only the unique_ptrs; the request
    // being updated stays where it is.
    for (std::size_t i = 0; i < count && m_requests && i < m_requests->size(); ++i) (*m_requests)[i]->Update();
    if (!m_requests) return;
    auto& list = *m_requests;
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& request) { return request->done(); }),
               list.end());
}

}  // namespace Corvane

#include "sdk/cloudservices/CloudTask.h"

#include <utility>

namespace Sdk {

void CloudTask::ContinueWith(Continuation continuation) {
    if (!continuation) return;
    if (isDone()) {
        continuation(*this);
        return;
    }
    m_continuations.push_back(std::move(continuation));
}

void CloudTask::Succeed() {
    if (isDone()) return;
    m_status = Status::SUCCEEDED;
    Finish();
}

void CloudTask::Fail(std::string error) {
    if (isDone()) return;
    m_status = Status::FAILED;
    m_error = std::move(error);
    Finish();
}

void CloudTask::Finish() {
    // A continuation may add another one; it runs at once, as the task has ended.
    std::vector<Continuation> continuations = std::move(m_continuations);
    m_continuations.clear();
    for (auto& continuation : continuations) continuation(*this);
}

}  // namespace Sdk

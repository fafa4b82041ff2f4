#pragma once
// The handle of one asynchronous platform operation (a start, a sign-in): pending until the service
// completes or fails it, once. Continuations run on the main thread, in the order they were given; one
// given after the end runs at once.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Sdk {

class CloudTask {
public:
    enum class Status { PENDING, SUCCEEDED, FAILED };
    using Continuation = std::function<void(const CloudTask&)>;

    static std::shared_ptr<CloudTask> Make() { return std::make_shared<CloudTask>(); }

    Status status() const { return m_status; }
    bool isDone() const { return m_status != Status::PENDING; }
    bool succeeded() const { return m_status == Status::SUCCEEDED; }
    // Why it failed; empty otherwise.
    const std::string& error() const { return m_error; }

    void ContinueWith(Continuation continuation);

    // The service's side. Only the first end counts; later calls do nothing.
    void Succeed();
    void Fail(std::string error);

private:
    void Finish();

    Status m_status = Status::PENDING;
    std::string m_error;
    std::vector<Continuation> m_continuations;
};

using CloudTaskPtr = std::shared_ptr<CloudTask>;

}  // namespace Sdk

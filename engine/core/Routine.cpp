/*
 * Turns each co_await in a routine into a record in its promise, a wait kind plus a resume time,
 * frame number, condition or child handle, and resumes the routine once that wait is over. The
 * await_transform overloads write the record just before the coroutine suspends, and Step reads
 * it. A routine waiting for another holds the child's handle in its promise, so Step and Destroy,
 * given the outermost handle, work down the chain of children.
 */
#include "engine/core/Routine.h"

#include <exception>

#include "engine/platform/Log.h"
#include "engine/time/Time.h"

namespace Engine {
void Routine::promise_type::unhandled_exception() {
    // A routine never throws past its component: the error is logged and the routine ends.
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("routine ended by an exception: ") + e.what());
    } catch (...) {
        Log::Error("routine ended by an unknown exception");
    }
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    wait = Wait::NEXT_FRAME;
    frameSet = Time::frameCount();
    return {};
}

// At a scaled time of 2.0, a wait of 0.5 gives resumeAt 2.5, so Step returns false at 2.4 and
// resumes on the first call at 2.5 or later.
std::suspend_always Routine::promise_type::await_transform(const WaitForSeconds& w) {
    wait = Wait::SCALED;
    resumeAt = Time::timeAsDouble() + w.seconds;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(const WaitForSecondsRealtime& w) {
    wait = Wait::UNSCALED;
    resumeAt = Time::realtimeSinceStartup() + w.seconds;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(const WaitUntil& w) {
    wait = Wait::UNTIL;
    condition = w.condition;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(const WaitWhile& w) {
    wait = Wait::WHILE;
    condition = w.condition;
    return {};
}

Routine::promise_type::ChildAwaiter Routine::promise_type::await_transform(Routine&& routine) {
    child = routine.Release();
    wait = Wait::CHILD;
    if (child) child.resume();  // the child runs at once up to its first wait, as a started routine does
    return ChildAwaiter{this};
}

bool Routine::promise_type::ChildAwaiter::await_ready() const noexcept {
    // A child that finished without waiting lets the caller go on in the same frame.
    if (!parent->child || parent->child.done()) {
        if (parent->child) parent->child.destroy();
        parent->child = {};
        parent->wait = Wait::NONE;
        return true;
    }
    return false;
}

bool Routine::Step(Handle handle) {
    if (!handle || handle.done()) return true;
    promise_type& p = handle.promise();
    switch (p.wait) {
        case Wait::NONE:
            break;
        case Wait::NEXT_FRAME:
            if (Time::frameCount() <= p.frameSet) return false;
            break;
        case Wait::SCALED:
            if (Time::timeAsDouble() < p.resumeAt) return false;
            break;
        case Wait::UNSCALED:
            if (Time::realtimeSinceStartup() < p.resumeAt) return false;
            break;
        case Wait::UNTIL:
            // An empty condition keeps the routine waiting, while in the WHILE case below it ends
            // the wait.
            if (!p.condition || !p.condition()) return false;
            break;
        case Wait::WHILE:
            if (p.condition && p.condition()) return false;
            break;
        case Wait::CHILD:
            if (!Step(p.child)) return false;
            p.child.destroy();
            p.child = {};
            break;
    }
    // Both are cleared before the resume, because the body may reach its next co_await during it
    // and record a new wait there.
    p.wait = Wait::NONE;
    p.condition = nullptr;
    handle.resume();
    return handle.done();
}

void Routine::Destroy(Handle handle) {
    if (!handle) return;
    // The child goes first, since its handle is held in this promise and is lost with it.
    if (handle.promise().child) Destroy(handle.promise().child);
    handle.destroy();
}

}  // namespace Engine

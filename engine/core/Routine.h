#pragma once
// Routines: C++20 coroutines owned by a component and resumed once per frame by the world.
//
//   Engine::Routine Blink(Light& light) {
//       while (true) {
//           light.Toggle();
//           co_await Engine::WaitForSeconds{0.5f};   // scaled time: a pause (time scale 0) stops it
//       }
//   }
//   StartRoutine(Blink(*light));
//
// Waits: NextFrame, WaitForSeconds (scaled), WaitForSecondsRealtime (unscaled), WaitUntil, WaitWhile,
// and another Routine (the caller resumes when it has finished).
//
// GCC 12 destroys a temporary twice when a co_await expression creates one with a non-trivial
// destructor (a lambda capturing a shared_ptr or a string by value). Name such a wait first:
//   Engine::WaitUntil arrived{[request] { return request->done(); }};
//   co_await arrived;
// Conditions that capture only references or plain values can be written inline.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace Engine {

struct NextFrame {};
struct WaitForSeconds {
    float seconds = 0;
};
struct WaitForSecondsRealtime {
    float seconds = 0;
};
struct WaitUntil {
    std::function<bool()> condition;
};
struct WaitWhile {
    std::function<bool()> condition;
};

using RoutineHandle = std::uint64_t;

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class Wait { NONE, NEXT_FRAME, SCALED, UNSCALED, UNTIL, WHILE, CHILD };

    struct promise_type {
        Wait wait = Wait::NONE;
        double resumeAt = 0;
        std::int64_t frameSet = 0;
        std::function<bool()> condition;
        Handle child;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        // The promise keeps its own copy of a condition; the awaited temporary ends with its expression.
        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(const WaitForSeconds& wait);
        std::suspend_always await_transform(const WaitForSecondsRealtime& wait);
        std::suspend_always await_transform(const WaitUntil& wait);
        std::suspend_always await_transform(const WaitWhile& wait);

        struct ChildAwaiter {
            promise_type* parent;
            bool await_ready() const noexcept;
            void await_suspend(Handle) const noexcept {}
            void await_resume() const noexcept {}
        };
        ChildAwaiter await_transform(Routine&& child);
    };

    Routine() = default;
    explicit Routine(Handle handle) : m_handle(handle) {}
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (m_handle) m_handle.destroy();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (m_handle) m_handle.destroy();
    }

    Handle Release() { return std::exchange(m_handle, {}); }
    explicit operator bool() const { return static_cast<bool>(m_handle); }

    // Resumes `handle` if its wait is over (stepping a child routine first). True when it has finished.
    static bool Step(Handle handle);
    // Destroys a routine and any child it waits for.
    static void Destroy(Handle handle);

private:
    Handle m_handle;
};

}  // namespace Engine

#pragma once
// The late answers of the SDK stand-ins: a stand-in that answers "later" schedules its answer here and the
// answer runs on the frame loop, before the components' updates, once its real time has come and never in
// the frame it was scheduled in. Answers due in one frame go out in the order they were scheduled.
//
// It is a system of the current runtime, registered there on the first answer (a runtime's owner may also
// register it up front), so whatever waits is dropped when the runtime ends.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace Sdk {

class LateAnswers final : public Engine::EngineSystem {
public:
    LateAnswers();
    ~LateAnswers() override;
    LateAnswers(const LateAnswers&) = delete;
    LateAnswers& operator=(const LateAnswers&) = delete;

    // `delivery` runs on the frame loop once `delay` seconds of real time have passed. Without a running
    // runtime there is no frame loop: the answer is dropped with a warning.
    static void Schedule(double delay, std::function<void()> delivery);
    // Answers waiting in the current runtime (none without one).
    static std::size_t Pending();

    void BeforeUpdate() override;

private:
    struct Item {
        double due = 0.0;
        std::int64_t frame = 0;  // the frame it was scheduled in
        std::function<void()> delivery;
    };

    static inline LateAnswers* s_current = nullptr;

    std::vector<Item> m_items;  // in scheduling order
};

}  // namespace Sdk

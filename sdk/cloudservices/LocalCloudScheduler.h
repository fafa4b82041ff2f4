#pragma once
// The frame loop of the local cloud stand-in: scheduled answers wait here and are handed out by a small
// pump component (on a node kept across scene loads, made on first need) once their real time has come,
// never in the frame they were scheduled in. Answers due in one frame go out in the order they were
// scheduled. Everything waiting is dropped when a runtime ends.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/platform/RuntimeScope.h"

namespace Sdk {

class LocalCloudPump;

class LocalCloudScheduler {
public:
    static LocalCloudScheduler& Shared();

    LocalCloudScheduler();
    ~LocalCloudScheduler();
    LocalCloudScheduler(const LocalCloudScheduler&) = delete;
    LocalCloudScheduler& operator=(const LocalCloudScheduler&) = delete;

    // `delivery` runs on the frame loop once `delay` seconds of real time have passed.
    void Schedule(double delay, std::function<void()> delivery);
    // Runs what is due (the pump calls it every frame).
    void Deliver();
    std::size_t pending() const { return m_items.size(); }
    void Reset();

private:
    struct Item {
        double due = 0.0;
        std::int64_t frame = 0;  // the frame it was scheduled in
        std::function<void()> delivery;
    };

    void EnsurePump();

    std::vector<Item> m_items;  // in scheduling order
    Engine::Ref<LocalCloudPump> m_pump;
    Engine::RuntimeScope::Token m_token = 0;
};

}  // namespace Sdk

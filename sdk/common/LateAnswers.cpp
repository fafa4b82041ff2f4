/*
 * Keeps a queue of callbacks that the frame loop runs later. Schedule stamps each one with a due
 * time and the current frame, registering the system with the running runtime if no instance
 * exists yet; BeforeUpdate then takes out the ripe ones and runs them. The two meet through
 * s_current, which the constructor claims if it is free and the destructor gives up.
 */
#include "sdk/common/LateAnswers.h"

#include <utility>

#include "engine/host/Runtime.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"

namespace Sdk {

LateAnswers::LateAnswers() {
    if (!s_current) s_current = this;
}

LateAnswers::~LateAnswers() {
    if (s_current == this) s_current = nullptr;
}

void LateAnswers::Schedule(double delay, std::function<void()> delivery) {
    if (!delivery) return;
    if (!s_current) {
        Engine::Runtime* runtime = Engine::Runtime::Current();
        if (runtime) runtime->AddSystem<LateAnswers>();
        // The constructor sets s_current, so this second look tells whether registering produced
        // an instance.
        if (!s_current) {
            Engine::Log::Warning("a stand-in's late answer was dropped: no runtime is running to deliver it");
            return;
        }
    }
    s_current->m_items.push_back(
        {Engine::Time::realtimeSinceStartup() + delay, Engine::Time::frameCount(), std::move(delivery)});
}

std::size_t LateAnswers::Pending() {
    return s_current ? s_current->m_items.size() : 0;
}

void LateAnswers::BeforeUpdate() {
    if (m_items.empty()) return;
    const double now = Engine::Time::realtimeSinceStartup();
    const std::int64_t frame = Engine::Time::frameCount();
    // A delivery may schedule more; those wait for a later frame, as any new item does.
    std::vector<Item> due;
    std::vector<Item> waiting;
    for (auto& item : m_items) {
        // With delay 0 in frame 10 the time is already due, but 10 < 10 is false, so the item runs
        // in frame 11 at the earliest.
        if (item.frame < frame && item.due <= now)
            due.push_back(std::move(item));
        else
            waiting.push_back(std::move(item));
    }
    // The queue is replaced before anything runs, because a delivery that calls Schedule appends
    // to m_items.
    m_items = std::move(waiting);
    for (auto& item : due) item.delivery();
}

}  // namespace Sdk

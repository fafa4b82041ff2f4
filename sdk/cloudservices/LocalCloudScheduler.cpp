/*
 * Schedule stores a delivery with its due time and current frame and sees to it that a pump
 * exists; the pump's Update calls Deliver, which runs what is due. Reset drops both items and
 * pump, and a later Schedule makes a new one.
 */
#include "sdk/cloudservices/LocalCloudScheduler.h"

#include <utility>

#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "sdk/cloudservices/LocalCloudPump.h"

namespace Sdk {

LocalCloudScheduler& LocalCloudScheduler::Shared() {
    static LocalCloudScheduler scheduler;
    return scheduler;
}

LocalCloudScheduler::LocalCloudScheduler() {
    m_token = Engine::RuntimeScope::Register("LocalCloudScheduler", [this] { Reset(); });
}

LocalCloudScheduler::~LocalCloudScheduler() {
    Engine::RuntimeScope::Unregister(m_token);
}

void LocalCloudScheduler::Schedule(double delay, std::function<void()> delivery) {
    if (!delivery) return;
    m_items.push_back({Engine::Time::realtimeSinceStartup() + delay, Engine::Time::frameCount(), std::move(delivery)});
    EnsurePump();
}

void LocalCloudScheduler::Deliver() {
    const double now = Engine::Time::realtimeSinceStartup();
    const std::int64_t frame = Engine::Time::frameCount();
    // A delivery may schedule more; those wait for a later frame, as any new item does.
    std::vector<Item> due;
    std::vector<Item> waiting;
    for (auto& item : m_items) {
        // With delay 0 in frame 10 the time has come at once, but 10 < 10 is false, so the item
        // waits for frame 11.
        if (item.frame < frame && item.due <= now)
            due.push_back(std::move(item));
        else
            waiting.push_back(std::move(item));
    }
    // The list is settled before a delivery runs, because a delivery may call Schedule or Reset
    // and change m_items.
    m_items = std::move(waiting);
    for (auto& item : due) item.delivery();
}

void LocalCloudScheduler::Reset() {
    m_items.clear();
    if (LocalCloudPump* pump = m_pump.get()) Engine::Destroy(&pump->node());
    m_pump = nullptr;
}

void LocalCloudScheduler::EnsurePump() {
    // Without a current world the pump is left unmade; the item stays in m_items and the next
    // Schedule tries again.
    if (m_pump || !Engine::World::TryCurrent()) return;
    Engine::Node* node = Engine::Node::Create(LocalCloudPump::NODE_NAME);
    Engine::SceneManager::DontDestroyOnLoad(node);
    m_pump = node->AddComponent<LocalCloudPump>();
}

}  // namespace Sdk

#include "engine/core/Object.h"

namespace Engine {
namespace {
std::size_t g_liveObjects = 0;
std::uint64_t g_lastSerial = 0;
}  // namespace

Object::Object() {
    using namespace Detail;
    if (!g_freeObjectSlots.empty()) {
        m_slot = g_freeObjectSlots.back();
        g_freeObjectSlots.pop_back();
    } else {
        m_slot = static_cast<std::uint32_t>(g_objectSlots.size());
        g_objectSlots.emplace_back();
    }
    ObjectSlot& slot = g_objectSlots[m_slot];
    slot.object = this;
    m_generation = slot.generation;
    m_serial = ++g_lastSerial;
    ++g_liveObjects;
}

Object::~Object() {
    using namespace Detail;
    ObjectSlot& slot = g_objectSlots[m_slot];
    slot.object = nullptr;
    // A wrapped generation would revive an old Ref; retire the slot instead (after 4 billion reuses).
    if (++slot.generation != 0) g_freeObjectSlots.push_back(m_slot);
    --g_liveObjects;
}

std::size_t Object::liveCount() {
    return g_liveObjects;
}

void Object::ResetCreationSerials() {
    // Only with nothing left alive: a leaked object must still compare as older than anything made next.
    if (g_liveObjects == 0) g_lastSerial = 0;
}

}  // namespace Engine

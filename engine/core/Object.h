#pragma once
// The base of everything that lives in a scene (nodes, transforms, components).
//
// Every object owns a slot in one process-wide table: a slot index plus a generation. A `Ref<T>` keeps
// that pair instead of a pointer, so a reference to a destroyed object reads as empty instead of
// dangling. The table is only touched on the main thread.
#include <cstdint>
#include <vector>

namespace Engine {

class Object;

namespace Detail {

struct ObjectSlot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

// Slot 0 is never handed out, so a default Ref (index 0) is always empty.
inline std::vector<ObjectSlot> g_objectSlots(1);
inline std::vector<std::uint32_t> g_freeObjectSlots;

inline Object* LookupObject(std::uint32_t index, std::uint32_t generation) {
    if (index == 0 || index >= g_objectSlots.size()) return nullptr;
    const ObjectSlot& slot = g_objectSlots[index];
    return slot.generation == generation ? slot.object : nullptr;
}

}  // namespace Detail

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::uint32_t slotIndex() const { return m_slot; }
    std::uint32_t slotGeneration() const { return m_generation; }
    // A number unique among the objects alive now (reused after destruction, with a new generation).
    std::uint64_t instanceId() const { return (std::uint64_t(m_generation) << 32) | m_slot; }
    // The order of creation: every object gets a larger serial than any made before it, never reused.
    // The count starts again for each runtime (so two runs number their objects alike).
    std::uint64_t creationSerial() const { return m_serial; }

    // How many objects are alive in the process (leak checks in tests).
    static std::size_t liveCount();
    // For the runtime's shutdown: once no object is alive, the next one made is serial 1 again.
    static void ResetCreationSerials();

private:
    std::uint32_t m_slot = 0;
    std::uint32_t m_generation = 0;
    std::uint64_t m_serial = 0;
};

}  // namespace Engine

#pragma once
// The one access point to the progress gates, the persistent switches that reveal parts of the game to a
// new player (the main screen, the pre-match screen, boosters, the timed features...). It holds no state
// of its own: it reads and writes the gate table of the profile at every call, so a profile reset or load
// is seen at once. Every change is saved at once and announced.
#include "engine/core/Event.h"
#include "engine/core/InstanceSlot.h"
#include "foundation/ManagerBase.h"
#include "foundation/types/ProgressGate.h"

namespace Corvane {

class ProgressGateManager final : public ManagerBase {
public:
    // The first ProgressGateManager that woke; a later one stays, but never becomes the instance.
    static inline Engine::InstanceSlot<ProgressGateManager> instance;
    // After a gate changed and the profile was saved; the gate that changed.
    static inline Engine::Event<ProgressGate> OnProgressGateChanged;

    // Whether the gate is open in the profile (false when the table has no entry for it). Static, since the
    // state is the profile's: callable before the manager exists.
    static bool IsOpen(ProgressGate gate);
    // Opens or closes a gate. Setting the value it already has does nothing: no store, no save, no event.
    // Otherwise the profile takes the value, is saved, and OnProgressGateChanged is raised.
    static void SetOpen(ProgressGate gate, bool open);

    // Nothing to start.
    void Init() override;

protected:
    void Awake() override;
};

}  // namespace Corvane

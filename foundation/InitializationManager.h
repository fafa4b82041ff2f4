#pragma once
// Starts the game's managers: once the scenes are loaded it collects every ManagerBase on an active node,
// orders them by start priority and calls Init on one per frame, so the heavy start-up work is spread over
// frames while the loading bar moves. The frame after the last start it raises OnManagersInitialized.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "foundation/ManagerBase.h"

namespace Corvane {

class InitializationManager final : public Engine::Component {
public:
    enum class State { IDLE = 0, INITIALIZING = 1, DONE = 2 };

    // The first InitializationManager that woke; a later copy destroys its own node.
    static inline Engine::InstanceSlot<InitializationManager> instance;
    // Raised once, when every manager has been started.
    static inline Engine::Event<> OnManagersInitialized;

    // From IDLE: collects and sorts the managers and starts the sequence; otherwise does nothing.
    void Init();
    // From IDLE: the whole sequence within this call (nothing in the game uses it).
    void InitAll();

    State state() const { return m_state; }
    bool done() const { return m_state == State::DONE; }
    bool initializing() const { return m_state == State::INITIALIZING; }
    // Managers started over managers collected while initializing (0 for none), 1 when done, else 0.
    float progress() const;
    // The feature managers among the collected ones, in start order; empty before Init.
    const std::vector<Engine::Ref<ManagerBase>>& featureManagers() const { return m_featureManagers; }
    const std::vector<Engine::Ref<ManagerBase>>& managers() const { return m_managers; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Collect();
    // Starts the manager at m_index (or enters DONE past the last one) and moves on by one.
    void StartNext();
    void EnterDone();
    // A full collection between two starts keeps start-up garbage out of play; our runtime has no
    // collector, so this is the place a host would hook one in.
    static void CollectGarbage() {}

    std::vector<Engine::Ref<ManagerBase>> m_managers;
    std::vector<Engine::Ref<ManagerBase>> m_featureManagers;
    State m_state = State::IDLE;
    int m_index = 0;
    bool m_duplicate = false;
};

}  // namespace Corvane

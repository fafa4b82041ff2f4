#pragma once
// An engine service that runs at fixed points of the frame (physics, animation, audio, UI, the SDK
// stand-ins' late answers). The runtime makes the engine's own and its owner registers any others with
// `Runtime::AddSystem`; within each point they run in registration order.
//
// One frame: FixedStep after each fixed step's FixedUpdate, BeforeUpdate before the components' Update,
// LateUpdate after their LateUpdate, EndFrame once the frame's destroyed objects are gone.
namespace Engine {

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void FixedStep() {}
    virtual void BeforeUpdate() {}
    virtual void LateUpdate() {}
    virtual void EndFrame() {}
};

}  // namespace Engine

#pragma once
// What a host with a real device adds to the frame loop: the desktop window pumps its events into the
// input model before the frame and draws and presents once the frame is done. A runtime without a host
// runs headless and skips both.
namespace Engine {

class Runtime;

class RuntimeHost {
public:
    virtual ~RuntimeHost() = default;
    // Before the frame's input is applied: inject touches, keys, the mouse and typed text, report focus,
    // pause and a request to quit.
    virtual void PumpInput(Runtime& runtime) { (void)runtime; }
    // After the frame's destroys and the systems' end of frame: draw what the scenes show and present it.
    virtual void Present(Runtime& runtime) { (void)runtime; }
};

}  // namespace Engine

// The host's place in the frame (its input before the frame, its drawing after everything else) and the
// device clock the options choose.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/host/Runtime.h"
#include "engine/input/Input.h"
#include "engine/time/SystemDeviceClock.h"
#include "tests/support/TestRuntime.h"

namespace {

using Calls = std::vector<std::string>;

// Records when the runtime calls its host. The recorders in these tests all append to one list, so
// its order is the order of the frame.
class RecordingHost final : public Engine::RuntimeHost {
public:
    explicit RecordingHost(Calls& calls) : m_calls(calls) {}
    void PumpInput(Engine::Runtime&) override {
        m_calls.push_back("host.PumpInput");
        // The key goes down during the pump, so an Update in the same frame should already see it
        // as newly pressed.
        Engine::Input::PressKey(Engine::KeyCode::SPACE);
    }
    void Present(Engine::Runtime&) override { m_calls.push_back("host.Present"); }

private:
    Calls& m_calls;
};

class EndOfFrame final : public Engine::EngineSystem {
public:
    explicit EndOfFrame(Calls& calls) : m_calls(calls) {}
    void EndFrame() override { m_calls.push_back("systems.EndFrame"); }

private:
    Calls& m_calls;
};

class KeyReader final : public Engine::Component {
public:
    explicit KeyReader(Calls& calls) : m_calls(calls) {}

protected:
    void Update() override {
        m_calls.push_back(Engine::Input::GetKeyDown(Engine::KeyCode::SPACE) ? "update: space down" : "update: no key");
        // Destroy only requests the end of the node. The node lives on until later in the frame,
        // so "destroyed" is logged after this Update has returned.
        if (++m_updates == 2) Engine::Destroy(&node());
    }
    void OnDestroy() override { m_calls.push_back("destroyed"); }

private:
    Calls& m_calls;
    int m_updates = 0;
};

TEST(RuntimeHost, PumpsInputBeforeTheFrameAndPresentsAfterItsDestroysAndSystems) {
    // Declared before the harness so that it is destroyed after it: the recorders hold references
    // to this list and may still write while the runtime ends.
    Calls calls;
    TestSupport::TestRuntime harness;
    RecordingHost host(calls);
    harness->AddSystem<EndOfFrame>(calls);
    Engine::Node::Create("Reader")->AddComponent<KeyReader>(calls);
    // This frame runs without a host and uses up the reader's first update. The next frame is then
    // the one in which it destroys itself.
    harness.Step();
    harness->SetHost(&host);
    calls.clear();
    harness.Step();
    EXPECT_EQ(calls, (Calls{"host.PumpInput", "update: space down", "destroyed", "systems.EndFrame", "host.Present"}));
    harness->SetHost(nullptr);
    calls.clear();
    harness.Step();
    // The reader is gone and the host detached, so only the system is left to report.
    EXPECT_EQ(calls, (Calls{"systems.EndFrame"}));  // headless again
}

TEST(RuntimeHost, TheHeadlessDeviceClockIsTheDefaultAndTheSystemClockTheHostsChoice) {
    {
        // The inner block ends this runtime before the second one is created with another clock.
        TestSupport::TestRuntime harness;
        EXPECT_EQ(&Engine::DeviceClock::Current(), &harness->deviceClock());
    }
    Engine::RuntimeOptions options;
    options.deviceClock = Engine::DeviceClockChoice::SYSTEM;
    TestSupport::TestRuntime harness(options);
    EXPECT_NE(dynamic_cast<Engine::SystemDeviceClock*>(&Engine::DeviceClock::Current()), nullptr);
    harness.End();
    // Ending the runtime puts the process-wide headless clock back as the current one.
    EXPECT_EQ(&Engine::DeviceClock::Current(), &Engine::DeviceClock::ProcessHeadless());
}

}  // namespace

// Systems of the runtime's owner: where they run in a frame, the order among them, one registered while
// the frame runs, and their end after every object is gone.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/host/Runtime.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/TestRuntime.h"

namespace {

using Calls = std::vector<std::string>;

// Logs each call under its own tag, so that several instances in one list can be told apart. The
// destructor logs too, which shows when the runtime lets go of a system.
class RecordingSystem final : public Engine::EngineSystem {
public:
    RecordingSystem(std::string tag, Calls& calls) : m_tag(std::move(tag)), m_calls(calls) {}
    ~RecordingSystem() override { m_calls.push_back(m_tag + ".ended"); }
    std::function<void()> onBeforeUpdate;

    void FixedStep() override { m_calls.push_back(m_tag + ".FixedStep"); }
    void BeforeUpdate() override {
        m_calls.push_back(m_tag + ".BeforeUpdate");
        // The exchange empties the member before the callback runs, so it fires once only. The
        // function being run sits in a temporary and stays alive until the call returns.
        if (onBeforeUpdate) std::exchange(onBeforeUpdate, nullptr)();
    }
    void LateUpdate() override { m_calls.push_back(m_tag + ".LateUpdate"); }
    void EndFrame() override { m_calls.push_back(m_tag + ".EndFrame"); }

private:
    std::string m_tag;
    Calls& m_calls;
};

// The component side of the order: its entries show where object callbacks fall between those of
// the systems.
class Updating final : public Engine::Component {
public:
    explicit Updating(Calls& calls) : m_calls(calls) {}

protected:
    void FixedUpdate() override { m_calls.push_back("component.FixedUpdate"); }
    void Update() override { m_calls.push_back("component.Update"); }
    void LateUpdate() override { m_calls.push_back("component.LateUpdate"); }
    void OnDestroy() override { m_calls.push_back("component.OnDestroy"); }

private:
    Calls& m_calls;
};

Engine::RuntimeOptions OneFixedStepAFrame() {
    Engine::RuntimeOptions options;
    // With a frame as long as the fixed step, each frame holds one fixed step, so the expected
    // lists contain one FixedStep entry per system.
    options.frameTime = 0.02;  // the fixed step
    return options;
}

TEST(RuntimeSystems, RegisteredSystemsRunAtTheFramesFixedPointsInRegistrationOrder) {
    Calls calls;
    TestSupport::TestRuntime harness(OneFixedStepAFrame());
    harness->AddSystem<RecordingSystem>("a", calls);
    harness->AddSystem<RecordingSystem>("b", calls);
    Engine::Node::Create("Updating")->AddComponent<Updating>(calls);
    harness.Step();
    // The first frame is thrown away so that the list holds one complete later frame.
    calls.clear();
    harness.Step();
    // Components go first in the fixed and late passes, but BeforeUpdate of the systems comes
    // ahead of every component's Update.
    EXPECT_EQ(calls, (Calls{"component.FixedUpdate", "a.FixedStep", "b.FixedStep", "a.BeforeUpdate", "b.BeforeUpdate",
                            "component.Update", "component.LateUpdate", "a.LateUpdate", "b.LateUpdate", "a.EndFrame",
                            "b.EndFrame"}));
}

TEST(RuntimeSystems, ASystemRegisteredDuringAPassJoinsItAfterTheOthers) {
    Calls calls;
    TestSupport::TestRuntime harness(OneFixedStepAFrame());
    auto* first = harness->AddSystem<RecordingSystem>("a", calls);
    // The new system is added while the BeforeUpdate pass is running. It still gets its turn in
    // that pass, but has no FixedStep entry because that part of the frame is already over.
    first->onBeforeUpdate = [&] { harness->AddSystem<RecordingSystem>("late", calls); };
    harness.Step();
    EXPECT_EQ(calls, (Calls{"a.FixedStep", "a.BeforeUpdate", "late.BeforeUpdate", "a.LateUpdate", "late.LateUpdate",
                            "a.EndFrame", "late.EndFrame"}));
}

TEST(RuntimeSystems, SystemsEndLastMadeFirstOnceEveryObjectIsGone) {
    Calls calls;
    TestSupport::TestRuntime harness(OneFixedStepAFrame());
    harness->AddSystem<RecordingSystem>("a", calls);
    harness->AddSystem<RecordingSystem>("b", calls);
    Engine::Node::Create("Updating")->AddComponent<Updating>(calls);
    calls.clear();
    // The runtime is ended explicitly so that the list can be checked while it still exists.
    harness.End();
    // Objects go before systems, so a component can still use a system in its OnDestroy. The
    // systems then end in reverse order: b, added last, goes first.
    EXPECT_EQ(calls, (Calls{"component.OnDestroy", "b.ended", "a.ended"}));
}

TEST(RuntimeSystems, FindsTheEnginesOwnAndRegisteredSystemsAndRefusesLateOnes) {
    Calls calls;
    TestSupport::TestRuntime harness(OneFixedStepAFrame());
    EXPECT_EQ(harness->FindSystem<Engine::UiSystem>(), Engine::UiSystem::Current());
    // A type that was never registered gives null.
    EXPECT_EQ(harness->FindSystem<RecordingSystem>(), nullptr);
    auto* added = harness->AddSystem<RecordingSystem>("a", calls);
    EXPECT_EQ(harness->FindSystem<RecordingSystem>(), added);
    // Shutdown ends the registered system, which accounts for the "a.ended" entry.
    harness->Shutdown();
    // The refused system is still constructed and then destroyed at once, so "after.ended" appears
    // in the list although the call returns null.
    EXPECT_EQ(harness->AddSystem<RecordingSystem>("after", calls), nullptr);
    EXPECT_EQ(calls, (Calls{"a.ended", "after.ended"}));
}

}  // namespace

#pragma once
// The test harness: a headless runtime on a temporary data folder with a fixed frame time and a seeded
// generator. When it ends it fails the test if a listener or an instance outlived the runtime.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/host/Runtime.h"
#include "tests/support/SecretGuard.h"
#include "tests/support/TempFolder.h"

namespace TestSupport {

#ifdef TESSAVALE_TEST_RESOURCES
// The options of a runtime on the test resources (tests/resources): templates, scenes, animators and sounds
// made for the tests. A fixture adds what else it needs to these.
inline Engine::RuntimeOptions TestResourcesOptions() {
    Engine::RuntimeOptions options;
    options.resourcesFolder = TESSAVALE_TEST_RESOURCES;
    return options;
}
#endif

class TestRuntime {
public:
    explicit TestRuntime(Engine::RuntimeOptions options = {});
    ~TestRuntime();
    TestRuntime(const TestRuntime&) = delete;
    TestRuntime& operator=(const TestRuntime&) = delete;

    Engine::Runtime& runtime() { return *m_runtime; }
    Engine::Runtime* operator->() { return m_runtime.get(); }
    const std::string& dataFolder() const { return m_folder.path(); }
    // A value the test uses as a secret: the test fails if a log line ever contains it.
    void RegisterSecret(const std::string& value) { m_secrets.Register(value); }

    void Step(int frames = 1) { m_runtime->Run(frames); }
    void RunFor(double seconds) { m_runtime->RunFor(seconds); }
    // Ends the runtime now (the destructor then does nothing) and checks for leaks.
    void End();

private:
    SecretGuard m_secrets;  // knows every secret build setting from the start
    TempFolder m_folder;
    std::unique_ptr<Engine::Runtime> m_runtime;
};

// A fixture for tests that run on one runtime.
class RuntimeTest : public ::testing::Test {
protected:
    void SetUp() override { m_runtime = std::make_unique<TestRuntime>(Options()); }
    void TearDown() override { m_runtime.reset(); }
    virtual Engine::RuntimeOptions Options() { return {}; }

    TestRuntime& harness() { return *m_runtime; }
    Engine::Runtime& runtime() { return m_runtime->runtime(); }
    void Step(int frames = 1) { m_runtime->Step(frames); }
    void RunFor(double seconds) { m_runtime->RunFor(seconds); }

private:
    std::unique_ptr<TestRuntime> m_runtime;
};

}  // namespace TestSupport

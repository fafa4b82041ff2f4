/*
 * Builds the runtime on the temporary folder and turns whatever Shutdown lists into test failures.
 */
#include "tests/support/TestRuntime.h"

namespace TestSupport {

namespace {
Engine::RuntimeOptions WithFolder(Engine::RuntimeOptions options, const std::string& folder) {
    if (options.dataFolder.empty()) options.dataFolder = folder;
    // Zero counts as unset, so a test asking for seed 0 runs with 12345.
    if (options.randomSeed == 0) options.randomSeed = 12345;
    return options;
}
}  // namespace

TestRuntime::TestRuntime(Engine::RuntimeOptions options)
    : m_runtime(std::make_unique<Engine::Runtime>(WithFolder(std::move(options), m_folder.path()))) {}

TestRuntime::~TestRuntime() {
    End();
}

void TestRuntime::End() {
    // Makes a second call harmless, as when the destructor follows an explicit End.
    if (!m_runtime) return;
    std::vector<std::string> leaks = m_runtime->Shutdown();
    m_runtime.reset();
    for (const auto& leak : leaks) ADD_FAILURE() << "left behind after the runtime ended: " << leak;
}

}  // namespace TestSupport

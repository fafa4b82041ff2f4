#pragma once
// A fixture for profile tests: starts of the game on one data folder, with the test's own profile key.
// Each Start is a fresh runtime (a fresh configuration and no profile yet); Boot then does what the boot
// sequence does with the profile: load it, start a session, save.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/FileSystem.h"
#include "engine/time/DateTime.h"
#include "foundation/Json.h"
#include "profile/Profile.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestRuntime.h"

namespace ProfileTests {

inline constexpr const char* TEST_KEY = "TestProfileKey16";
inline constexpr const char* OTHER_KEY = "WrongProfileKey!";

class ProfileFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new runtime on the fixture's data folder, with the configuration loaded (the boot's LOADING_CONFIG).
    void Start(const Engine::DateTime& utcNow = Engine::DateTime(2026, 1, 1, 12, 0, 0, Engine::DateTimeKind::UTC));
    // The boot's LOADING_PROFILE: load, new session, save.
    bool Boot();
    void End();
    // Removes every file of the data folder (between the cases of a table).
    void ClearFolder() const;

    Corvane::Profile& profile() { return Corvane::Profile::instance(); }
    TestSupport::TestRuntime& harness() { return *m_runtime; }

    std::string FilePath(const std::string& name = "profile.dat") const;
    std::optional<std::string> ReadFile(const std::string& name = "profile.dat") const;
    void WriteFile(const std::string& text, const std::string& name = "profile.dat") const;

public:
    // The file's layers undone with a key of the test's own, independent of the profile's code.
    static std::optional<std::string> Decrypt(const std::string& fileText, const std::string& key = TEST_KEY);
    static std::string Encrypt(const std::string& plain, const std::string& key = TEST_KEY);

protected:
    // The stored document of a file ("profile.dat" decrypted with `key`, or a plain file).
    std::optional<Corvane::Json> ReadDocument(const std::string& name = "profile.dat",
                                              const std::string& key = TEST_KEY) const;
    // `document` written as the game writes it, encrypted with `key`.
    void WriteDocument(const Corvane::Json& document, const std::string& key = TEST_KEY) const;

    // A document without the meta section's "modifiedTimestamp", for comparing two saves.
    static Corvane::Json WithoutModifiedTime(Corvane::Json document);

    TestSupport::TempFolder m_folder;
    std::unique_ptr<TestSupport::TestRuntime> m_runtime;
};

}  // namespace ProfileTests

/*
 * Runs the profile code on a data folder that outlives the runtimes, so a test can save in one
 * start of the game and load in the next. The key setting goes in with SetUp and comes out in
 * TearDown, and Start, Boot and End are called in between. The file helpers work on the folder
 * directly and undo or apply the layers themselves: JSON text, then AES-128 with the given key,
 * then Base64. ReadDocument goes through them backwards and gives nullopt when the read or the
 * decryption fails.
 */
#include "tests/profile/ProfileFixture.h"

#include <filesystem>

#include "engine/platform/Aes128.h"
#include "engine/platform/Base64.h"
#include "engine/platform/BuildSettings.h"
#include "foundation/Config.h"
#include "foundation/JsonView.h"

namespace ProfileTests {

using Corvane::Json;

void ProfileFixture::SetUp() {
    Engine::BuildSettings::Set(Corvane::Profile::KEY_SETTING, TEST_KEY);
}

void ProfileFixture::TearDown() {
    // The runtime ends before the key setting is removed, so whatever runs while it ends still
    // finds the key.
    End();
    Engine::FileSystem::SetFaultInjector({});
    Engine::BuildSettings::Unset(Corvane::Profile::KEY_SETTING);
}

void ProfileFixture::Start(const Engine::DateTime& utcNow) {
    // make_unique would build the new runtime before the assignment destroys the old one; ending
    // first keeps two from being alive together.
    End();
    Engine::RuntimeOptions options;
    options.dataFolder = m_folder.path();
    options.deviceUtcOrigin = utcNow;
    m_runtime = std::make_unique<TestSupport::TestRuntime>(options);
    m_runtime->RegisterSecret(TEST_KEY);
    m_runtime->RegisterSecret(OTHER_KEY);
    ASSERT_TRUE(Corvane::Config::instance().Load());
}

bool ProfileFixture::Boot() {
    const bool loaded = profile().Load();
    profile().meta().NewSession();
    profile().Save();
    return loaded;
}

void ProfileFixture::End() {
    if (m_runtime) m_runtime->End();
    m_runtime.reset();
}

void ProfileFixture::ClearFolder() const {
    for (const auto& entry : std::filesystem::directory_iterator(m_folder.path())) std::filesystem::remove_all(entry);
}

std::string ProfileFixture::FilePath(const std::string& name) const {
    return m_folder.Path(name);
}

std::optional<std::string> ProfileFixture::ReadFile(const std::string& name) const {
    std::string text;
    if (!Engine::FileSystem::ReadText(FilePath(name), text)) return std::nullopt;
    return text;
}

void ProfileFixture::WriteFile(const std::string& text, const std::string& name) const {
    ASSERT_TRUE(Engine::FileSystem::WriteAtomic(FilePath(name), text));
}

std::optional<std::string> ProfileFixture::Decrypt(const std::string& fileText, const std::string& key) {
    Engine::Bytes cipher;
    Engine::Bytes plain;
    if (!Engine::Base64::Decode(fileText, cipher)) return std::nullopt;
    if (!Engine::Aes128::Decrypt(Engine::AsBytes(key), cipher, plain)) return std::nullopt;
    return std::string(Engine::AsText(plain));
}

std::string ProfileFixture::Encrypt(const std::string& plain, const std::string& key) {
    Engine::Bytes cipher;
    EXPECT_TRUE(Engine::Aes128::Encrypt(Engine::AsBytes(key), Engine::AsBytes(plain), cipher));
    return Engine::Base64::Encode(cipher);
}

std::optional<Json> ProfileFixture::ReadDocument(const std::string& name, const std::string& key) const {
    std::optional<std::string> text = ReadFile(name);
    if (!text) return std::nullopt;
    // A name with ".json" anywhere in it is parsed as plain text; any other, "profile.dat.bad1"
    // included, is decrypted first.
    if (name.find(".json") == std::string::npos) {
        text = Decrypt(*text, key);
        if (!text) return std::nullopt;
    }
    return Corvane::JsonView::Parse(*text);
}

void ProfileFixture::WriteDocument(const Json& document, const std::string& key) const {
    WriteFile(Encrypt(document.dump(4), key));
}

Json ProfileFixture::WithoutModifiedTime(Json document) {
    if (document.contains("meta") && document["meta"].is_object()) document["meta"].erase("modifiedTimestamp");
    return document;
}

}  // namespace ProfileTests

// A profile that cannot be read is no damaged profile: it is never moved or replaced, and the session
// that met it saves nothing. A profile that loads but loses something is copied aside before any save.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/FileSystem.h"
#include "foundation/JsonView.h"
#include "tests/profile/ProfileFixture.h"
#include "tests/support/LogCapture.h"

namespace ProfileTests {
namespace {

using Corvane::Json;
using Corvane::Profile;

class ProfileReadFault : public ProfileFixture {
protected:
    void TearDown() override {
        // The base class clears the injector only after it has ended the runtime. Clearing it here
        // first means a runtime still alive at the end of a test does not end with a fault in
        // place.
        Engine::FileSystem::SetFaultInjector({});
        ProfileFixture::TearDown();
    }
    // A stored profile with 1234 coins and one session; returns the file's text.
    std::string StoreAProfile() {
        Start();
        Boot();
        profile().player().SetCoins(1234);
        // Boot has already saved once, before the coins were set; this second save is the one that
        // puts 1234 on disk.
        EXPECT_TRUE(profile().Save());
        End();
        return *ReadFile();
    }
    // The names in the data folder that belong to the profile.
    std::set<std::string> ProfileFiles() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder.path())) {
            const std::string name = entry.path().filename().string();
            // The prefix also takes in names such as "profile.dat.bad1" or "profile.dat.aside", so
            // a copy or a moved file shows up in a comparison, while other files in the folder do
            // not disturb it.
            if (name.starts_with("profile")) names.insert(name);
        }
        return names;
    }
};

// One way to make the stored profile unreadable. The fault goes in between two runtimes, after the
// store and before the next Start, and undo must bring back the very same file, because its text
// is compared afterwards.
struct ReadFault {
    const char* name;
    std::function<void(const std::string& path)> make;  // puts the fault in place
    std::function<void(const std::string& path)> undo;
    const char* said;  // in the error line
};

// A failing ASSERT returns from this helper only, not from the test that called it, so the test
// goes on with the failure recorded.
void Chmod(const std::string& path, mode_t mode) {
    ASSERT_EQ(chmod(path.c_str(), mode), 0);
}

TEST_F(ProfileReadFault, AFileThatCannotBeReadIsLeftAloneAndNothingIsSaved) {
    const ReadFault faults[] = {
        {"permission denied",
         [](const std::string& path) {
             Chmod(path, 0);
             // The modes stop everyone but root; for root the refusal comes from the fault injector.
             if (geteuid() == 0)
                 Engine::FileSystem::SetFaultInjector([path](Engine::FileSystem::Op op, const std::string& at) {
                     // Returning false lets an operation go ahead. Only the opening of this one
                     // path is refused, and errno is set because the expected message ends in its
                     // text, "Permission denied".
                     if (op != Engine::FileSystem::Op::OPEN || at != path) return false;
                     errno = EACCES;
                     return true;
                 });
         },
         [](const std::string& path) { Chmod(path, 0600); }, "profile.dat could not be opened: Permission denied"},
        {"a directory in its place",
         [](const std::string& path) {
             // The file is renamed, not deleted, so that undo can put back the same bytes.
             std::filesystem::rename(path, path + ".aside");
             std::filesystem::create_directory(path);
         },
         [](const std::string& path) {
             std::filesystem::remove(path);
             std::filesystem::rename(path + ".aside", path);
         },
         "profile.dat is a directory"},
        {"an I/O error while reading",
         [](const std::string& path) {
             Engine::FileSystem::SetFaultInjector([path](Engine::FileSystem::Op op, const std::string& at) {
                 return op == Engine::FileSystem::Op::READ && at == path;
             });
         },
         [](const std::string&) {}, "profile.dat could not be read: Input/output error"},
    };
    for (const ReadFault& fault : faults) {
        SCOPED_TRACE(fault.name);
        // Files left by the case before would otherwise be counted in the names taken below.
        ClearFolder();
        const std::string stored = StoreAProfile();
        // The names are taken before the fault goes in, since a fault may itself rename the file.
        const std::set<std::string> before = ProfileFiles();

        fault.make(FilePath());
        Start();
        // It starts as true so that only a callback reporting a failed load can turn it to false;
        // a callback that never came would fail the check below.
        bool postLoad = true;
        int failedSaves = 0;
        auto loaded = Profile::OnPostLoad.Subscribe(nullptr, [&](bool ok) { postLoad = ok; });
        auto saved = Profile::OnPostSave.Subscribe(nullptr, [&](bool ok) { failedSaves += ok ? 0 : 1; });
        {
            TestSupport::LogCapture log;
            // Boot returns the result of its load but saves regardless, so this is the first
            // refused save and the one below the second, which makes the two failures counted
            // later. Only the load may log an error: the refused saves must add none to the count
            // of one.
            EXPECT_FALSE(Boot());
            profile().player().SetCoins(5);
            EXPECT_FALSE(profile().Save());  // a later save in the same session writes nothing either

            EXPECT_EQ(log.Count(Engine::LogLevel::ERROR), 1);
            EXPECT_EQ(log.Count(Engine::LogLevel::WARNING), 0);
            EXPECT_TRUE(log.Contains(std::string("Could not load profile: ") + fault.said, Engine::LogLevel::ERROR));
        }
        EXPECT_FALSE(postLoad);
        EXPECT_EQ(failedSaves, 2);
        EXPECT_TRUE(profile().savesRefused());
        EXPECT_EQ(profile().player().coins(), 5) << "the session plays on in memory";
        // The callbacks hold references to locals of this round of the loop, so they are dropped
        // before the runtime ends and the locals go.
        loaded.Reset();
        saved.Reset();
        End();
        // ReadFile goes through the same FileSystem, so an injected read error left in place would
        // also fail the comparison below.
        Engine::FileSystem::SetFaultInjector({});

        fault.undo(FilePath());
        // This holds only after undo, because the directory case keeps the profile under its
        // ".aside" name until then.
        EXPECT_EQ(ProfileFiles(), before) << "nothing moved aside, nothing written beside it";
        EXPECT_EQ(*ReadFile(), stored) << "the file is untouched";

        Start();
        ASSERT_TRUE(profile().Load()) << "a later start that can read it finds the player's profile";
        EXPECT_EQ(profile().player().coins(), 1234);
        End();
    }
}

// One way for a file to load with a loss. The change is made to the decrypted document, which is
// then encrypted again, so the file itself stays readable and only its content is odd.
struct LossyCase {
    const char* name;
    std::function<void(Json& document)> change;
    const char* warned;
    std::function<void(Profile&)> check;  // the profile as the readers read it
};

TEST_F(ProfileReadFault, AFileThatLosesSomethingOnLoadIsCopiedBesideTheProfileFirst) {
    const LossyCase cases[] = {
        {"a member of the wrong type", [](Json& d) { d["player"]["coins"] = "lots"; },
         "the section \"player\" held values it could not read", [](Profile& p) { EXPECT_EQ(p.player().coins(), 0); }},
        {"a newer file version", [](Json& d) { d["version"] = 999; }, "the file is of version 999",
         [](Profile& p) { EXPECT_EQ(p.player().coins(), 1234); }},
    };
    for (const LossyCase& c : cases) {
        SCOPED_TRACE(c.name);
        ClearFolder();
        StoreAProfile();
        Json document = *ReadDocument();
        c.change(document);
        WriteDocument(document);
        // Taken after the change, because the copy has to match the file this start meets and not
        // the one first stored.
        const std::string original = *ReadFile();

        Start();
        TestSupport::LogCapture log;
        EXPECT_TRUE(Boot());  // loads, starts a session and saves, as the boot does
        c.check(profile());
        EXPECT_TRUE(log.Contains(c.warned, Engine::LogLevel::WARNING));
        EXPECT_EQ(ReadFile("profile.dat.bad1"), original) << "the file as it was, byte for byte";
        // Boot started another session before saving, so a save that went through must leave a
        // different text.
        EXPECT_NE(*ReadFile(), original) << "the session's save went through";
        End();
    }
}

TEST_F(ProfileReadFault, ALossyFileThatCannotBeCopiedIsNotSavedOver) {
    StoreAProfile();
    Json document = *ReadDocument();
    document["version"] = 999;
    WriteDocument(document);
    const std::string original = *ReadFile();

    Start();
    // Only paths with ".bad" in them are refused. The profile itself still opens, so the load
    // succeeds and just the copy beside it fails.
    Engine::FileSystem::SetFaultInjector([](Engine::FileSystem::Op op, const std::string& path) {
        return op == Engine::FileSystem::Op::OPEN && path.find(".bad") != std::string::npos;
    });
    TestSupport::LogCapture log;
    // The load still counts as successful, unlike that of an unreadable file; what the failed copy
    // costs is the saving, since a save would overwrite the only full version.
    EXPECT_TRUE(Boot());
    EXPECT_EQ(log.Count(Engine::LogLevel::ERROR), 1);
    EXPECT_TRUE(profile().savesRefused());
    Engine::FileSystem::SetFaultInjector({});
    EXPECT_EQ(*ReadFile(), original);
}

TEST_F(ProfileReadFault, TheGamesOwnFileReadsBackWithoutACopy) {
    StoreAProfile();
    // The counter is static and may already stand above zero, so the test compares it with its
    // value before the start.
    const std::uint64_t before = Corvane::JsonView::unreadableValues();
    Start();
    EXPECT_TRUE(Boot());
    EXPECT_EQ(Corvane::JsonView::unreadableValues(), before);
    EXPECT_FALSE(Engine::FileSystem::Exists(FilePath("profile.dat.bad1")));
}

}  // namespace
}  // namespace ProfileTests

// One runtime per data folder: the lock is held from the runtime's start to its end. (Two processes on one
// folder are shown in tests/app, since locks of one process only meet when they overlap.)
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/host/Runtime.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/FileSystem.h"
#include "tests/support/TempFolder.h"

namespace {

using Engine::DataFolderLock;

DataFolderLock::Outcome TryLock(const std::string& folder) {
    DataFolderLock::Outcome outcome = DataFolderLock::Outcome::UNAVAILABLE;
    auto lock = DataFolderLock::Acquire(folder, outcome);
    EXPECT_EQ(lock != nullptr, outcome == DataFolderLock::Outcome::LOCKED);
    return outcome;
}

TEST(DataFolderLock, ARuntimeHoldsItsFolderFromStartToShutdown) {
    TestSupport::TempFolder folder;
    Engine::RuntimeOptions options;
    options.dataFolder = folder.path();
    {
        Engine::Runtime runtime(options);
        EXPECT_EQ(TryLock(folder.path()), DataFolderLock::Outcome::IN_USE);
        EXPECT_TRUE(std::filesystem::exists(folder.Path(DataFolderLock::FILE_NAME)));
        // Another runtime on the folder is refused before it touches anything.
        EXPECT_THROW(Engine::Runtime second(options), Engine::DataFolderInUse);
        EXPECT_EQ(Engine::Runtime::Current(), &runtime);
        runtime.Shutdown();
        EXPECT_EQ(TryLock(folder.path()), DataFolderLock::Outcome::LOCKED);
    }
    EXPECT_EQ(TryLock(folder.path()), DataFolderLock::Outcome::LOCKED);
}

TEST(DataFolderLock, TakingTheFolderClearsOnlyTemporaryFilesOfWritersThatHaveEnded) {
    TestSupport::TempFolder folder;
    ASSERT_TRUE(Engine::FileSystem::WriteAtomic(folder.Path("profile.dat.tmp-31337"), std::string_view("half")));
    ASSERT_TRUE(Engine::FileSystem::WriteAtomic(folder.Path("profile.dat"), std::string_view("whole")));
    Engine::RuntimeOptions options;
    options.dataFolder = folder.path();
    Engine::Runtime runtime(options);
    EXPECT_FALSE(Engine::FileSystem::Exists(folder.Path("profile.dat.tmp-31337")));
    EXPECT_TRUE(Engine::FileSystem::Exists(folder.Path("profile.dat")));
    runtime.Shutdown();
}

TEST(DataFolderLock, AMissingFolderIsMadeAndLocked) {
    TestSupport::TempFolder folder;
    const std::string inner = folder.Path("a/b");
    EXPECT_EQ(TryLock(inner), DataFolderLock::Outcome::LOCKED);
    EXPECT_TRUE(std::filesystem::is_directory(inner));
}

}  // namespace

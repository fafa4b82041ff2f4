// Atomic writes: whatever step fails, the target holds a whole file, the old one or the new one.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/FileSystem.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestRuntime.h"

using Engine::FileSystem;

namespace {

// Drives FileSystem through real files in a temporary folder and makes chosen steps fail through
// the fault injector. The injector is process-wide: it is called before a step with the operation
// and its path, and returning true fails that step. A typical test writes an old file, installs a
// fault, tries a save, clears the fault and then reads back what is on disk. Other tests cover
// stale temporary files, read errors, renames and how long a fault lasts.
class FileSystemTest : public ::testing::Test {
protected:
    // An empty function removes the fault. Doing it here covers tests that stop at a failed ASSERT
    // before clearing it themselves.
    void TearDown() override { FileSystem::SetFaultInjector({}); }

    // A failed read is reported with its path, and the test goes on with whatever text was read.
    std::string Read(const std::string& path) {
        std::string text;
        EXPECT_TRUE(FileSystem::ReadText(path, text)) << path;
        return text;
    }

    // Fails every `op` on any path.
    static void FailOn(FileSystem::Op op) {
        // op is captured by value because the injector outlives this call.
        FileSystem::SetFaultInjector([op](FileSystem::Op at, const std::string&) { return at == op; });
    }

    TestSupport::TempFolder folder;
};

}  // namespace

TEST_F(FileSystemTest, WriteAtomicReplacesTheFileAndLeavesNoTemporary) {
    std::string path = folder.Path("profile.dat");
    ASSERT_TRUE(FileSystem::WriteAtomic(path, std::string_view("first")));
    ASSERT_TRUE(FileSystem::WriteAtomic(path, std::string_view("second, longer")));
    EXPECT_EQ(Read(path), "second, longer");
    EXPECT_FALSE(FileSystem::Exists(FileSystem::TemporaryPath(path)));
}

TEST_F(FileSystemTest, AFailedStepBeforeTheRenameKeepsTheOldFile) {
    const std::string oldText = "the player's real progress";
    const std::string newText(10000, 'n');  // long enough that a torn write would show
    // SYNC_FOLDER is left out because it comes after the rename, when the new file is already in
    // place; it has its own test below.
    for (auto op : {FileSystem::Op::OPEN, FileSystem::Op::WRITE, FileSystem::Op::SYNC, FileSystem::Op::CLOSE,
                    FileSystem::Op::RENAME}) {
        // One file per step, so that what one pass leaves behind cannot hide a fault in the next.
        std::string path = folder.Path(std::string("save-") + FileSystem::ToString(op));
        ASSERT_TRUE(FileSystem::WriteAtomic(path, oldText));
        FailOn(op);
        TestSupport::LogCapture log;
        EXPECT_FALSE(FileSystem::WriteAtomic(path, newText)) << FileSystem::ToString(op);
        // Must come before Read, because reading a file goes through OPEN too and would fail in
        // that pass.
        FileSystem::SetFaultInjector({});
        EXPECT_EQ(Read(path), oldText) << FileSystem::ToString(op);
        EXPECT_FALSE(FileSystem::Exists(FileSystem::TemporaryPath(path))) << FileSystem::ToString(op);
        // The temporary path begins with the target path, so this holds whichever of the two the
        // warning names.
        EXPECT_TRUE(log.Contains(path, Engine::LogLevel::WARNING)) << FileSystem::ToString(op);
        if (op == FileSystem::Op::RENAME) {  // names the file it could not replace, not the temporary one
            EXPECT_TRUE(log.Contains("cannot replace " + path + ": ", Engine::LogLevel::WARNING));
            EXPECT_FALSE(log.Contains(".tmp-"));
        }
        // And the next save goes through.
        EXPECT_TRUE(FileSystem::WriteAtomic(path, newText));
        EXPECT_EQ(Read(path), newText);
    }
}

TEST_F(FileSystemTest, AFailedFirstSaveLeavesNoFileAtAll) {
    std::string path = folder.Path("new.dat");
    FailOn(FileSystem::Op::WRITE);
    TestSupport::LogCapture log;
    EXPECT_FALSE(FileSystem::WriteAtomic(path, std::string_view("half of this is lost")));
    // With no earlier version to keep, a failed save must leave the name free and not create a
    // short file.
    EXPECT_FALSE(FileSystem::Exists(path));
    EXPECT_FALSE(FileSystem::Exists(FileSystem::TemporaryPath(path)));
}

TEST_F(FileSystemTest, AFailedFolderSyncIsReportedButTheNewFileIsWhole) {
    std::string path = folder.Path("prefs.json");
    ASSERT_TRUE(FileSystem::WriteAtomic(path, std::string_view("old")));
    FailOn(FileSystem::Op::SYNC_FOLDER);
    TestSupport::LogCapture log;
    // False does not always mean that the old file was kept. Here the rename is done and only the
    // folder sync failed, so the new text is what a reader finds.
    EXPECT_FALSE(FileSystem::WriteAtomic(path, std::string_view("new")));
    EXPECT_TRUE(log.Contains("sync the folder", Engine::LogLevel::WARNING));
    FileSystem::SetFaultInjector({});
    EXPECT_EQ(Read(path), "new");
}

TEST_F(FileSystemTest, AStaleTemporaryFromACrashDoesNotGetInTheWay) {
    std::string path = folder.Path("profile.dat");
    // The leftover has 5000 bytes and the new text 5, so reusing the file without emptying it
    // would leave a tail of z's in the result.
    ASSERT_TRUE(FileSystem::WriteAtomic(FileSystem::TemporaryPath(path), std::string(5000, 'z')));
    ASSERT_TRUE(FileSystem::WriteAtomic(path, std::string_view("fresh")));
    EXPECT_EQ(Read(path), "fresh");
    EXPECT_FALSE(FileSystem::Exists(FileSystem::TemporaryPath(path)));
}

TEST_F(FileSystemTest, EachProcessWritesThroughATemporaryFileOfItsOwn) {
    const std::string path = folder.Path("profile.dat");
    const std::string own = FileSystem::TemporaryPath(path);
    // The process id keeps two processes that save the same file from writing into one temporary.
    EXPECT_EQ(own, path + ".tmp-" + std::to_string(getpid()));
    // Another process's temporary file, in the middle of its write: this process's save leaves it be.
    const std::string other = path + ".tmp-999999999";
    ASSERT_TRUE(FileSystem::WriteAtomic(other, std::string_view("someone else's")));
    ASSERT_TRUE(FileSystem::WriteAtomic(path, std::string_view("mine")));
    EXPECT_EQ(Read(other), "someone else's");
    EXPECT_EQ(Read(path), "mine");
}

TEST_F(FileSystemTest, OnlyWritersTemporaryFilesCountAsStale) {
    // A name counts when ".tmp-" is followed by digits up to its end. The first two fit; the
    // others have no digits, a letter after them, no dash, or no suffix at all.
    for (const char* name :
         {"profile.dat.tmp-123", "preferences.json.tmp-4", "notes.tmp-", "notes.tmp-12a", "keep.tmp", "profile.dat"})
        ASSERT_TRUE(FileSystem::WriteAtomic(folder.Path(name), std::string_view("x")));
    // The name fits the pattern, but a folder is neither removed nor counted, hence the 2 below.
    std::filesystem::create_directory(folder.Path("folder.tmp-77"));
    EXPECT_EQ(FileSystem::RemoveStaleTemporaryFiles(folder.path()), 2);
    EXPECT_FALSE(FileSystem::Exists(folder.Path("profile.dat.tmp-123")));
    EXPECT_FALSE(FileSystem::Exists(folder.Path("preferences.json.tmp-4")));
    for (const char* name : {"notes.tmp-", "notes.tmp-12a", "keep.tmp", "profile.dat"})
        EXPECT_TRUE(FileSystem::Exists(folder.Path(name))) << name;
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path("folder.tmp-77")));
}

TEST_F(FileSystemTest, AReadSaysWhyItFailed) {
    using Kind = FileSystem::ReadError::Kind;
    std::filesystem::create_directory(folder.Path("profile.dat"));
    ASSERT_TRUE(FileSystem::WriteAtomic(folder.Path("whole.dat"), std::string_view("abc")));
    // Opening a pipe that has no writer normally blocks, so a read that did not recognise the pipe
    // could hang here instead of failing.
    ASSERT_EQ(mkfifo(folder.Path("pipe.dat").c_str(), 0600), 0);
    // Installed after the files are written, so that their own steps run without faults.
    FileSystem::SetFaultInjector([](FileSystem::Op op, const std::string& path) {
        if (path.ends_with("denied.dat") && op == FileSystem::Op::OPEN) {
            // Describe puts the system's text for errno into its message, so the injector has to
            // supply one. The file does not exist on disk, yet OPEN is reported and not MISSING.
            errno = EACCES;
            return true;
        }
        // Sets no errno, but the expected message says "Input/output error": a failed read without
        // a cause of its own is reported as that.
        return path.ends_with("whole.dat") && op == FileSystem::Op::READ;
    });
    const struct {
        const char* name;
        Kind kind;
        const char* said;
    } cases[] = {
        {"missing.dat", Kind::MISSING, "there is no file missing.dat"},
        {"profile.dat", Kind::DIRECTORY, "profile.dat is a directory"},
        {"pipe.dat", Kind::NOT_A_FILE, "pipe.dat is not a regular file"},
        {"denied.dat", Kind::OPEN, "denied.dat could not be opened: Permission denied"},
        {"whole.dat", Kind::READ, "whole.dat could not be read: Input/output error"},
    };
    for (const auto& c : cases) {
        TestSupport::LogCapture log;
        // Old content must be gone after a failure, or a caller could take it for the file's data.
        Engine::Bytes bytes{1, 2};
        FileSystem::ReadError error;
        EXPECT_FALSE(FileSystem::ReadAll(folder.Path(c.name), bytes, &error)) << c.name;
        EXPECT_TRUE(bytes.empty()) << c.name;
        EXPECT_EQ(error.kind, c.kind) << c.name;
        // Describe uses the name it is handed, so the message shows the bare name and not the full
        // path.
        EXPECT_EQ(error.Describe(c.name), c.said);
        EXPECT_TRUE(log.lines().empty()) << c.name;  // the caller reports it
    }
    FileSystem::SetFaultInjector({});
}

TEST_F(FileSystemTest, ReadsBinaryDataWhole) {
    Engine::Bytes data;
    // 70000 bytes is more than 64 KiB, and the pattern repeats every 251 bytes, which does not
    // line up with power-of-two blocks. A block that was lost, repeated or swapped would therefore
    // show.
    for (int i = 0; i < 70000; ++i) data.push_back(static_cast<std::uint8_t>(i % 251));
    std::string path = folder.Path("blob.bin");
    ASSERT_TRUE(FileSystem::WriteAtomic(path, data));
    Engine::Bytes back;
    ASSERT_TRUE(FileSystem::ReadAll(path, back));
    EXPECT_EQ(back, data);
}

TEST_F(FileSystemTest, MissingFilesAreQuietAndRemoveIsIdempotent) {
    TestSupport::LogCapture log;
    std::string path = folder.Path("nothing-here");
    Engine::Bytes out{1};
    EXPECT_FALSE(FileSystem::ReadAll(path, out));
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(FileSystem::Exists(path));
    EXPECT_FALSE(FileSystem::Exists(folder.path()));  // a folder is not a file
    // Removing what is not there counts as success, so callers need not check first.
    EXPECT_TRUE(FileSystem::Remove(path));
    EXPECT_EQ(log.Count(Engine::LogLevel::WARNING), 0);
}

TEST_F(FileSystemTest, RenameMovesOverAnExistingFileAndRemoveDeletes) {
    std::string a = folder.Path("a"), b = folder.Path("sub/b");
    ASSERT_TRUE(FileSystem::CreateDirectories(folder.Path("sub")));
    ASSERT_TRUE(FileSystem::WriteAtomic(a, std::string_view("from a")));
    ASSERT_TRUE(FileSystem::WriteAtomic(b, std::string_view("old b")));
    ASSERT_TRUE(FileSystem::Rename(a, b));
    EXPECT_FALSE(FileSystem::Exists(a));
    EXPECT_EQ(Read(b), "from a");

    FailOn(FileSystem::Op::REMOVE);
    {
        TestSupport::LogCapture log;
        EXPECT_FALSE(FileSystem::Remove(b));
    }
    // A failed Remove returns false and leaves the file in place, so it can be tried again once
    // the fault is gone.
    EXPECT_TRUE(FileSystem::Exists(b));
    FileSystem::SetFaultInjector({});
    EXPECT_TRUE(FileSystem::Remove(b));
    EXPECT_FALSE(FileSystem::Exists(b));
}

TEST_F(FileSystemTest, TheInjectorSeesThePathsOfEachStep) {
    std::vector<std::pair<FileSystem::Op, std::string>> seen;
    // Returning false lets each step go ahead, so this only records.
    FileSystem::SetFaultInjector([&](FileSystem::Op op, const std::string& path) {
        seen.emplace_back(op, path);
        return false;
    });
    std::string path = folder.Path("x.json");
    const std::string tmp = FileSystem::TemporaryPath(path);
    ASSERT_TRUE(FileSystem::WriteAtomic(path, std::string_view("{}")));
    // A test that fails "the rename of x.json" relies on these paths.
    std::vector<std::pair<FileSystem::Op, std::string>> expected = {
        {FileSystem::Op::OPEN, tmp},  {FileSystem::Op::WRITE, tmp},   {FileSystem::Op::SYNC, tmp},
        {FileSystem::Op::CLOSE, tmp}, {FileSystem::Op::RENAME, path}, {FileSystem::Op::SYNC_FOLDER, folder.path()},
    };
    EXPECT_EQ(seen, expected);
}

TEST_F(FileSystemTest, AScopedFaultEndsWithItsScopeAndWithTheRuntime) {
    const std::string path = folder.Path("guarded.json");
    const auto failRename = [](FileSystem::Op op, const std::string&) { return op == FileSystem::Op::RENAME; };
    const auto failOpen = [](FileSystem::Op op, const std::string&) { return op == FileSystem::Op::OPEN; };
    {
        TestSupport::LogCapture log;
        const FileSystem::ScopedFault outer(failRename);
        EXPECT_FALSE(FileSystem::WriteAtomic(path, std::string_view("a")));
        {
            // Takes over from the outer fault until its scope ends. OPEN comes before RENAME, so
            // the "cannot create" warning shows that this one is in force.
            const FileSystem::ScopedFault inner(failOpen);
            EXPECT_FALSE(FileSystem::WriteAtomic(path, std::string_view("b")));
            EXPECT_TRUE(log.Contains("cannot create", Engine::LogLevel::WARNING));
        }
        // The first failed save already logged "cannot replace"; without clearing, the check below
        // would pass on that old line.
        log.Clear();
        EXPECT_FALSE(FileSystem::WriteAtomic(path, std::string_view("c")));  // the outer fault is back
        EXPECT_TRUE(log.Contains("cannot replace", Engine::LogLevel::WARNING));
    }
    EXPECT_TRUE(FileSystem::WriteAtomic(path, std::string_view("d")));

    // A fault left installed when its runtime ends (a test that stopped at a failed assertion) is gone.
    {
        TestSupport::TestRuntime harness;
        // Set without a ScopedFault, so nothing in this block takes it back except the end of the
        // harness.
        FileSystem::SetFaultInjector(failRename);
    }
    EXPECT_TRUE(FileSystem::WriteAtomic(path, std::string_view("e")));
    EXPECT_EQ(Read(path), "e");
}

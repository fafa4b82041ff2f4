#pragma once
// Files in the data folder: whole-file reads and atomic writes.
//
// A save must never leave a half-written file where a whole one was: WriteAtomic writes a sibling temporary
// file of this process's own ("<target>.tmp-<pid>"), flushes and syncs it, renames it over the target and
// syncs the folder, so after a crash or a failed step the target holds either its old content or its new
// content, whole. Tests make single steps fail through the fault injector to show exactly that.
//
// Failures return false and log a warning (a read given a ReadError to fill leaves the report to its
// caller); nothing throws.
#include <functional>
#include <string>
#include <string_view>

#include "engine/platform/Bytes.h"

namespace Engine {

class FileSystem {
public:
    enum class Op { OPEN, READ, WRITE, SYNC, CLOSE, RENAME, SYNC_FOLDER, REMOVE, CREATE_DIRECTORIES };
    // Called before each operation with the path it touches (RENAME: the destination; SYNC_FOLDER: the
    // folder); returning true makes that operation fail as if the OS had refused it, with the errno the
    // injector set (EIO when it set none). An injected WRITE fault writes half of the data first, like a
    // disk that filled up mid-write.
    using FaultInjector = std::function<bool(Op op, const std::string& path)>;

    static void SetFaultInjector(FaultInjector injector);  // an empty function removes it
    // The injector for as long as the guard lives; the one before comes back when it ends. The end of the
    // runtime removes any injector as well.
    //
    //     const FileSystem::ScopedFault fault([](FileSystem::Op op, const std::string&) {
    //         return op == FileSystem::Op::RENAME;
    //     });
    class ScopedFault {
    public:
        explicit ScopedFault(FaultInjector injector);
        ~ScopedFault();
        ScopedFault(const ScopedFault&) = delete;
        ScopedFault& operator=(const ScopedFault&) = delete;

    private:
        FaultInjector m_previous;
    };
    static const char* ToString(Op op);

    // Why a read failed: no file at all, something that is not a regular file in its place (a directory,
    // a device: never opened for reading, so a pipe cannot hang the game), or an error of the OS while
    // opening or reading (`code` is its errno).
    struct ReadError {
        enum class Kind { NONE, MISSING, DIRECTORY, NOT_A_FILE, OPEN, READ };
        Kind kind = Kind::NONE;
        int code = 0;
        // "profile.dat is a directory", "profile.dat could not be opened: Permission denied", ...
        std::string Describe(std::string_view name) const;
    };

    // A missing file returns false without a warning (a first start has no files yet). With `error` the
    // reason goes there and nothing is logged.
    static bool ReadAll(const std::string& path, Bytes& out, ReadError* error = nullptr);
    static bool ReadText(const std::string& path, std::string& out, ReadError* error = nullptr);

    static bool WriteAtomic(const std::string& path, ByteSpan data);
    static bool WriteAtomic(const std::string& path, std::string_view text) { return WriteAtomic(path, AsBytes(text)); }

    // The temporary file WriteAtomic of this process uses for `path`.
    static std::string TemporaryPath(const std::string& path);
    // Removes the temporary files that writers left directly in `folder` ("*.tmp-<digits>"). Call it only
    // while holding the folder's lock: then no process that could still be writing one is running.
    // Returns how many went.
    static int RemoveStaleTemporaryFiles(const std::string& folder);

    static bool Exists(const std::string& path);  // a regular file
    // True when the file is gone afterwards (also when it never existed).
    static bool Remove(const std::string& path);
    // Renames over an existing `to` and syncs the folder.
    static bool Rename(const std::string& from, const std::string& to);
    static bool CreateDirectories(const std::string& path);

    // `folder` + "/" + `name` (just `name` when `folder` is empty).
    static std::string Join(std::string_view folder, std::string_view name);
};

}  // namespace Engine

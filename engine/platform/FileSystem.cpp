/*
 * Reads, replaces, renames and removes files with POSIX calls, reporting failure by return value
 * and, in most cases, a logged warning. A replacement is written to a temporary file beside the
 * target, synced, closed and renamed over it, and then the folder is synced, so a crash leaves
 * either the old content or the new. Before many of the system calls the code asks one
 * process-wide fault injector whether that step should fail, which lets tests reach the error
 * paths. Errors travel in errno, so it has to be captured before any cleanup call can change it.
 */
#include "engine/platform/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/platform/Log.h"
#include "engine/platform/RuntimeScope.h"

namespace Engine {
namespace {

constexpr const char* TEMPORARY_MARKER = ".tmp-";

// Shared by the whole process and guarded by no lock, so replace it only while no other thread is
// using the file system.
FileSystem::FaultInjector& injector() {
    static FileSystem::FaultInjector* f = new FileSystem::FaultInjector();
    // A fault belongs to the runtime it was injected in: a test that ends early (a failed assertion)
    // never leaves a failing file system behind for the next one.
    static const auto token = RuntimeScope::Register("FileSystem fault injector", [] { *f = {}; });
    (void)token;
    return *f;
}

// True when the injector wants `op` on `path` to fail; sets errno like a real failure would.
bool Injected(FileSystem::Op op, const std::string& path) {
    auto& f = injector();
    if (!f) return false;
    // Cleared so that a code the injector sets itself (say ENOSPC) can be told from a leftover
    // one; without its own code the fault becomes EIO.
    errno = 0;
    if (f(op, path)) {
        if (errno == 0) errno = EIO;
        return true;
    }
    return false;
}

// Returns false so that a caller can log and fail in one statement. The error comes in by value
// because building and logging the message may change errno.
bool Warn(const char* what, const std::string& path, int error) {
    Log::Warning(std::string("FileSystem: ") + what + " " + path + ": " + std::strerror(error));
    return false;
}

// A bare file name has no parent part, so "save.json" gives "." and "data/save.json" gives "data".
std::string FolderOf(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

bool SyncFolder(const std::string& folder) {
    if (Injected(FileSystem::Op::SYNC_FOLDER, folder)) return Warn("cannot sync the folder", folder, errno);
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Warn("cannot open the folder", folder, errno);
    bool ok = fsync(fd) == 0;
    // Kept before close, which may overwrite it.
    int error = errno;
    close(fd);
    if (!ok) return Warn("cannot sync the folder", folder, error);
    return true;
}

// Writes all of `data`; an injected fault stops halfway.
bool WriteAllTo(int fd, const std::string& path, ByteSpan data) {
    std::size_t limit = data.size();
    bool fault = Injected(FileSystem::Op::WRITE, path);
    // Leaves a truly partial file for the caller to clean up: of 10 bytes, 5 are written before
    // the call fails. The writes may change errno, so EIO is set again at the end.
    if (fault) limit = data.size() / 2;
    std::size_t done = 0;
    while (done < limit) {
        ssize_t n = write(fd, data.data() + done, limit - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    if (fault) errno = EIO;
    return !fault;
}

}  // namespace

void FileSystem::SetFaultInjector(FaultInjector f) {
    injector() = std::move(f);
}

// Takes the current injector out and keeps it for the destructor. Nested scopes must end in
// reverse order, or an outer fault is put back too early.
FileSystem::ScopedFault::ScopedFault(FaultInjector injector) : m_previous(std::exchange(::Engine::injector(), {})) {
    ::Engine::injector() = std::move(injector);
}

FileSystem::ScopedFault::~ScopedFault() {
    ::Engine::injector() = std::move(m_previous);
}

const char* FileSystem::ToString(Op op) {
    switch (op) {
        case Op::OPEN:
            return "OPEN";
        case Op::READ:
            return "READ";
        case Op::WRITE:
            return "WRITE";
        case Op::SYNC:
            return "SYNC";
        case Op::CLOSE:
            return "CLOSE";
        case Op::RENAME:
            return "RENAME";
        case Op::SYNC_FOLDER:
            return "SYNC_FOLDER";
        case Op::REMOVE:
            return "REMOVE";
        case Op::CREATE_DIRECTORIES:
            return "CREATE_DIRECTORIES";
    }
    return "?";
}

std::string FileSystem::ReadError::Describe(std::string_view name) const {
    const std::string file(name);
    switch (kind) {
        case Kind::NONE:
            return file + " was read";
        case Kind::MISSING:
            return "there is no file " + file;
        case Kind::DIRECTORY:
            return file + " is a directory";
        case Kind::NOT_A_FILE:
            return file + " is not a regular file";
        case Kind::OPEN:
            return file + " could not be opened: " + std::strerror(code);
        case Kind::READ:
            return file + " could not be read: " + std::strerror(code);
    }
    return file + " could not be read";
}

// Collects the content in a local buffer and moves it to `out` only after the whole file was read,
// so a failure leaves `out` empty, never partial. With `error` given the reason goes there and
// nothing is logged; without it a warning is logged, except for a missing file.
bool FileSystem::ReadAll(const std::string& path, Bytes& out, ReadError* error) {
    out.clear();
    ReadError failure;
    auto fail = [&](ReadError::Kind kind, int code) {
        failure.kind = kind;
        failure.code = code;
        if (error) {
            *error = failure;
        } else if (kind != ReadError::Kind::MISSING) {
            Log::Warning("FileSystem: " + failure.Describe(path));
        }
        return false;
    };
    if (error) *error = ReadError{};
    if (Injected(Op::OPEN, path)) return fail(ReadError::Kind::OPEN, errno);
    // Non-blocking, so that a pipe in the file's place cannot hold the open; regular files ignore it.
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        const int code = errno;
        if (code == ENOENT) return fail(ReadError::Kind::MISSING, code);
        struct stat st {};
        // A directory without read permission fails in open already; asking by path still lets it
        // be reported as a directory.
        if (stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return fail(ReadError::Kind::DIRECTORY, EISDIR);
        return fail(ReadError::Kind::OPEN, code);
    }
    struct stat st {};
    // Asks the descriptor, not the path, so the answer is about the very file that was opened. If
    // fstat itself fails, st is still zeroed and the result is NOT_A_FILE.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const bool directory = S_ISDIR(st.st_mode);
        close(fd);
        return directory ? fail(ReadError::Kind::DIRECTORY, EISDIR) : fail(ReadError::Kind::NOT_A_FILE, EINVAL);
    }
    Bytes result;
    std::uint8_t buffer[16 * 1024];
    bool ok = true;
    while (true) {
        // Asked before each read, including the last one that finds the end, so an injector that
        // counts calls can fail a file partway through.
        if (Injected(Op::READ, path)) {
            ok = false;
            break;
        }
        ssize_t n = read(fd, buffer, sizeof(buffer));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ok = false;
            break;
        }
        if (n == 0) break;
        result.insert(result.end(), buffer, buffer + n);
    }
    const int code = errno;
    close(fd);
    if (!ok) return fail(ReadError::Kind::READ, code);
    out = std::move(result);
    return true;
}

bool FileSystem::ReadText(const std::string& path, std::string& out, ReadError* error) {
    Bytes bytes;
    out.clear();
    if (!ReadAll(path, bytes, error)) return false;
    out.assign(bytes.begin(), bytes.end());
    return true;
}

// The temporary file sits in the target's folder because rename cannot cross file systems. The
// process id keeps processes apart but not threads, so writes to one path must take turns.
std::string FileSystem::TemporaryPath(const std::string& path) {
    return path + TEMPORARY_MARKER + std::to_string(static_cast<long long>(getpid()));
}

// Matches names such as "save.json.tmp-42": something before the marker and only digits after it.
// The id is not compared with running processes, so call this only while no other process writes
// in the folder. A folder that cannot be opened gives 0.
int FileSystem::RemoveStaleTemporaryFiles(const std::string& folder) {
    int removed = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        const std::size_t at = name.rfind(TEMPORARY_MARKER);
        if (at == std::string::npos || at == 0) continue;
        const std::string_view digits = std::string_view(name).substr(at + std::strlen(TEMPORARY_MARKER));
        if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) continue;
        std::error_code typeError;
        if (!entry.is_regular_file(typeError)) continue;
        if (Remove(entry.path().string())) {
            Log::Info("FileSystem: removed " + entry.path().string() + ", left by a process that has ended");
            ++removed;
        }
    }
    return removed;
}

// False does not always mean the old content is still there: when only the final folder sync
// fails, the new file is already in place.
bool FileSystem::WriteAtomic(const std::string& path, ByteSpan data) {
    const std::string tmp = TemporaryPath(path);
    if (Injected(Op::OPEN, tmp)) return Warn("cannot create", tmp, errno);
    int fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return Warn("cannot create", tmp, errno);

    // On any failure before the rename the target is untouched; the partial .tmp goes.
    auto abandon = [&](const char* what, int error) {
        if (fd >= 0) close(fd);
        unlink(tmp.c_str());
        return Warn(what, tmp, error);
    };
    if (!WriteAllTo(fd, tmp, data)) return abandon("cannot write", errno);
    // The data must be on disk before the rename, or a crash could leave the target's name
    // pointing at incomplete content.
    if (Injected(Op::SYNC, tmp) || fsync(fd) != 0) return abandon("cannot sync", errno);
    bool closeFault = Injected(Op::CLOSE, tmp);
    int closeError = close(fd) == 0 ? 0 : errno;
    // The descriptor is gone even if close failed; -1 keeps abandon from closing the number again,
    // which another thread may have been given by then.
    fd = -1;
    if (closeFault || closeError != 0) return abandon("cannot close", closeFault ? EIO : closeError);
    if (Injected(Op::RENAME, path) || rename(tmp.c_str(), path.c_str()) != 0) {
        // The file the caller asked for is the one to name: the temporary one is gone again.
        const int error = errno;
        unlink(tmp.c_str());
        return Warn("cannot replace", path, error);
    }
    // The new content is in place; without the folder sync a crash could still bring back the old file.
    return SyncFolder(FolderOf(path));
}

bool FileSystem::Exists(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// A file that is already missing counts as removed, so calling this twice is fine.
bool FileSystem::Remove(const std::string& path) {
    if (Injected(Op::REMOVE, path)) return Warn("cannot remove", path, errno);
    if (unlink(path.c_str()) != 0 && errno != ENOENT) return Warn("cannot remove", path, errno);
    return true;
}

// An existing file at `to` is replaced. As in WriteAtomic, false can also mean that the rename
// worked and only a folder sync failed.
bool FileSystem::Rename(const std::string& from, const std::string& to) {
    if (Injected(Op::RENAME, to) || rename(from.c_str(), to.c_str()) != 0) {
        return Warn("cannot rename", from + " to " + to, errno);
    }
    bool ok = SyncFolder(FolderOf(to));
    // A move between folders changes both. The sync stands before `&& ok` so that it runs even
    // when the first one failed.
    if (FolderOf(from) != FolderOf(to)) ok = SyncFolder(FolderOf(from)) && ok;
    return ok;
}

bool FileSystem::CreateDirectories(const std::string& path) {
    if (Injected(Op::CREATE_DIRECTORIES, path)) return Warn("cannot create the folder", path, errno);
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) {
        Log::Warning("FileSystem: cannot create the folder " + path + ": " + error.message());
        return false;
    }
    return true;
}

// Adds a slash only when one is needed: "data" and "data/" with "a" both give "data/a". An empty
// folder gives the bare name, not a path from the root.
std::string FileSystem::Join(std::string_view folder, std::string_view name) {
    if (folder.empty()) return std::string(name);
    std::string out(folder);
    if (out.back() != '/') out += '/';
    out += name;
    return out;
}

}  // namespace Engine

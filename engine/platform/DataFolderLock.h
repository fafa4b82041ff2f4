#pragma once
// One game per data folder. Two processes writing one profile would each replace the other's saves, so
// the runtime holds an exclusive advisory lock on the folder's lock file for its whole life, and a second
// process on the same folder is refused before it reads or writes anything there.
//
// The lock is the operating system's (flock): it goes with the process, so a crash never leaves the folder
// locked, and the lock file itself may stay behind. Locks of one process conflict too, but runtimes in one
// process never overlap, so each takes and frees it in turn.
#include <memory>
#include <stdexcept>
#include <string>

namespace Engine {

// Thrown by the runtime when another process holds its data folder.
class DataFolderInUse : public std::runtime_error {
public:
    explicit DataFolderInUse(const std::string& folder)
        : std::runtime_error("the data folder " + folder + " is in use by another process"), m_folder(folder) {}
    const std::string& folder() const { return m_folder; }

private:
    std::string m_folder;
};

class DataFolderLock {
public:
    static constexpr const char* FILE_NAME = "instance.lock";

    enum class Outcome { LOCKED, IN_USE, UNAVAILABLE };

    // Takes the lock of `folder` (made when missing). IN_USE: another holder has it. UNAVAILABLE: the
    // folder cannot be locked at all (it cannot be made or opened); the caller decides whether to go on.
    // The reason for UNAVAILABLE goes to `problem`.
    static std::unique_ptr<DataFolderLock> Acquire(const std::string& folder, Outcome& outcome,
                                                   std::string* problem = nullptr);

    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    const std::string& folder() const { return m_folder; }

private:
    DataFolderLock(std::string folder, int fd) : m_folder(std::move(folder)), m_fd(fd) {}

    std::string m_folder;
    int m_fd = -1;
};

}  // namespace Engine

#include "engine/platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/platform/FileSystem.h"

namespace Engine {

std::unique_ptr<DataFolderLock> DataFolderLock::Acquire(const std::string& folder, Outcome& outcome,
                                                        std::string* problem) {
    auto unavailable = [&](const std::string& why) {
        outcome = Outcome::UNAVAILABLE;
        if (problem) *problem = why;
        return nullptr;
    };
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return unavailable("the folder cannot be made: " + error.message());

    const std::string path = FileSystem::Join(folder, FILE_NAME);
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // A folder the game may not write to still gets locked, through its lock file if one exists or
    // through the folder itself: two readers of a read-only folder must not race either once it is
    // writable again.
    if (fd < 0) fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return unavailable(std::string("the lock file cannot be opened: ") + std::strerror(errno));

    while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int code = errno;
        if (code == EINTR) continue;
        close(fd);
        if (code == EWOULDBLOCK) {
            outcome = Outcome::IN_USE;
            return nullptr;
        }
        return unavailable(std::string("the folder cannot be locked: ") + std::strerror(code));
    }
    outcome = Outcome::LOCKED;
    return std::unique_ptr<DataFolderLock>(new DataFolderLock(folder, fd));
}

DataFolderLock::~DataFolderLock() {
    if (m_fd >= 0) close(m_fd);  // closing the last descriptor frees the lock
}

}  // namespace Engine

#pragma once
// Holds back what system libraries print on the process's standard error while a device opens (sound
// and display libraries complain in their own words when a machine has none); the game reports the
// outcome once, in its own. Standard error comes back when the object ends.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace Engine {

class QuietStandardError {
public:
    QuietStandardError() {
        std::fflush(stderr);
        m_saved = dup(STDERR_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        if (m_saved >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
    }
    ~QuietStandardError() {
        std::fflush(stderr);
        if (m_saved >= 0) {
            dup2(m_saved, STDERR_FILENO);
            close(m_saved);
        }
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int m_saved = -1;
};

}  // namespace Engine

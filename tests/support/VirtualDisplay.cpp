/*
 * Ensure settles for a display an earlier Start recorded, then for a non-empty $DISPLAY, and only
 * then launches Xvfb. Start learns the display number through a pipe the child inherits, keeps it
 * in the static Server and exports it as DISPLAY for windows opened later. The Server's destructor
 * ends the child when the process exits.
 */
#include "tests/support/VirtualDisplay.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <poll.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>

extern char** environ;

namespace TestSupport {

namespace {

struct Server {
    pid_t pid = -1;
    std::string display;
    ~Server() {
        // kill with pid 0 or -1 would signal a whole process group or every process in reach, so a
        // server never started must stop here.
        if (pid <= 0) return;
        kill(pid, SIGTERM);
        int status = 0;
        waitpid(pid, &status, 0);
    }
};

Server& server() {
    static Server s;
    return s;
}

bool Start(std::string* reason) {
    int fds[2];
    if (pipe(fds) != 0) {
        if (reason) *reason = std::string("pipe: ") + std::strerror(errno);
        return false;
    }
    // Xvfb picks a free display number and writes it to the pipe once it accepts clients.
    const std::string fd = std::to_string(fds[1]);
    const char* argv[] = {"Xvfb",         "-displayfd", fd.c_str(), "-screen",  "0",
                          "1280x1024x24", "-nolisten",  "tcp",      "-noreset", nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int spawned = posix_spawnp(&pid, "Xvfb", &actions, nullptr, const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With this copy of the write end open, an Xvfb that dies early would never give end of file,
    // and the read loop would sit out its timeout.
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        // posix_spawnp returns the error code itself, hence spawned and not errno.
        if (reason) *reason = std::string("cannot start Xvfb: ") + std::strerror(spawned);
        return false;
    }
    server().pid = pid;
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    // "99\n" gives number "99" and display ":99". The 20 s limit applies to each wait.
    while (poll(&p, 1, 20000) > 0) {
        char c = 0;
        if (read(fds[0], &c, 1) != 1 || c == '\n') break;
        number += c;
    }
    close(fds[0]);
    if (number.empty()) {
        if (reason) *reason = "Xvfb did not report a display";
        return false;
    }
    server().display = ":" + number;
    setenv("DISPLAY", server().display.c_str(), 1);
    return true;
}

}  // namespace

bool VirtualDisplay::Ensure(std::string* reason) {
    // The same software renderer everywhere: pictures and timings do not depend on the machine's GPU.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    if (!server().display.empty()) return true;
    if (const char* display = std::getenv("DISPLAY"); display && *display) return true;
    return Start(reason);
}

}  // namespace TestSupport

/*
 * Runs a program as a child with its own arguments and environment, and gives back its exit code
 * and output. The constructor starts it with both output streams sent to files in the object's
 * folder, and Wait collects the exit code once and keeps it. The output is complete only after
 * Wait, which is the order Run follows.
 */
#include "tests/support/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace TestSupport {
namespace {

// A file that can't be opened gives an empty text.
std::string ReadAllOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& args,
                           const std::map<std::string, std::string>& environment) {
    std::map<std::string, std::string> merged;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text(*entry);
        // Splits at the first "=", so a value may hold more of them: "A=b=c" gives "A" and "b=c".
        const std::size_t equals = text.find('=');
        if (equals != std::string::npos) merged[text.substr(0, equals)] = text.substr(equals + 1);
    }
    for (const auto& [name, value] : environment) {
        // An empty value removes an inherited variable from the child's environment.
        if (value.empty())
            merged.erase(name);
        else
            merged[name] = value;
    }
    std::vector<std::string> envText;
    for (const auto& [name, value] : merged) envText.push_back(name + "=" + value);
    std::vector<char*> envp;
    // These pointers lead into envText, which must not change until the spawn is done; argv
    // depends on argText in the same way.
    for (std::string& text : envText) envp.push_back(text.data());
    envp.push_back(nullptr);

    std::vector<std::string> argText{program};
    argText.insert(argText.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& text : argText) argv.push_back(text.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // A child that reads its input meets the end at once and can't hang on a terminal.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    const std::string outPath = m_folder.Path("stdout");
    const std::string errPath = m_folder.Path("stderr");
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = -1;
    // Only a successful start sets m_pid; without a valid pid, Wait returns -1.
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0) m_pid = pid;
    posix_spawn_file_actions_destroy(&actions);
}

// Blocks until the child ends, so the folder isn't destroyed while the child still writes there.
ChildProcess::~ChildProcess() {
    Wait();
}

int ChildProcess::Wait() {
    if (m_pid <= 0) return -1;
    // A child can be collected only once, so later calls return the stored code.
    if (!m_waited) {
        int status = 0;
        while (waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
        }
        // Death by a signal is reported as the shell does it: signal 9 gives 137.
        m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        m_waited = true;
    }
    return m_status;
}

std::string ChildProcess::out() const {
    return ReadAllOf(m_folder.Path("stdout"));
}

std::string ChildProcess::err() const {
    return ReadAllOf(m_folder.Path("stderr"));
}

int ChildProcess::Run(const std::string& program, const std::vector<std::string>& args,
                      const std::map<std::string, std::string>& environment, std::string* out, std::string* err) {
    ChildProcess child(program, args, environment);
    const int code = child.Wait();
    if (out) *out = child.out();
    if (err) *err = child.err();
    return code;
}

}  // namespace TestSupport

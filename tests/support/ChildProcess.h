#pragma once
// A program run by a test as its own process, for what only another process can show (a data folder
// held by one process and refused to the next, a command line and its exit code). Its output goes to
// files in a folder of its own; the test waits for it, never for a time.
#include <map>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

namespace TestSupport {

class ChildProcess {
public:
    // Starts `program` with `args`, the test's environment and `environment` over it (an empty value
    // removes that variable). Standard input is /dev/null.
    ChildProcess(const std::string& program, const std::vector<std::string>& args,
                 const std::map<std::string, std::string>& environment = {});
    ~ChildProcess();  // waits for it when the test did not
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return m_pid > 0; }
    // Waits for the end; the exit code (128 + the signal's number when a signal ended it, -1 when it never
    // started).
    int Wait();
    std::string out() const;  // what it wrote to stdout and stderr, read after Wait
    std::string err() const;

    // Run to its end at once.
    static int Run(const std::string& program, const std::vector<std::string>& args,
                   const std::map<std::string, std::string>& environment, std::string* out, std::string* err);

private:
    TempFolder m_folder;
    int m_pid = -1;
    int m_status = -1;
    bool m_waited = false;
};

}  // namespace TestSupport

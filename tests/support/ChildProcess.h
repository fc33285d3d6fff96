#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

// A program started by a test, with its own environment additions, working folder and
// output file. The destructor ends it (SIGTERM, then SIGKILL) if it still runs.
class ChildProcess {
public:
    ChildProcess() = default;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    struct Options {
        std::map<std::string, std::string> environment;  // set or replaced
        std::filesystem::path workingFolder;             // empty: the test's own
        std::filesystem::path output;                    // stdout and stderr; empty: /dev/null
        int extraFd = -1;                                // kept open in the child
    };

    // Starts argv[0] (searched in PATH). Returns false when the program cannot be started.
    bool start(const std::vector<std::string>& argv, const Options& options);
    bool running();
    // Waits up to `timeout` for the program to end; returns its exit status or -1.
    int waitForExit(std::chrono::milliseconds timeout);
    void terminate();
    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    int status_ = -1;
};

// Runs a command line through /bin/sh with extra environment and returns its stdout
// (empty on failure). For the X tools, which finish quickly.
std::string runCommand(const std::string& commandLine,
                       const std::map<std::string, std::string>& environment);

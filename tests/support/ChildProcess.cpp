/*
 * Runs programs for tests. ChildProcess::start forks a child that moves to its own process group,
 * sets the given environment and working folder, sends stdout and stderr to a file and execs the
 * program. running, waitForExit and terminate poll and reap that child. The destructor terminates
 * a child still running. runCommand instead runs a shell line through popen and collects its
 * standard output.
 */
#include "tests/support/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <thread>

ChildProcess::~ChildProcess() { terminate(); }

bool ChildProcess::start(const std::vector<std::string>& argv, const Options& options) {
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    // The child's output goes to /dev/null unless an output file is given.
    const std::string output = options.output.empty() ? "/dev/null" : options.output.string();

    // Returns false only when fork fails. A failed chdir or exec shows later as exit status 126 or
    // 127.
    pid_ = ::fork();
    if (pid_ < 0) return false;
    if (pid_ == 0) {
        ::setpgid(0, 0);
        for (const auto& [name, value] : options.environment)
            ::setenv(name.c_str(), value.c_str(), 1);
        if (!options.workingFolder.empty() && ::chdir(options.workingFolder.c_str()) != 0)
            _exit(126);
        // The file is opened in append mode, so output from earlier runs into the same file is
        // kept.
        const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (out >= 0) {
            ::dup2(out, 1);
            ::dup2(out, 2);
        }
        // Closes inherited descriptors 3 to 1023, except extraFd, which the child keeps open.
        for (int fd = 3; fd < 1024; ++fd) {
            if (fd != options.extraFd) ::close(fd);
        }
        ::execvp(args[0], args.data());
        _exit(127);
    }
    return true;
}

// Once the child is reaped, status_ holds its exit code, or 128 plus the signal number. pid_
// becomes -1, so later calls return false.
bool ChildProcess::running() {
    if (pid_ <= 0) return false;
    int status = 0;
    const pid_t done = ::waitpid(pid_, &status, WNOHANG);
    if (done == pid_) {
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        pid_ = -1;
        return false;
    }
    return done == 0;
}

// Polls every 20 ms. Returns -1 if the child is still running after the timeout.
int ChildProcess::waitForExit(std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (running()) {
        if (std::chrono::steady_clock::now() > end) return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return status_;
}

// Sends SIGTERM and, if the child is still there after 3 s, SIGKILL, waiting up to another 3 s.
void ChildProcess::terminate() {
    if (!running()) return;
    ::kill(pid_, SIGTERM);
    if (waitForExit(std::chrono::seconds(3)) < 0 && pid_ > 0) {
        ::kill(pid_, SIGKILL);
        waitForExit(std::chrono::seconds(3));
    }
}

// Each environment value is prefixed in single quotes to the command line. stderr is discarded and
// the exit status is ignored. The result is empty when popen fails.
std::string runCommand(const std::string& commandLine,
                       const std::map<std::string, std::string>& environment) {
    std::string prefix;
    for (const auto& [name, value] : environment) prefix += name + "='" + value + "' ";
    std::FILE* pipe = ::popen((prefix + commandLine + " 2>/dev/null").c_str(), "r");
    if (!pipe) return {};
    std::string out;
    char buffer[65536];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, n);
    ::pclose(pipe);
    return out;
}

#pragma once

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <map>
#include <string>
#include <vector>

extern char** environ;

namespace srv::harness {

// A child process started from `exe` with `args`, this process's environment plus
// `extra_env`, and its standard output on a pipe this side reads.
struct spawned_process {
    pid_t pid = -1;
    int output = -1;  // the pipe's reading end; -1 when the process did not start
};

namespace detail {

// In the child, before it becomes `exe`: it ends with the process that started it,
// however that ends, so no child outlives its test and holds the test runner's output.
// Only calls that are safe between fork and exec.
[[noreturn]] inline void become(const char* exe, const int out[2], pid_t parent, char* const argv[],
                                char* const envp[]) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent) ::_exit(127);
    ::dup2(out[1], STDOUT_FILENO);
    ::close(out[0]);
    ::close(out[1]);
    ::execve(exe, argv, envp);
    ::_exit(127);
}

}  // namespace detail

inline spawned_process spawn_with_output(const std::string& exe, std::vector<std::string> args,
                                         const std::map<std::string, std::string>& extra_env = {}) {
    // A child that closes a connection must not end this process with SIGPIPE: its own
    // children would be left behind.
    ::signal(SIGPIPE, SIG_IGN);
    spawned_process p;
    int out[2];
    if (::pipe(out) != 0) return p;
    args.insert(args.begin(), exe);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env_text;
    for (char** e = environ; *e; ++e) env_text.emplace_back(*e);
    for (const auto& [k, v] : extra_env) env_text.push_back(k + "=" + v);
    std::vector<char*> envp;
    for (auto& e : env_text) envp.push_back(e.data());
    envp.push_back(nullptr);
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0) detail::become(exe.c_str(), out, parent, argv.data(), envp.data());
    ::close(out[1]);
    if (pid < 0) {
        ::close(out[0]);
        return p;
    }
    p.pid = pid;
    p.output = out[0];
    return p;
}

}  // namespace srv::harness

#pragma once

#include <spawn.h>
#include <unistd.h>

#include <map>
#include <string>
#include <vector>

extern char** environ;

namespace test_support {

// A child process started from `exe` with `args`, this process's environment plus
// `extra_env`, and its standard output on a pipe this side reads.
struct spawned_process {
    pid_t pid = -1;
    int output = -1;  // the pipe's reading end; -1 when the process did not start
};

inline spawned_process spawn_with_output(const std::string& exe, std::vector<std::string> args,
                                         const std::map<std::string, std::string>& extra_env = {}) {
    spawned_process p;
    int out[2];
    if (::pipe(out) != 0) return p;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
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
    const int spawned = posix_spawn(&p.pid, exe.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        p.pid = -1;
        ::close(out[0]);
        return p;
    }
    p.output = out[0];
    return p;
}

}  // namespace test_support

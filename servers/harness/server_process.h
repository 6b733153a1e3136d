#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

// Starting the servers' executables for tests and benchmarks, which must not reach
// into each other's folders.
namespace srv::harness {

// A server executable started for a test or a benchmark: it listens on port 0 and reports its ports
// on its first line of output. Stopped by its own process id, never by name; every
// wait is bounded.
class server_process {
public:
    server_process(const std::string& exe, std::vector<std::string> args,
                   const std::map<std::string, std::string>& extra_env = {}) {
        // A server that closes a connection must not end the test with SIGPIPE: its
        // servers would outlive it and hold the test runner's output open.
        ::signal(SIGPIPE, SIG_IGN);
        int out[2];
        if (::pipe(out) != 0) return;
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
        pid_ = ::fork();
        if (pid_ == 0) run_child(exe, out, parent, argv.data(), envp.data());
        ::close(out[1]);
        if (pid_ < 0) {
            pid_ = -1;
            ::close(out[0]);
            return;
        }
        read_ports(out[0]);
        ::close(out[0]);
    }
    ~server_process() { stop(); }
    server_process(const server_process&) = delete;
    server_process& operator=(const server_process&) = delete;

    bool started() const { return pid_ > 0 && !ports_.empty(); }
    const std::string& first_line() const { return line_; }
    int port(const std::string& name) const {
        const auto found = ports_.find(name);
        return found == ports_.end() ? 0 : found->second;
    }
    pid_t pid() const { return pid_; }

    // Resident memory in kB, read from /proc.
    long resident_kb() const {
        std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
        std::string key;
        while (status >> key) {
            if (key == "VmRSS:") {
                long kb = 0;
                status >> kb;
                return kb;
            }
            std::getline(status, key);
        }
        return 0;
    }

    // Asks the server to stop, waits up to five seconds, then ends it. The exit status,
    // or -1 when it had to be killed.
    int stop() {
        if (pid_ <= 0) return -1;
        ::kill(pid_, SIGTERM);
        int status = 0;
        for (int i = 0; i < 500; ++i) {
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return -1;
    }

private:
    // In the child, before it becomes the server: it ends with the process that started
    // it, however that ends, so no server outlives its test. Only calls that are safe
    // between fork and exec.
    [[noreturn]] static void run_child(const std::string& exe, const int out[2], pid_t parent, char* const argv[],
                                       char* const envp[]) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent) ::_exit(127);
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        ::execve(exe.c_str(), argv, envp);
        ::_exit(127);
    }

    void read_ports(int fd) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (line_.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0) continue;
            char buffer[256];
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got <= 0) break;
            line_.append(buffer, static_cast<std::size_t>(got));
        }
        std::istringstream words(line_);
        std::string word;
        while (words >> word) {
            const auto eq = word.find('=');
            if (eq != std::string::npos) ports_[word.substr(0, eq)] = std::atoi(word.c_str() + eq + 1);
        }
    }

    pid_t pid_ = -1;
    std::string line_;
    std::map<std::string, int> ports_;
};

}  // namespace srv::harness

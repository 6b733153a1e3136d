#pragma once

#include <poll.h>
#include <signal.h>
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

#include "servers/harness/spawned_process.h"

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
        const spawned_process p = spawn_with_output(exe, std::move(args), extra_env);
        pid_ = p.pid;
        if (p.output < 0) return;
        read_ports(p.output);
        ::close(p.output);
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
    // The loopback address of the port it reports as "http".
    std::string http_url() const { return "http://127.0.0.1:" + std::to_string(port("http")); }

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

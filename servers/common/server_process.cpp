/*
 * Covers a server process's start and stop: it blocks the stop signals so that sigwait can collect
 * them later, polls until a server runs, and announces its ports. The blocking has to happen
 * before other threads start, because a thread inherits its creator's signal mask and an unblocked
 * one could let SIGTERM end the process at once.
 */
#include "servers/common/server_process.h"

#include "platform/core/log.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <pthread.h>
#include <thread>

namespace srv {

namespace {

// Blocking and waiting share this set, since sigwait needs its signals blocked beforehand.
sigset_t stop_signals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    return set;
}

}  // namespace

void block_stop_signals() {
    const sigset_t set = stop_signals();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    // A client that hangs up mid-reply must not end the server.
    std::signal(SIGPIPE, SIG_IGN);
}

int wait_for_stop_signal() {
    const sigset_t set = stop_signals();
    int received = 0;
    while (sigwait(&set, &received) != 0) {
    }
    return received;
}

bool wait_until_running(const std::function<bool()>& running) {
    // Up to 500 checks 10 ms apart, so about five seconds before giving up.
    for (int i = 0; i < 500; ++i) {
        if (running()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

bool report_listening(const std::string& server, const std::string& host,
                      const std::vector<std::pair<std::string, int>>& ports,
                      const std::string& port_file) {
    std::string line = server + " listening on " + host;
    std::string json = "{";
    for (const auto& [name, port] : ports) {
        line += " " + name + "=" + std::to_string(port);
        // Only the opening brace means no entry yet, so the comma goes between entries:
        // {"a":80,"b":81}.
        if (json.size() > 1) json += ",";
        json += "\"" + name + "\":" + std::to_string(port);
    }
    json += "}\n";
    std::printf("%s\n", line.c_str());
    // Stdout is fully buffered when it is a pipe, so without the flush a waiting parent might not
    // see the line.
    std::fflush(stdout);
    if (port_file.empty()) return true;

    // Written aside and renamed, so a reader never sees half a file.
    const std::filesystem::path target(port_file);
    std::filesystem::path temporary = target;
    temporary += ".tmp";
    {
        // The stream's scope ends before the rename, so its buffer is written out before the file
        // takes its final name.
        std::ofstream out(temporary, std::ios::trunc);
        out << json;
        if (!out) {
            plat::log_error("cannot write the port file " + port_file);
            return false;
        }
    }
    std::error_code failed;
    std::filesystem::rename(temporary, target, failed);
    if (failed) plat::log_error("cannot write the port file " + port_file);
    return !failed;
}

}  // namespace srv

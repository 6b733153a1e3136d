#pragma once

#include "servers/netimpair/impairment.h"

#include <netinet/in.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace srv {

// A UDP proxy for tests that delays, drops and blacks out datagrams by a seeded plan.
// Each client (source address) gets a socket of its own towards the target, so the
// target's answers find their way back. It runs in a thread of its own and always ends
// by itself once its longest run is over.
class impairment_proxy {
public:
    struct counts {
        std::uint64_t forwarded = 0;
        std::uint64_t lost = 0;
        std::uint64_t blacked_out = 0;
    };

    // Listens at once (port 0: the system picks one), so its port can be handed out
    // before forwarding starts.
    explicit impairment_proxy(impairment plan, const std::string& host = "127.0.0.1", int port = 0);
    ~impairment_proxy();
    impairment_proxy(const impairment_proxy&) = delete;
    impairment_proxy& operator=(const impairment_proxy&) = delete;

    bool listening() const { return front_ >= 0; }
    int port() const { return port_; }

    // Forwards between the clients and the target until stop() or `longest_run_seconds`;
    // the black-out windows count from here. False when the target cannot be used.
    bool start(const std::string& target_host, int target_port, double longest_run_seconds);
    void stop();
    bool running() const { return running_.load(); }
    counts tally() const { return {forwarded_.load(), lost_.load(), blacked_out_.load()}; }

private:
    using time_point = std::chrono::steady_clock::time_point;
    struct client {
        sockaddr_in address{};
        int upstream = -1;
    };
    struct waiting {
        int socket = -1;
        bool to_client = false;
        sockaddr_in address{};
        std::string bytes;
    };

    void run(time_point until);
    void take_from_clients();
    void take_from_target(client& c);
    void impair(flow direction, int socket, const sockaddr_in& to, std::string bytes);
    void send_due(time_point now);
    client* client_of(const sockaddr_in& from);
    int wait_ms(time_point now, time_point until) const;

    impairment plan_;
    int front_ = -1;
    int port_ = 0;
    sockaddr_in target_{};
    time_point started_{};
    std::map<std::uint64_t, client> clients_;  // by address and port
    std::multimap<time_point, waiting> queue_;
    std::uint64_t sent_[2] = {0, 0};
    std::thread worker_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> running_{false};
    std::atomic<std::uint64_t> forwarded_{0};
    std::atomic<std::uint64_t> lost_{0};
    std::atomic<std::uint64_t> blacked_out_{0};
};

}  // namespace srv

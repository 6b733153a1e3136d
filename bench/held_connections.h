#pragma once

// Clients of a load run that hold connections open for long: players whose lobby event
// polls the server holds, and senders that trickle a request byte by byte. Each set runs
// on one thread of its own that polls its sockets, from loopback addresses of its own.

#include "servers/harness/raw_connection.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace bench_support {

using srv::harness::connect_from;

// A whole HTTP answer at the start of `in`: its length, or 0 while it is still coming.
inline std::size_t answer_length(const std::string& in) {
    const auto head_end = in.find("\r\n\r\n");
    if (head_end == std::string::npos) return 0;
    std::size_t body = 0;
    const auto length = in.find("Content-Length: ");
    if (length != std::string::npos && length < head_end) body = std::strtoul(in.c_str() + length + 16, nullptr, 10);
    return in.size() >= head_end + 4 + body ? head_end + 4 + body : 0;
}

// Players each holding one event poll of their lobby on a connection of their own: as
// soon as a poll is answered, the next one goes out.
class held_polls {
public:
    struct member {
        std::string from;
        std::string lobby;
        std::string token;
    };

    held_polls(int port, std::vector<member> members, int wait_seconds) : port_(port), wait_(wait_seconds) {
        for (auto& m : members) polls_.push_back({std::move(m), -1, 0, {}});
    }
    ~held_polls() { stop(); }

    void start() {
        thread_ = std::thread([this] { run(); });
    }
    void stop() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        for (auto& p : polls_) {
            if (p.fd >= 0) ::close(p.fd);
            p.fd = -1;
        }
    }
    long answered() const { return answered_.load(); }
    long failed() const { return failed_.load(); }

private:
    struct poll_state {
        member who;
        int fd;
        long since;
        std::string in;
    };

    void send_poll(poll_state& p) {
        if (p.fd < 0) p.fd = connect_from(p.who.from, port_);
        if (p.fd < 0) {
            ++failed_;
            return;
        }
        const std::string request = "GET /v1/lobbies/" + p.who.lobby + "/events?since=" + std::to_string(p.since) +
                                    "&wait=" + std::to_string(wait_) + " HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " +
                                    p.who.token + "\r\n\r\n";
        if (::send(p.fd, request.data(), request.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(request.size())) {
            ::close(p.fd);
            p.fd = -1;
            ++failed_;
        }
    }

    void take_answer(poll_state& p) {
        const std::size_t length = answer_length(p.in);
        if (length == 0) return;
        const auto version = p.in.find("\"version\":");
        if (version != std::string::npos) p.since = std::max(p.since, std::atol(p.in.c_str() + version + 10));
        if (p.in.compare(0, 12, "HTTP/1.1 200") == 0) {
            ++answered_;
        } else {
            ++failed_;
        }
        p.in.erase(0, length);
        send_poll(p);
    }

    void run() {
        for (auto& p : polls_) send_poll(p);
        std::vector<pollfd> fds(polls_.size());
        while (!stop_) {
            for (std::size_t i = 0; i < polls_.size(); ++i) fds[i] = {polls_[i].fd, POLLIN, 0};
            if (::poll(fds.data(), fds.size(), 50) <= 0) continue;
            for (std::size_t i = 0; i < polls_.size(); ++i) {
                if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
                poll_state& p = polls_[i];
                char buffer[8192];
                const ssize_t got = ::recv(p.fd, buffer, sizeof buffer, 0);
                if (got <= 0) {
                    ::close(p.fd);
                    p.fd = -1;
                    p.in.clear();
                    ++failed_;
                    send_poll(p);
                    continue;
                }
                p.in.append(buffer, static_cast<std::size_t>(got));
                take_answer(p);
            }
        }
    }

    int port_;
    int wait_;
    std::vector<poll_state> polls_;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<long> answered_{0};
    std::atomic<long> failed_{0};
};

// Connections that send a request head one byte at a time and never finish it; a
// connection the server cuts is opened again, so `count` of them trickle all along.
class trickling_connections {
public:
    trickling_connections(int port, const std::string& from, int count) : port_(port), from_(from), fds_(static_cast<std::size_t>(count), -1) {}
    ~trickling_connections() { stop(); }

    void start() {
        thread_ = std::thread([this] { run(); });
    }
    void stop() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        for (int& fd : fds_) {
            if (fd >= 0) ::close(fd);
            fd = -1;
        }
    }
    long cut() const { return cut_.load(); }

private:
    void run() {
        const std::string head = "GET /v1/health HTTP/1.1\r\nX-Slow: ";
        std::vector<std::size_t> sent(fds_.size(), 0);
        while (!stop_) {
            for (std::size_t i = 0; i < fds_.size(); ++i) {
                if (fds_[i] < 0) {
                    fds_[i] = connect_from(from_, port_);
                    sent[i] = 0;
                }
                const char byte = sent[i] < head.size() ? head[sent[i]] : 'a';
                if (fds_[i] >= 0 && ::send(fds_[i], &byte, 1, MSG_NOSIGNAL | MSG_DONTWAIT) == 1) {
                    ++sent[i];
                    continue;
                }
                if (fds_[i] >= 0) ::close(fds_[i]);
                fds_[i] = -1;
                ++cut_;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    }

    int port_;
    std::string from_;
    std::vector<int> fds_;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<long> cut_{0};
};

}  // namespace bench_support

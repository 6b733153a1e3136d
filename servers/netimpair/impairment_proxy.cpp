/*
 * Forwards UDP datagrams between clients and one target, dropping or delaying them by the plan. A
 * single worker thread polls the front socket and one upstream socket per client, passes what
 * arrives to impair(), and sends from a queue ordered by due time. The constructor binds the front
 * port, start() sets the target and launches the worker, and stop() joins it.
 */
#include "servers/netimpair/impairment_proxy.h"

#include "platform/core/log.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace srv {

namespace {

constexpr std::size_t most_clients = 64;
constexpr std::size_t largest_datagram = 65536;
// How often a quiet proxy looks at its stop flag and its deadline.
constexpr int idle_wait_ms = 20;

int open_udp_socket() {
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    return fd;
}

bool resolve(const std::string& host, int port, sockaddr_in& out) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || found == nullptr) return false;
    out = *reinterpret_cast<const sockaddr_in*>(found->ai_addr);
    out.sin_port = htons(static_cast<std::uint16_t>(port));
    ::freeaddrinfo(found);
    return true;
}

std::uint64_t address_key(const sockaddr_in& a) {
    // The 32-bit address sits above the 16-bit port, so the two never overlap and each address and
    // port pair has its own key.
    return (static_cast<std::uint64_t>(a.sin_addr.s_addr) << 16) | a.sin_port;
}

}  // namespace

impairment_proxy::impairment_proxy(impairment plan, const std::string& host, int port) : plan_(std::move(plan)) {
    sockaddr_in address{};
    if (port < 0 || port > 65535 || !resolve(host, port, address)) {
        plat::log_error("the impairment proxy cannot listen on " + host);
        return;
    }
    front_ = open_udp_socket();
    if (front_ < 0 || ::bind(front_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        plat::log_error("the impairment proxy cannot open its UDP port");
        if (front_ >= 0) ::close(front_);
        front_ = -1;
        return;
    }
    // When `port` is 0 the system picks one, so the real number is read back from the socket.
    socklen_t length = sizeof address;
    ::getsockname(front_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
}

impairment_proxy::~impairment_proxy() {
    // The worker uses these sockets, so it must have ended before they are closed.
    stop();
    for (auto& [key, c] : clients_) ::close(c.upstream);
    if (front_ >= 0) ::close(front_);
}

bool impairment_proxy::start(const std::string& target_host, int target_port, double longest_run_seconds) {
    // A worker that reached its deadline stays joinable until stop() joins it, so until then a
    // second start is refused.
    if (!listening() || worker_.joinable() || longest_run_seconds <= 0.0) return false;
    if (target_port < 1 || target_port > 65535 || !resolve(target_host, target_port, target_)) return false;
    started_ = std::chrono::steady_clock::now();
    const auto until = started_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                      std::chrono::duration<double>(longest_run_seconds));
    // Set before the thread exists; set afterwards, it could overwrite the false that a short run
    // leaves at its end.
    running_ = true;
    worker_ = std::thread([this, until] { run(until); });
    return true;
}

void impairment_proxy::stop() {
    // The worker sees the flag at its next round, at most about 20 ms away when the proxy is
    // quiet. A repeated call finds nothing to join.
    stop_ = true;
    if (worker_.joinable()) worker_.join();
}

// Each round rebuilds the poll list, takes in what arrived and sends what is due. Datagrams still
// queued when the loop ends are not sent.
void impairment_proxy::run(time_point until) {
    std::vector<pollfd> watched;
    std::vector<client*> owners;
    for (;;) {
        const time_point now = std::chrono::steady_clock::now();
        if (stop_.load() || now >= until) break;
        watched.assign(1, pollfd{front_, POLLIN, 0});
        // Keeps owners in step with watched: index 0 is the front socket, which has no client.
        owners.assign(1, nullptr);
        for (auto& [key, c] : clients_) {
            watched.push_back(pollfd{c.upstream, POLLIN, 0});
            owners.push_back(&c);
        }
        if (::poll(watched.data(), watched.size(), wait_ms(now, until)) > 0) {
            if (watched[0].revents & POLLIN) take_from_clients();
            // A client added by take_from_clients() in this round is not in the list yet; its
            // socket is polled from the next round on.
            for (std::size_t i = 1; i < watched.size(); ++i) {
                if (watched[i].revents & POLLIN) take_from_target(*owners[i]);
            }
        }
        send_due(std::chrono::steady_clock::now());
    }
    running_ = false;
}

int impairment_proxy::wait_ms(time_point now, time_point until) const {
    time_point next = std::min(until, now + std::chrono::milliseconds(idle_wait_ms));
    if (!queue_.empty()) next = std::min(next, queue_.begin()->first);
    // Rounds down: with 7.6 ms left the poll waits 7, and the rounds after it wait 0 until the
    // datagram is due. A time already past is clamped to 0, since a negative timeout would make
    // poll wait without end.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(next - now).count();
    return static_cast<int>(std::clamp<long long>(ms, 0, idle_wait_ms));
}

void impairment_proxy::take_from_clients() {
    std::string buffer(largest_datagram, '\0');
    for (;;) {
        sockaddr_in from{};
        socklen_t length = sizeof from;
        const ssize_t got = ::recvfrom(front_, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&from), &length);
        // The socket does not block, so an error here normally means it is drained. Zero is an
        // empty datagram, which is forwarded like any other.
        if (got < 0) return;
        client* c = client_of(from);
        // A datagram without a client slot is discarded, but the loop goes on so that known
        // clients behind it are still served.
        if (c == nullptr) continue;
        impair(flow::to_target, c->upstream, target_, buffer.substr(0, static_cast<std::size_t>(got)));
    }
}

void impairment_proxy::take_from_target(client& c) {
    std::string buffer(largest_datagram, '\0');
    for (;;) {
        const ssize_t got = ::recv(c.upstream, buffer.data(), buffer.size(), 0);
        if (got < 0) return;
        impair(flow::to_client, front_, c.address, buffer.substr(0, static_cast<std::size_t>(got)));
    }
}

impairment_proxy::client* impairment_proxy::client_of(const sockaddr_in& from) {
    const std::uint64_t key = address_key(from);
    if (const auto found = clients_.find(key); found != clients_.end()) return &found->second;
    if (clients_.size() >= most_clients) return nullptr;
    // Each client gets its own upstream socket, so the socket a reply arrives on tells whose it
    // is.
    const int upstream = open_udp_socket();
    if (upstream < 0) return nullptr;
    // Connecting a UDP socket fixes its destination, which lets send_due() use plain send, and
    // makes the system pass on only datagrams from the target.
    if (::connect(upstream, reinterpret_cast<const sockaddr*>(&target_), sizeof target_) != 0) {
        ::close(upstream);
        return nullptr;
    }
    return &clients_.emplace(key, client{from, upstream}).first->second;
}

void impairment_proxy::impair(flow direction, int socket, const sockaddr_in& to, std::string bytes) {
    const time_point now = std::chrono::steady_clock::now();
    if (blacked_out(plan_, std::chrono::duration<double>(now - started_).count())) {
        ++blacked_out_;
        return;
    }
    // Each direction has its own counter, at index 0 to the target and 1 to the client. Lost
    // datagrams use up a number, while those in a blackout returned earlier and do not.
    const datagram_fate fate = fate_of(plan_, direction, sent_[direction == flow::to_client]++);
    if (fate.lost) {
        ++lost_;
        return;
    }
    const auto due = now + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                               std::chrono::duration<double, std::milli>(fate.delay_ms));
    // Jitter can reorder datagrams: one due in 50 ms is overtaken by one that comes 1 ms later and
    // is due in 45.
    queue_.emplace(due, waiting{socket, direction == flow::to_client, to, std::move(bytes)});
}

void impairment_proxy::send_due(time_point now) {
    while (!queue_.empty() && queue_.begin()->first <= now) {
        const waiting& w = queue_.begin()->second;
        // The front socket serves all clients and is not connected, so replies must name their
        // address.
        if (w.to_client) {
            ::sendto(w.socket, w.bytes.data(), w.bytes.size(), 0, reinterpret_cast<const sockaddr*>(&w.address),
                     sizeof w.address);
        } else {
            ::send(w.socket, w.bytes.data(), w.bytes.size(), 0);
        }
        ++forwarded_;
        queue_.erase(queue_.begin());
    }
}

}  // namespace srv

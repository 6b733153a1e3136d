#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <string_view>

namespace srv::harness {

// A blocking TCP connection to a server on the loopback port `port`, from the loopback
// address `from`; -1 when it cannot be made.
inline int connect_from(const std::string& from, int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    sockaddr_in local{};
    local.sin_family = AF_INET;
    ::inet_pton(AF_INET, from.c_str(), &local.sin_addr);
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_port = htons(static_cast<std::uint16_t>(port));
    ::inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
        ::connect(fd, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// A bare TCP connection to a server on the loopback, from a loopback address of the
// caller's choice (any of 127.0.0.0/8), for clients that misbehave on purpose: slow,
// endless or silent senders. Every wait is bounded.
class raw_connection {
public:
    explicit raw_connection(int port, const std::string& from = "127.0.0.1") : fd_(connect_from(from, port)) {}
    ~raw_connection() {
        if (fd_ >= 0) ::close(fd_);
    }
    raw_connection(const raw_connection&) = delete;
    raw_connection& operator=(const raw_connection&) = delete;

    bool connected() const { return fd_ >= 0; }
    bool closed_by_server() const { return closed_; }
    const std::string& received() const { return received_; }

    // False once the server no longer takes bytes.
    bool send(std::string_view bytes) {
        while (fd_ >= 0 && !bytes.empty()) {
            const ssize_t sent = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0) {
                closed_ = true;
                return false;
            }
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
        return fd_ >= 0;
    }

    // Reads what arrives within `seconds`, or until the server closes or `enough` says so.
    template <class Enough>
    const std::string& receive_until(double seconds, Enough enough) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (fd_ >= 0 && !closed_ && !enough(received_)) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            if (left.count() <= 0) break;
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
            char buffer[4096];
            const ssize_t got = ::recv(fd_, buffer, sizeof buffer, 0);
            if (got <= 0) {
                closed_ = true;
                break;
            }
            received_.append(buffer, static_cast<std::size_t>(got));
        }
        return received_;
    }
    const std::string& receive(double seconds) {
        return receive_until(seconds, [](const std::string&) { return false; });
    }
    // Waits for one whole answer's head, or the end of the connection.
    const std::string& receive_head(double seconds) {
        return receive_until(seconds, [](const std::string& r) { return r.find("\r\n\r\n") != std::string::npos; });
    }

private:
    int fd_ = -1;
    bool closed_ = false;
    std::string received_;
};

}  // namespace srv::harness

#pragma once

#include <cstddef>

struct ssl_st;
struct ssl_ctx_st;

namespace srv {

// What a non-blocking read, write or handshake came to.
enum class io_state {
    ok,      // bytes moved, or the handshake is done
    again,   // nothing moved: wait until the socket is ready (see wants_write)
    closed,  // the peer ended the connection, or it failed
};

struct io_result {
    io_state state = io_state::ok;
    std::size_t bytes = 0;
};

// One accepted socket, read and written without blocking, in the clear or through TLS.
// Owns the socket and closes it.
class socket_stream {
public:
    // `tls` is null for a connection in the clear.
    socket_stream(int fd, ssl_ctx_st* tls);
    ~socket_stream();
    socket_stream(const socket_stream&) = delete;
    socket_stream& operator=(const socket_stream&) = delete;

    bool valid() const { return fd_ >= 0 && (!tls_ || ssl_); }
    int fd() const { return fd_; }
    bool encrypted() const { return tls_; }

    // The TLS handshake; at once ok in the clear.
    io_state handshake();
    io_result read(char* into, std::size_t size);
    io_result write(const char* from, std::size_t size);
    // The last call that answered `again` waits for the socket to take bytes, not to
    // bring them (TLS can need either for any call).
    bool wants_write() const { return wants_write_; }

private:
    io_state tls_outcome(int returned);

    int fd_;
    bool tls_;
    ssl_st* ssl_ = nullptr;
    bool handshaken_ = false;
    bool wants_write_ = false;
};

}  // namespace srv

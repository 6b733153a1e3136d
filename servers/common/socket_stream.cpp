/*
 * Moves bytes over one accepted socket without blocking, through OpenSSL when a TLS context was
 * given and with plain recv and send otherwise. TLS calls that do not succeed end in tls_outcome,
 * which tells a wait from an end and records which readiness to wait for. The destructor sends a
 * close notice only if handshake() itself reached ok.
 */
#include "servers/common/socket_stream.h"

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace srv {

socket_stream::socket_stream(int fd, ssl_ctx_st* tls) : fd_(fd), tls_(tls != nullptr) {
    if (!tls) return;
    ssl_ = SSL_new(tls);
    if (ssl_ && SSL_set_fd(ssl_, fd) == 1) {
        SSL_set_accept_state(ssl_);
        return;
    }
    // SSL_free takes null, so this serves both failures. With tls_ still true and ssl_ null,
    // valid() is false and the stream never falls back to clear text.
    SSL_free(ssl_);
    ssl_ = nullptr;
}

socket_stream::~socket_stream() {
    if (ssl_) {
        // One close notice if the socket takes it; the peer need not answer.
        if (handshaken_) SSL_shutdown(ssl_);
        // SSL_set_fd leaves the descriptor with its caller, so freeing the session does not close
        // it.
        SSL_free(ssl_);
    }
    if (fd_ >= 0) ::close(fd_);
}

io_state socket_stream::tls_outcome(int returned) {
    const int error = SSL_get_error(ssl_, returned);
    // What a failed call left on this thread's error queue must not reach the next one.
    ERR_clear_error();
    if (error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE) {
        // A read can end in WANT_WRITE: the caller then waits for room to send before it repeats
        // the read.
        wants_write_ = error == SSL_ERROR_WANT_WRITE;
        return io_state::again;
    }
    return io_state::closed;
}

io_state socket_stream::handshake() {
    if (!tls_ || handshaken_) return io_state::ok;
    if (!ssl_) return io_state::closed;
    const int done = SSL_do_handshake(ssl_);
    if (done == 1) {
        handshaken_ = true;
        wants_write_ = false;
        return io_state::ok;
    }
    return tls_outcome(done);
}

io_result socket_stream::read(char* into, std::size_t size) {
    wants_write_ = false;
    if (tls_) {
        std::size_t got = 0;
        const int done = SSL_read_ex(ssl_, into, size, &got);
        if (done == 1) return {io_state::ok, got};
        return {tls_outcome(done), 0};
    }
    for (;;) {
        const ssize_t got = ::recv(fd_, into, size, 0);
        if (got > 0) return {io_state::ok, static_cast<std::size_t>(got)};
        // Zero means the peer ended its side, so `size` must not be 0: that would look the same.
        if (got == 0) return {io_state::closed, 0};
        if (errno == EINTR) continue;
        return {errno == EAGAIN || errno == EWOULDBLOCK ? io_state::again : io_state::closed, 0};
    }
}

io_result socket_stream::write(const char* from, std::size_t size) {
    wants_write_ = true;
    if (tls_) {
        std::size_t sent = 0;
        const int done = SSL_write_ex(ssl_, from, size, &sent);
        if (done == 1) return {io_state::ok, sent};
        return {tls_outcome(done), 0};
    }
    for (;;) {
        const ssize_t sent = ::send(fd_, from, size, MSG_NOSIGNAL);
        if (sent >= 0) return {io_state::ok, static_cast<std::size_t>(sent)};
        if (errno == EINTR) continue;
        return {errno == EAGAIN || errno == EWOULDBLOCK ? io_state::again : io_state::closed, 0};
    }
}

}  // namespace srv

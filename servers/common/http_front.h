#pragma once

#include "platform/core/clock.h"
#include "servers/common/request_head.h"
#include "servers/rules/rate_limiter.h"

#include <httplib.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

namespace srv {

class tls_context;

// The body and content type of an answer the front gives itself, in the server's own form.
using refusal_text = std::function<std::pair<std::string, std::string>(int status, const std::string& why)>;

// Every limit the front keeps on its connections; the servers make each a setting.
struct front_settings {
    request_limits request;
    int max_connections = 4096;
    int connections_per_address = 256;
    double request_seconds = 10.0;  // a request must arrive whole this soon after it began
    double idle_seconds = 30.0;     // a kept connection that starts no request is closed
    int workers = 8;                // requests worked on at once
    rate_limit per_address{400.0, 1.0 / 200.0};
    refusal_text refusal;
};

// The routes, as cpp-httplib holds them, worked on one whole request at a time.
class route_table : public httplib::Server {
public:
    // Answers the one request `exchange` holds. `close` tells whether the connection
    // must end after the answer.
    void serve(httplib::Stream& exchange, bool& close);
};

struct front_note;

// An HTTP/1.1 server front: one thread holds every connection without blocking, and only
// a request that has arrived whole, within its caps and its deadline, goes to one of a
// few workers. So slow or endless senders, held event polls and idle kept connections
// occupy no worker, and what a connection may hold in memory is bounded. Routes may hold
// their request (see held_request.h) until a key is woken. In the clear, or over TLS.
class http_front {
public:
    explicit http_front(front_settings settings, const tls_context* tls = nullptr);
    ~http_front();
    http_front(const http_front&) = delete;
    http_front& operator=(const http_front&) = delete;

    route_table& routes() { return routes_; }

    // Listens on `host` and `port`, 0 picking a free one; the port, or -1.
    int listen(const std::string& host, int port);
    // Serves until stop(): call on one thread of its own.
    void run();
    bool running() const { return running_.load(); }
    // Held requests run once more to answer, the front waits up to two seconds for the
    // answers to go out, then closes every connection. Any thread.
    void stop();

    // Runs every request held under `key` again; any thread.
    void wake(const std::string& key);
    void wake_all();

    // A route's request asks to be held (see hold_request()); false once stopping.
    bool hold(std::uint64_t connection, const std::string& key);

private:
    // The request is no longer held; false when a wake took it first.
    bool unhold(std::uint64_t connection);
    class loop;
    void post(front_note note);
    void work();

    front_settings settings_;
    const tls_context* tls_;
    route_table routes_;
    std::unique_ptr<loop> loop_;
    std::atomic<bool> running_{false};
    std::atomic<bool> stopping_{false};

    // Held requests by key: the loop thread and the routes' threads share it.
    std::mutex held_lock_;
    std::multimap<std::string, std::uint64_t> held_;
};

}  // namespace srv

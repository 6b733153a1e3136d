#pragma once

#include "platform/core/main_thread_queue.h"
#include "platform/core/pending.h"

#include <curl/curl.h>

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>


namespace plat {

struct web_settings {
    double timeout_seconds = 15.0;
    // A certificate file to trust besides the system's: tests trust their throw-away
    // server this way. Checks of the server's certificate and name are always on.
    std::string ca_file;
    std::size_t max_reply_bytes = 1 << 20;
};

struct http_request {
    std::string method = "GET";
    std::string url;
    std::vector<std::string> headers;  // "Name: value"
    std::string body;
    double timeout_seconds = 0.0;  // 0: the client's setting
};

struct http_reply {
    long status = 0;
    std::string body;
    std::string error;  // why no reply came (refused, time-out, certificate); "" when one did
};

// HTTP and HTTPS requests over libcurl's multi interface, without threads: poll() moves
// every transfer on and finishes those that are done. Call it from the main loop (see
// poll_each_frame.h); replies then reach their awaiters on the main thread. The reply
// always arrives: a failure is its error text. URLs are never logged.
class http_client {
public:
    explicit http_client(main_thread_queue& queue, web_settings settings = {});
    ~http_client();
    http_client(const http_client&) = delete;
    http_client& operator=(const http_client&) = delete;

    pending<http_reply> send(http_request request);
    void poll();
    std::size_t in_flight() const { return transfers_.size(); }
    const web_settings& settings() const { return settings_; }

private:
    struct transfer;
    void finish(CURL* easy, int code);

    main_thread_queue& queue_;
    web_settings settings_;
    CURLM* multi_ = nullptr;
    std::map<CURL*, std::unique_ptr<transfer>> transfers_;
};

}  // namespace plat

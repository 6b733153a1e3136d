#pragma once

#include "platform/core/pending.h"
#include "platform/web/http_client.h"

#include <string>
#include <string_view>

namespace plat {

// The reply of an HTTPS GET as the game reads it: the text, or an error string when the
// request failed, timed out or the server answered with a status other than 200.
struct web_response {
    std::string text;
    std::string error;
    bool ok() const { return error.empty(); }
};

// HTTPS GET for the game's web requests, over an http_client the loop polls.
class web_client {
public:
    web_client(main_thread_queue& queue, http_client& http) : queue_(queue), http_(http) {}
    pending<web_response> get(std::string url);

private:
    main_thread_queue& queue_;
    http_client& http_;
};

web_response web_response_of(const http_reply& reply);

// Percent-encodes every byte outside [A-Za-z0-9-._~], for a query value.
std::string url_escape(std::string_view value);

}  // namespace plat

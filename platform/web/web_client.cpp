/*
 * Narrows HTTP replies to a text or an error, and escapes values for URLs. get() chains its own
 * completion onto the client's reply.
 */
#include "platform/web/web_client.h"

#include <curl/curl.h>

#include <utility>

namespace plat {

web_response web_response_of(const http_reply& reply) {
    // The error is tested first: a failed request has status 0 and would otherwise read as
    // "HTTP/1.1 0". A 404 gives "HTTP/1.1 404".
    if (!reply.error.empty()) return {{}, reply.error};
    if (reply.status != 200) return {{}, "HTTP/1.1 " + std::to_string(reply.status)};
    return {reply.body, {}};
}

pending<web_response> web_client::get(std::string url) {
    completion<web_response> done(queue_);
    http_request request;
    request.url = std::move(url);
    http_.send(std::move(request)).on_completed([done](const pending<http_reply>& reply) mutable {
        done.succeed(web_response_of(reply.value()));
    });
    return done.result();
}

std::string url_escape(std::string_view value) {
    char* escaped = curl_easy_escape(nullptr, value.data(), static_cast<int>(value.size()));
    if (!escaped) return {};
    std::string out(escaped);
    curl_free(escaped);
    return out;
}

}  // namespace plat

/*
 * Runs web requests on one curl multi handle, without blocking the caller. send() sets up an easy
 * handle and stores its transfer under that handle; poll() moves the transfers on and passes ended
 * ones to finish(), which completes the pending reply. Failures also complete it, with status 0
 * and an error text.
 */
#include "platform/web/http_client.h"

#include "platform/core/log.h"

#include <mutex>
#include <utility>

namespace plat {

namespace {

void start_curl_once() {
    // curl's global set-up must happen once per process, however many clients are made.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

struct http_client::transfer {
    completion<http_reply> done;
    // curl keeps only a pointer to the body and to the header list, so both live here until the
    // easy handle is cleaned up.
    std::string request_body;
    std::string reply_body;
    curl_slist* headers = nullptr;
    std::size_t max_reply_bytes = 0;
    bool too_large = false;

    explicit transfer(main_thread_queue& q) : done(q) {}
    ~transfer() { curl_slist_free_all(headers); }

    static size_t keep(char* data, size_t size, size_t count, void* self) {
        auto& t = *static_cast<transfer*>(self);
        const size_t bytes = size * count;
        // Returning fewer bytes than were offered makes curl abort with a write error. The flag
        // lets finish() report the size limit instead of that general error.
        if (t.reply_body.size() + bytes > t.max_reply_bytes) {
            t.too_large = true;
            return 0;  // ends the transfer
        }
        t.reply_body.append(data, bytes);
        return bytes;
    }
};

http_client::http_client(main_thread_queue& queue, web_settings settings)
    : queue_(queue), settings_(std::move(settings)) {
    start_curl_once();
    multi_ = curl_multi_init();
}

http_client::~http_client() {
    // Requests still on their way are completed too, so their awaiters are not left waiting. The
    // easy handles go before the multi handle they belong to.
    for (auto& [easy, t] : transfers_) {
        curl_multi_remove_handle(multi_, easy);
        curl_easy_cleanup(easy);
        t->done.succeed(http_reply{0, {}, "the client closed"});
    }
    curl_multi_cleanup(multi_);
}

pending<http_reply> http_client::send(http_request request) {
    auto t = std::make_unique<transfer>(queue_);
    // Taken first, because t is moved into the map below.
    pending<http_reply> result = t->done.result();
    CURL* easy = curl_easy_init();
    if (!easy || !multi_) {
        t->done.succeed(http_reply{0, {}, "cannot start a web request"});
        if (easy) curl_easy_cleanup(easy);
        return result;
    }
    t->request_body = std::move(request.body);
    t->max_reply_bytes = settings_.max_reply_bytes;
    for (const auto& h : request.headers) t->headers = curl_slist_append(t->headers, h.c_str());
    // Zero or less selects the client's setting; 2.5 seconds is passed to curl as 2500 ms.
    const double timeout = request.timeout_seconds > 0.0 ? request.timeout_seconds : settings_.timeout_seconds;

    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout * 1000.0));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings_.ca_file.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, settings_.ca_file.c_str());
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    // POSTFIELDS switches curl to a request with a body, while CUSTOMREQUEST above keeps the
    // method's own word. GET and DELETE therefore send no body, even if one was given.
    if (request.method != "GET" && request.method != "DELETE") {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, t->request_body.c_str());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(t->request_body.size()));
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t->headers);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &transfer::keep);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
    curl_multi_add_handle(multi_, easy);
    transfers_.emplace(easy, std::move(t));
    return result;
}

void http_client::poll() {
    if (transfers_.empty()) return;
    int running = 0;
    curl_multi_perform(multi_, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
        // The handle and result are passed by value, since finish() removes the handle and the
        // message is invalid after that.
        if (msg->msg == CURLMSG_DONE) finish(msg->easy_handle, msg->data.result);
    }
}

void http_client::finish(CURL* easy, int code) {
    const auto found = transfers_.find(easy);
    if (found == transfers_.end()) return;
    // The transfer leaves the map but stays alive to the end of this function, past the clean-up
    // of the handle that points into it.
    std::unique_ptr<transfer> t = std::move(found->second);
    transfers_.erase(found);
    http_reply reply;
    if (code == CURLE_OK) {
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &reply.status);
        reply.body = std::move(t->reply_body);
    } else {
        reply.error = t->too_large ? "the reply is too large" : curl_easy_strerror(static_cast<CURLcode>(code));
    }
    curl_multi_remove_handle(multi_, easy);
    curl_easy_cleanup(easy);
    t->done.succeed(std::move(reply));
}

}  // namespace plat

#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace srv {

// What a request may weigh before it is read any further.
struct request_limits {
    std::size_t max_head_bytes = 16 * 1024;  // request line and headers with their line ends
    std::size_t max_header_lines = 64;
    std::size_t max_body_bytes = 64 * 1024;
};

// Where the bytes of one request stand: still coming, whole, or refused with a status.
enum class head_verdict {
    incomplete,
    complete,
    too_large,       // 431: the head passes its byte or line cap
    body_too_large,  // 413
    malformed,       // 400: no request line, or a length that is not one number
    unsupported,     // 501: a body sent in chunks, which no client of ours does
};

struct request_frame {
    head_verdict verdict = head_verdict::incomplete;
    std::size_t head_bytes = 0;  // through the blank line
    std::size_t body_bytes = 0;
    // The client waits for a go-ahead before it sends its body.
    bool expects_continue = false;
    // Byte ranges of the head's "Expect" lines: the front gives the go-ahead itself.
    std::vector<std::pair<std::size_t, std::size_t>> expect_lines;

    std::size_t total_bytes() const { return head_bytes + body_bytes; }
};

// Reads the head at the start of `buffered` as far as it has arrived. Refuses as soon as
// the arrived part breaks a cap, so a head without end is never held whole.
request_frame scan_request_head(std::string_view buffered, const request_limits& limits);

// The request as the routes read it: the head without its "Expect" lines, then the body.
std::string request_for_routes(std::string_view buffered, const request_frame& frame);

}  // namespace srv

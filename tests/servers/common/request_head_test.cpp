/*
 * Feeds scan_request_head the bytes that have arrived so far and checks its verdict, with the
 * stress on refusing before the rest has come. The second test then passes a finished scan to
 * request_for_routes, which cuts that one request out of the buffer.
 */
#include "servers/common/request_head.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using srv::head_verdict;
using srv::request_limits;
using srv::scan_request_head;

// Header lines with different names, without the blank line that ends a head; the cases add it
// where they want one.
std::string lines(int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += "X-" + std::to_string(i) + ": 1\r\n";
    return out;
}

TEST(RequestHead, IsRefusedAsSoonAsWhatArrivedBreaksACap) {
    // In the order given: 1024 bytes of head, 8 header lines, 100 bytes of body.
    const request_limits limits{1024, 8, 100};
    struct head_case {
        const char* what;
        std::string bytes;
        head_verdict verdict;
    };
    // The cases sit on both sides of the caps. Eight lines pass and nine do not; ten are refused
    // though no blank line has come, and a length of 101 is refused before any byte of the body.
    const head_case cases[] = {
        {"a whole request without a body", "GET / HTTP/1.1\r\nHost: x\r\n\r\n", head_verdict::complete},
        {"a head still coming", "GET / HTTP/1.1\r\nHost: x\r\n", head_verdict::incomplete},
        {"a body still coming", "POST / HTTP/1.1\r\nContent-Length: 5\r\n\r\nabc", head_verdict::incomplete},
        {"a whole body", "POST / HTTP/1.1\r\ncontent-length: 3\r\n\r\nabc", head_verdict::complete},
        {"header lines at the cap", "GET / HTTP/1.1\r\n" + lines(8) + "\r\n", head_verdict::complete},
        {"one header line too many", "GET / HTTP/1.1\r\n" + lines(9) + "\r\n", head_verdict::too_large},
        {"too many lines before the head ends", "GET / HTTP/1.1\r\n" + lines(10), head_verdict::too_large},
        {"a head past its bytes without an end", "GET / HTTP/1.1\r\nX: " + std::string(1100, 'a'), head_verdict::too_large},
        {"a body over the cap", "POST / HTTP/1.1\r\nContent-Length: 101\r\n\r\n", head_verdict::body_too_large},
        {"two lengths that differ", "POST / HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\n",
         head_verdict::malformed},
        {"a length that is no number", "POST / HTTP/1.1\r\nContent-Length: 1x\r\n\r\n", head_verdict::malformed},
        {"no request line", "\r\n\r\n", head_verdict::malformed},
        {"a body in chunks", "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", head_verdict::unsupported},
    };
    for (const auto& c : cases) EXPECT_EQ(scan_request_head(c.bytes, limits).verdict, c.verdict) << c.what;
}

TEST(RequestHead, AClientWaitingForTheGoAheadGetsItFromTheFrontNotTheRoutes) {
    const std::string bytes = "POST /x HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 2\r\n\r\nab";
    // Without its last two bytes the request has its whole head but no body. The flag must be set
    // already, because such a client holds its body back until it is told to go on.
    const auto frame = scan_request_head(bytes.substr(0, bytes.size() - 2), request_limits{});
    EXPECT_EQ(frame.verdict, head_verdict::incomplete);
    EXPECT_TRUE(frame.expects_continue);
    const auto whole = scan_request_head(bytes + "GET /next", request_limits{});
    ASSERT_EQ(whole.verdict, head_verdict::complete);
    // The start of the next request is left out, and so is the Expect line, so that the routes do
    // not answer it again.
    EXPECT_EQ(srv::request_for_routes(bytes + "GET /next", whole), "POST /x HTTP/1.1\r\nContent-Length: 2\r\n\r\nab");
}

}  // namespace

/*
 * Frames one HTTP request at the start of a byte buffer. The scan keeps nothing between calls and
 * begins again at byte 0, so it can be repeated as the buffer grows until the verdict is no longer
 * incomplete. A complete frame then goes, with the same bytes, to the second function, which
 * copies the request out without its Expect lines.
 */
#include "servers/common/request_head.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

namespace srv {

namespace {

constexpr std::string_view line_end = "\r\n";
constexpr std::string_view head_end = "\r\n\r\n";

bool same_name(std::string_view a, std::string_view b) {
    // Sizes are compared first because this std::equal reads b as far as a reaches; the casts keep
    // negative values, which are undefined there, from std::tolower.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

std::optional<std::size_t> length_of(std::string_view text) {
    // Eighteen digits fit a 64-bit size_t with room to add the head's size. Below, "-1" fails
    // because from_chars takes no sign for an unsigned type, and "12abc" because ptr stops short
    // of the end.
    if (text.empty() || text.size() > 18) return std::nullopt;
    std::size_t value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

// Reads one header line into the frame; false when the request must be refused.
bool take_header(std::string_view line, std::size_t at, std::size_t line_bytes, const request_limits& limits,
                 request_frame& frame, std::optional<std::size_t>& length) {
    const auto colon = line.find(':');
    if (colon == std::string_view::npos) return true;  // the routes skip such lines too
    const std::string_view name = trimmed(line.substr(0, colon));
    const std::string_view value = trimmed(line.substr(colon + 1));
    if (same_name(name, "Content-Length")) {
        const auto n = length_of(value);
        // A repeated length passes only if it agrees: 5 and 5 is accepted, 5 and 6 would leave the
        // body's end in doubt.
        if (!n || (length && *length != *n)) {
            frame.verdict = head_verdict::malformed;
            return false;
        }
        length = n;
        if (*n > limits.max_body_bytes) {
            frame.verdict = head_verdict::body_too_large;
            return false;
        }
    } else if (same_name(name, "Transfer-Encoding")) {
        frame.verdict = head_verdict::unsupported;
        return false;
    } else if (same_name(name, "Expect")) {
        frame.expects_continue = frame.expects_continue || same_name(value, "100-continue");
        frame.expect_lines.emplace_back(at, at + line_bytes);
    }
    return true;
}

}  // namespace

request_frame scan_request_head(std::string_view buffered, const request_limits& limits) {
    request_frame frame;
    // A head of exactly max_head_bytes still fits; one byte more puts its end outside the window
    // and it is refused.
    const std::string_view window = buffered.substr(0, std::min(buffered.size(), limits.max_head_bytes));
    const auto end = window.find(head_end);
    if (end == std::string_view::npos) {
        // The request line and every header line so far, each ended.
        const auto lines = static_cast<std::size_t>(std::count(window.begin(), window.end(), '\n'));
        // With 64 header lines allowed, 65 line ends may be waiting; the 66th refuses.
        if (buffered.size() >= limits.max_head_bytes || lines > limits.max_header_lines + 1)
            frame.verdict = head_verdict::too_large;
        return frame;
    }
    // Keeps the last line's own line end, so the find inside the loop always succeeds.
    const std::string_view head = buffered.substr(0, end + line_end.size());
    const std::size_t request_line_end = head.find(line_end);
    if (request_line_end == 0 || head.substr(0, request_line_end).find(' ') == std::string_view::npos) {
        frame.verdict = head_verdict::malformed;
        return frame;
    }
    std::optional<std::size_t> length;
    std::size_t header_lines = 0;
    for (std::size_t at = request_line_end + line_end.size(); at < head.size();) {
        const std::size_t next = head.find(line_end, at);
        if (++header_lines > limits.max_header_lines) {
            frame.verdict = head_verdict::too_large;
            return frame;
        }
        const std::size_t line_bytes = next + line_end.size() - at;
        if (!take_header(head.substr(at, next - at), at, line_bytes, limits, frame, length)) return frame;
        at = next + line_end.size();
    }
    // Set only once every line has passed, so total_bytes() is 0 in a refused frame.
    frame.head_bytes = end + head_end.size();
    frame.body_bytes = length.value_or(0);
    frame.verdict = buffered.size() >= frame.total_bytes() ? head_verdict::complete : head_verdict::incomplete;
    return frame;
}

std::string request_for_routes(std::string_view buffered, const request_frame& frame) {
    std::string out;
    out.reserve(frame.total_bytes());
    std::size_t from = 0;
    // The ranges ascend without overlap, as the scan left them. With a 16-byte request line and an
    // Expect line at [16, 38), bytes 0 to 15 are copied, then those from 38 up to the request's
    // end.
    for (const auto& [begin, end] : frame.expect_lines) {
        out.append(buffered.substr(from, begin - from));
        from = end;
    }
    out.append(buffered.substr(from, frame.total_bytes() - from));
    return out;
}

}  // namespace srv

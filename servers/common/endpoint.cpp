/*
 * Splits a host and port text at its last colon and checks the port.
 */
#include "servers/common/endpoint.h"

#include <charconv>

namespace srv {

std::optional<endpoint> parse_endpoint(std::string_view text) {
    // The last colon counts, so "[::1]:80" gives host "[::1]", brackets kept, and port 80.
    const auto colon = text.rfind(':');
    if (colon == std::string_view::npos || colon == 0) return std::nullopt;
    const std::string_view digits = text.substr(colon + 1);
    int port = 0;
    const auto [end, failed] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
    // "80x" stops before the end and is refused.
    if (failed != std::errc() || end != digits.data() + digits.size() || port < 1 || port > 65535) return std::nullopt;
    return endpoint{std::string(text.substr(0, colon)), port};
}

}  // namespace srv

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace srv {

struct endpoint {
    std::string host;
    int port = 0;
};

// "HOST:PORT", the port 1 to 65535; nothing for any other text.
std::optional<endpoint> parse_endpoint(std::string_view text);

}  // namespace srv

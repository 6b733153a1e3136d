#pragma once

#include <string>
#include <string_view>

// A relay join code admits whoever holds it to the relay: the game's log lines show only
// its first two characters.
namespace online {

inline std::string redacted_join_code(std::string_view code) {
    if (code.size() <= 2) return std::string(code.size(), '*');
    return std::string(code.substr(0, 2)) + std::string(code.size() - 2, '*');
}

}  // namespace online

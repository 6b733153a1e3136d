#pragma once

#include <cstdint>

namespace plat {

// A connection of one relay allocation: the host is 0, its clients 1, 2, ... in
// connection order, never reused.
using client_id = std::uint64_t;

// The target that means every connected client.
inline constexpr client_id all_clients = ~client_id{0};

}  // namespace plat

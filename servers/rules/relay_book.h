#pragma once

#include "platform/core/clock.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace srv {

struct relay_limits {
    double unbound_expiry_seconds = 60.0;  // an allocation whose host never connects
    int max_connections = 16;
    std::size_t max_payload_bytes = 1024;
    std::size_t max_name_bytes = 64;
    // What one player, and the players of one address, hold at once: allocations they
    // host, and keys to join others' (one per player and allocation: a new join replaces
    // the player's earlier key).
    int allocations_per_player = 4;
    int allocations_per_address = 64;
    int join_keys_per_player = 8;
    int join_keys_per_address = 128;
};

// What the relay service gives a host or a client: the allocation and the key that
// admits this one connection to the relay.
struct relay_ticket {
    std::string allocation_id;
    std::string join_code;
    std::string key;
    int max_connections = 0;
};

// Whom a relay key admits.
struct relay_claim {
    std::string allocation_id;
    std::string player_id;
    bool host = false;
};

// The relay service's allocations, join codes and keys, without a transport: the server
// and the in-memory fake each hold one. Failures throw service_error.
class relay_book {
public:
    // `run` marks this book's allocation ids, as lobby_book's do.
    explicit relay_book(relay_limits limits = {}, std::string run = {}) : limits_(limits), run_(std::move(run)) {}

    // `origin` is the caller's address, "" when there is none to count by.
    relay_ticket create_allocation(const std::string& caller, int max_connections, plat::microseconds now,
                                   const std::string& origin = {});
    std::string join_code(const std::string& caller, const std::string& allocation_id) const;
    relay_ticket join(const std::string& caller, const std::string& join_code, const std::string& origin = {});

    // The relay's side: a key is good while its allocation lives.
    std::optional<relay_claim> claim(std::string_view key) const;
    void host_connected(const std::string& allocation_id);
    // The allocation ends with its host: its join code stops working.
    void host_gone(const std::string& allocation_id);
    int max_connections(const std::string& allocation_id) const;

    void expire(plat::microseconds now);
    std::size_t allocation_count() const { return allocations_.size(); }
    const relay_limits& limits() const { return limits_; }

private:
    struct key_holder {
        std::string player;
        std::string origin;
    };
    struct allocation {
        std::string owner;
        std::string origin;
        std::string join_code;
        int max_connections = 0;
        plat::microseconds created = 0;
        bool host_bound = false;
        std::map<std::string, key_holder> keys;  // the host's and the joiners'
        std::string host_key;
    };

    std::string unused_join_code() const;
    void check_allocation_quota(const std::string& caller, const std::string& origin) const;
    void check_key_quota(const std::string& caller, const std::string& origin) const;

    relay_limits limits_;
    std::string run_;
    std::map<std::string, allocation> allocations_;
    std::map<std::string, std::string> by_code_;
    std::map<std::string, relay_claim, std::less<>> by_key_;
    unsigned long long next_id_ = 1;
};

}  // namespace srv

/*
 * Keeps relay allocations in three maps that have to agree: allocations by id, ids by join code,
 * and claims by key. create_allocation fills all three, join adds a key to the allocation and to
 * the key index, and claim answers from the key index alone. An allocation leaves through
 * host_gone, which expire also uses, so one place clears the three maps. The book takes no lock of
 * its own, so threads that share one must serialise their calls.
 */
#include "servers/rules/relay_book.h"

#include "platform/services/protocol/join_code.h"
#include "platform/services/protocol/secret_text.h"
#include "platform/services/protocol/service_error.h"
#include "servers/rules/run_mark.h"

#include <vector>

namespace srv {

using plat::is_join_code;
using plat::microseconds;
using plat::random_text;
using plat::random_token;
using plat::service_error;
using plat::service_failure;

relay_ticket relay_book::create_allocation(const std::string& caller, int max_connections,
                                           microseconds now, const std::string& origin) {
    if (max_connections < 1 || max_connections > limits_.max_connections)
        throw service_error(service_failure::invalid_argument, "max connections out of range");
    // The quota comes before anything is stored, so a refused call leaves the book as it was.
    check_allocation_quota(caller, origin);
    allocation a;
    a.owner = caller;
    a.origin = origin;
    a.join_code = unused_join_code();
    a.max_connections = max_connections;
    a.created = now;
    a.host_key = random_token();
    // The host's key sits among the joiners' keys so that host_gone revokes them together; code
    // that counts or replaces joiners' keys has to skip host_key.
    a.keys[a.host_key] = key_holder{caller, origin};

    relay_ticket t;
    // The counter keeps ids distinct within this book, and the random tail means an id does not
    // follow from the count alone. With run "ab12c3" the first id has the form
    // alloc-ab12c3-1-9f04e2.
    t.allocation_id = id_of_run("alloc", run_, next_id_++) + "-" + random_text(6, "0123456789abcdef");
    t.join_code = a.join_code;
    t.key = a.host_key;
    t.max_connections = max_connections;
    by_code_[a.join_code] = t.allocation_id;
    by_key_[a.host_key] = relay_claim{t.allocation_id, caller, true};
    // The allocation is moved from here, so the ticket and both indexes must have taken its code
    // and key before.
    allocations_.emplace(t.allocation_id, std::move(a));
    return t;
}

std::string relay_book::join_code(const std::string& caller, const std::string& allocation_id) const {
    const auto found = allocations_.find(allocation_id);
    if (found == allocations_.end()) {
        // An id with another run's mark gets its own failure, so a caller can tell a restart from
        // an id that is simply unknown.
        if (names_another_run(allocation_id, "alloc", run_))
            throw service_error(service_failure::services_restarted,
                                "the online services restarted since this allocation was made; it has ended");
        throw service_error(service_failure::not_found, "no such allocation");
    }
    if (found->second.owner != caller)
        throw service_error(service_failure::forbidden, "only the host reads its join code");
    return found->second.join_code;
}

relay_ticket relay_book::join(const std::string& caller, const std::string& code, const std::string& origin) {
    if (!is_join_code(code)) throw service_error(service_failure::invalid_argument, "malformed join code");
    const auto found = by_code_.find(code);
    if (found == by_code_.end()) throw service_error(service_failure::not_found, "unknown join code");
    // by_code_ and allocations_ gain and lose their entries together, so a code found above has
    // its allocation.
    allocation& a = allocations_.at(found->second);
    // A player joining again gets a new key in place of its earlier one.
    std::erase_if(a.keys, [&](const auto& kv) {
        // The host's key is spared even when the host joins its own allocation by code. The key
        // must leave by_key_ too, or claim would go on honouring it.
        const bool earlier = kv.first != a.host_key && kv.second.player == caller;
        if (earlier) by_key_.erase(kv.first);
        return earlier;
    });
    // Checked after the earlier key is gone, so a player at the limit can still rejoin: of 8 keys
    // one is dropped, 7 count, and the new one fits.
    check_key_quota(caller, origin);
    const std::string key = random_token();
    a.keys[key] = key_holder{caller, origin};
    by_key_[key] = relay_claim{found->second, caller, false};
    return relay_ticket{found->second, code, key, a.max_connections};
}

void relay_book::check_allocation_quota(const std::string& caller, const std::string& origin) const {
    int owned = 0;
    int from_origin = 0;
    // Counting over the whole book leaves no tally to keep in step with removals. An empty origin
    // adds nothing to the address count.
    for (const auto& [id, a] : allocations_) {
        owned += a.owner == caller;
        from_origin += !origin.empty() && a.origin == origin;
    }
    if (owned >= limits_.allocations_per_player)
        throw service_error(service_failure::rate_limited, "a player may host " + std::to_string(limits_.allocations_per_player) +
                                                               " relay allocations at once");
    if (from_origin >= limits_.allocations_per_address)
        throw service_error(service_failure::rate_limited, "too many relay allocations from this address");
}

void relay_book::check_key_quota(const std::string& caller, const std::string& origin) const {
    int held = 0;
    int from_origin = 0;
    for (const auto& [id, a] : allocations_) {
        for (const auto& [key, holder] : a.keys) {
            // Host keys are already bounded by the allocation quota, so only joiners' keys count
            // here.
            if (key == a.host_key) continue;
            held += holder.player == caller;
            from_origin += !origin.empty() && holder.origin == origin;
        }
    }
    if (held >= limits_.join_keys_per_player)
        throw service_error(service_failure::rate_limited, "a player may hold " + std::to_string(limits_.join_keys_per_player) +
                                                               " relay join keys at once");
    if (from_origin >= limits_.join_keys_per_address)
        throw service_error(service_failure::rate_limited, "too many relay join keys from this address");
}

std::optional<relay_claim> relay_book::claim(std::string_view key) const {
    const auto found = by_key_.find(key);
    if (found == by_key_.end()) return std::nullopt;
    return found->second;
}

void relay_book::host_connected(const std::string& allocation_id) {
    const auto found = allocations_.find(allocation_id);
    // Nothing clears this flag again: from here on expire passes the allocation by, and it lasts
    // until host_gone.
    if (found != allocations_.end()) found->second.host_bound = true;
}

void relay_book::host_gone(const std::string& allocation_id) {
    const auto found = allocations_.find(allocation_id);
    if (found == allocations_.end()) return;
    // The code and keys to erase are read from the record, so both indexes are cleared before the
    // record itself.
    by_code_.erase(found->second.join_code);
    for (const auto& [key, player] : found->second.keys) by_key_.erase(key);
    allocations_.erase(found);
}

int relay_book::max_connections(const std::string& allocation_id) const {
    const auto found = allocations_.find(allocation_id);
    // Zero can only mean an unknown or ended allocation, since create_allocation demands at least
    // 1.
    return found == allocations_.end() ? 0 : found->second.max_connections;
}

void relay_book::expire(microseconds now) {
    const microseconds limit = plat::to_microseconds(limits_.unbound_expiry_seconds);
    std::vector<std::string> stale;
    for (const auto& [id, a] : allocations_) {
        if (!a.host_bound && now - a.created > limit) stale.push_back(id);
    }
    // host_gone erases from allocations_, so it runs after the walk, on copied ids. With a 60
    // second limit, an unbound allocation aged exactly 60 seconds stays.
    for (const auto& id : stale) host_gone(id);
}

std::string relay_book::unused_join_code() const {
    for (;;) {
        std::string code = random_text(plat::join_code_length, plat::join_code_alphabet);
        // A code in use must not be issued twice: create_allocation would point it at the new
        // allocation and cut off the old one's joiners.
        if (!by_code_.contains(code)) return code;
    }
}

}  // namespace srv

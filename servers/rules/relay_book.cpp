#include "servers/rules/relay_book.h"

#include "platform/services/protocol/join_code.h"
#include "platform/services/protocol/secret_text.h"
#include "platform/services/protocol/service_error.h"

#include <vector>

namespace srv {

using plat::is_join_code;
using plat::microseconds;
using plat::random_text;
using plat::random_token;
using plat::service_error;
using plat::service_failure;

relay_ticket relay_book::create_allocation(const std::string& caller, int max_connections,
                                           microseconds now) {
    if (max_connections < 1 || max_connections > limits_.max_connections)
        throw service_error(service_failure::invalid_argument, "max connections out of range");
    allocation a;
    a.owner = caller;
    a.join_code = unused_join_code();
    a.max_connections = max_connections;
    a.created = now;
    a.host_key = random_token();
    a.keys[a.host_key] = caller;

    relay_ticket t;
    t.allocation_id = "alloc-" + std::to_string(next_id_++) + "-" + random_text(6, "0123456789abcdef");
    t.join_code = a.join_code;
    t.key = a.host_key;
    t.max_connections = max_connections;
    by_code_[a.join_code] = t.allocation_id;
    by_key_[a.host_key] = relay_claim{t.allocation_id, caller, true};
    allocations_.emplace(t.allocation_id, std::move(a));
    return t;
}

std::string relay_book::join_code(const std::string& caller, const std::string& allocation_id) const {
    const auto found = allocations_.find(allocation_id);
    if (found == allocations_.end()) throw service_error(service_failure::not_found, "no such allocation");
    if (found->second.owner != caller)
        throw service_error(service_failure::forbidden, "only the host reads its join code");
    return found->second.join_code;
}

relay_ticket relay_book::join(const std::string& caller, const std::string& code) {
    if (!is_join_code(code)) throw service_error(service_failure::invalid_argument, "malformed join code");
    const auto found = by_code_.find(code);
    if (found == by_code_.end()) throw service_error(service_failure::not_found, "unknown join code");
    allocation& a = allocations_.at(found->second);
    const std::string key = random_token();
    a.keys[key] = caller;
    by_key_[key] = relay_claim{found->second, caller, false};
    return relay_ticket{found->second, code, key, a.max_connections};
}

std::optional<relay_claim> relay_book::claim(std::string_view key) const {
    const auto found = by_key_.find(key);
    if (found == by_key_.end()) return std::nullopt;
    return found->second;
}

void relay_book::host_connected(const std::string& allocation_id) {
    const auto found = allocations_.find(allocation_id);
    if (found != allocations_.end()) found->second.host_bound = true;
}

void relay_book::host_gone(const std::string& allocation_id) {
    const auto found = allocations_.find(allocation_id);
    if (found == allocations_.end()) return;
    by_code_.erase(found->second.join_code);
    for (const auto& [key, player] : found->second.keys) by_key_.erase(key);
    allocations_.erase(found);
}

int relay_book::max_connections(const std::string& allocation_id) const {
    const auto found = allocations_.find(allocation_id);
    return found == allocations_.end() ? 0 : found->second.max_connections;
}

void relay_book::expire(microseconds now) {
    const microseconds limit = plat::to_microseconds(limits_.unbound_expiry_seconds);
    std::vector<std::string> stale;
    for (const auto& [id, a] : allocations_) {
        if (!a.host_bound && now - a.created > limit) stale.push_back(id);
    }
    for (const auto& id : stale) host_gone(id);
}

std::string relay_book::unused_join_code() const {
    for (;;) {
        std::string code = random_text(plat::join_code_length, plat::join_code_alphabet);
        if (!by_code_.contains(code)) return code;
    }
}

}  // namespace srv

#include "servers/ranking/player_key.h"

#include "platform/services/protocol/secret_text.h"
#include "servers/common/secret_hash.h"

#include <algorithm>

namespace srv {

bool is_player_key(std::string_view key) {
    return key.size() >= 16 && key.size() <= 128 && std::all_of(key.begin(), key.end(), [](char c) {
               return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
           });
}

std::string key_hash(std::string_view key) { return sha256_hex(key); }

bool key_matches(std::string_view key, std::string_view kept_hash) {
    if (kept_hash.empty() || !is_player_key(key)) return false;
    const std::string shown = key_hash(key);
    return !shown.empty() && plat::same_secret(shown, kept_hash);
}

}  // namespace srv

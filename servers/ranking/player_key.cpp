/*
 * Hashes player keys and checks a shown key against its kept hash; an empty kept hash or an
 * improper key is refused before anything is hashed.
 */
#include "servers/ranking/player_key.h"

#include "platform/services/protocol/ranking_rules.h"
#include "platform/services/protocol/secret_text.h"
#include "servers/common/secret_hash.h"

namespace srv {

std::string key_hash(std::string_view key) { return sha256_hex(key); }

bool key_matches(std::string_view key, std::string_view kept_hash) {
    if (kept_hash.empty() || !plat::is_player_key(key)) return false;
    const std::string shown = key_hash(key);
    return !shown.empty() && plat::same_secret(shown, kept_hash);
}

}  // namespace srv

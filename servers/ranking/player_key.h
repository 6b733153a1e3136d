#pragma once

#include <string>
#include <string_view>

namespace srv {

// The secret a player makes at sign-up (plat::is_player_key tells a proper one), as the
// server keeps it: its SHA-256 in hex, never the key itself.
std::string key_hash(std::string_view key);

// Whether `key` is the one whose hash was kept, in time that does not depend on where
// they differ. A player that chose no key ("" kept) never matches.
bool key_matches(std::string_view key, std::string_view kept_hash);

}  // namespace srv

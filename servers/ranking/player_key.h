#pragma once

#include <string>
#include <string_view>

namespace srv {

// The secret a player makes at sign-up and shows on every write of its own: 16 to 128
// characters of [A-Za-z0-9].
bool is_player_key(std::string_view key);

// What the server keeps of a key: its SHA-256 in hex, never the key itself.
std::string key_hash(std::string_view key);

// Whether `key` is the one whose hash was kept, in time that does not depend on where
// they differ. A player that chose no key ("" kept) never matches.
bool key_matches(std::string_view key, std::string_view kept_hash);

}  // namespace srv

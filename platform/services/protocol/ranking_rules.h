#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace plat {

// What the ranking server and the game both hold its values to, so neither accepts what
// the other would refuse.

// A player name: 4 to 16 of [A-Za-z0-9 ], so it can never carry the replies' separators
// "_" and "-", and at least one letter or digit, so it shows.
inline constexpr std::size_t player_name_min = 4;
inline constexpr std::size_t player_name_max = 16;
bool is_player_name(std::string_view name);

// The secret a player makes at sign-up and shows on every write of its own: 16 to 128
// characters of [A-Za-z0-9].
inline constexpr std::string_view player_key_alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
bool is_player_key(std::string_view key);

// A count, a rank or a player id in a request or a reply: a whole number of 1 to 18
// digits, no sign.
std::optional<std::int64_t> whole_number_of(std::string_view text);

}  // namespace plat

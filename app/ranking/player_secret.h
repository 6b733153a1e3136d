#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The secret a player shows the ranking server on its own writes (name, daily upload,
// victory report). It is made afresh when the server issues the player id and kept in a
// file of the profile only its owner may read, beside the services' sign-in: never in
// the stored preferences, never in a log.
inline std::filesystem::path ranking_secret_file(const std::filesystem::path& player_dir) {
    return player_dir / "ranking-key";
}

// The kept secret; nothing when there is none or the file holds no proper key.
std::optional<std::string> load_player_secret(const std::filesystem::path& file);
// A fresh secret, kept in `file` (mode 0600) before it is returned; nothing when it could
// not be made or kept, since a secret the profile loses would lock the player out.
std::optional<std::string> make_player_secret(const std::filesystem::path& file);

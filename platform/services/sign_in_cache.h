#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace plat {

struct stored_sign_in {
    std::string player_id;
    std::string token;
};

// The sign-in a profile keeps between runs, in a file only its owner may read: the
// token it holds lets the services recognise the player again.
// Where a player's folder (see platform/prefs/profile_directory.h) keeps its sign-in.
inline std::filesystem::path sign_in_file(const std::filesystem::path& player_dir) { return player_dir / "sign-in"; }

std::optional<stored_sign_in> load_sign_in(const std::filesystem::path& file);
bool save_sign_in(const std::filesystem::path& file, const stored_sign_in& sign_in);

}  // namespace plat

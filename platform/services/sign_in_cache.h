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
std::optional<stored_sign_in> load_sign_in(const std::filesystem::path& file);
bool save_sign_in(const std::filesystem::path& file, const stored_sign_in& sign_in);

}  // namespace plat

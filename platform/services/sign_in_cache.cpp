/*
 * Keeps a player's id and token as a small JSON object in a file, and reads them back, treating a
 * file that does not fit as no sign-in at all.
 */
#include "platform/services/sign_in_cache.h"

#include "platform/core/log.h"
#include "platform/prefs/atomic_file.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace plat {

std::optional<stored_sign_in> load_sign_in(const std::filesystem::path& file) {
    std::ifstream in(file);
    // A file that cannot be opened, as on a first run, is no error and gives no warning.
    if (!in) return std::nullopt;
    // With exceptions off, broken JSON comes back as a discarded value and is caught by the test
    // below.
    const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("playerId") || !j.contains("token") ||
        !j["playerId"].is_string() || !j["token"].is_string()) {
        log_warning("the stored sign-in is unreadable; signing in afresh");
        return std::nullopt;
    }
    return stored_sign_in{j["playerId"], j["token"]};
}

bool save_sign_in(const std::filesystem::path& file, const stored_sign_in& sign_in) {
    const std::string text = nlohmann::json{{"playerId", sign_in.player_id}, {"token", sign_in.token}}.dump();
    // Owner-only from its first byte, whatever else lies in the folder.
    if (const auto error = write_file_atomically(file, text, 0600)) {
        log_warning("cannot keep the sign-in of this profile: " + *error);
        return false;
    }
    return true;
}

}  // namespace plat

/*
 * Loads and creates the profile's ranking secret, one short text kept alone in a file. Both
 * functions take the file's path and return nothing on failure, so a caller has only one case to
 * handle.
 */
#include "app/ranking/player_secret.h"

#include "platform/core/log.h"
#include "platform/prefs/atomic_file.h"
#include "platform/services/protocol/ranking_rules.h"
#include "platform/services/protocol/secret_text.h"

#include <exception>

namespace {

// A new length must still satisfy plat::is_player_key, or the next load would reject the secret
// kept here.
constexpr std::size_t secret_length = 32;

}  // namespace

std::optional<std::string> load_player_secret(const std::filesystem::path& file) {
    if (file.empty()) return std::nullopt;
    const plat::file_read read = plat::read_whole_file(file);
    // A missing file is the normal state before the first secret is made, so it gives no warning;
    // other read failures and malformed contents do.
    if (read.outcome == plat::read_outcome::missing) return std::nullopt;
    if (read.outcome != plat::read_outcome::ok || !plat::is_player_key(read.bytes)) {
        plat::log_warning("the ranking secret of this profile is unreadable");
        return std::nullopt;
    }
    return read.bytes;
}

std::optional<std::string> make_player_secret(const std::filesystem::path& file) {
    if (file.empty()) {
        plat::log_warning("this profile has no place to keep a ranking secret");
        return std::nullopt;
    }
    std::string secret;
    try {
        secret = plat::random_text(secret_length, plat::player_key_alphabet);
    } catch (const std::exception& e) {
        plat::log_warning(std::string("cannot make a ranking secret: ") + e.what());
        return std::nullopt;
    }
    if (const auto error = plat::write_file_atomically(file, secret, 0600)) {
        plat::log_warning("cannot keep the ranking secret of this profile: " + *error);
        return std::nullopt;
    }
    return secret;
}

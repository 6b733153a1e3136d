/*
 * Turns the launch options, the player's folder and the environment into one settings value, or
 * into an error text.
 */
#include "app/online_settings.h"

#include "app/ranking/player_secret.h"
#include "platform/core/secret_setting.h"
#include "platform/services/sign_in_cache.h"

namespace {

// The paths the clients add start with "/".
std::string without_trailing_slashes(std::string url) {
    while (!url.empty() && url.back() == '/') url.pop_back();
    // "host//" becomes "host", and text made only of slashes becomes empty.
    return url;
}

}  // namespace

std::variant<online_settings, std::string> online_settings_of(const online_options& options,
                                                              const std::filesystem::path& player_dir) {
    online_settings s;
    s.services.base_url = without_trailing_slashes(options.services_url);
    s.services.sign_in_file = plat::sign_in_file(player_dir);
    s.ranking_url = without_trailing_slashes(options.ranking_url);
    s.ranking_web.ca_file = options.ranking_ca.string();
    s.ranking_secret_file = ranking_secret_file(player_dir);
    const auto access = plat::secret_setting(options.ranking_access_file, "ORMGARD_RANKING_ACCESS");
    // A missing value is an error only when a file was named. With no file given, the game goes on
    // with an empty access value.
    if (!access && !options.ranking_access_file.empty())
        return "cannot read the ranking access file " + options.ranking_access_file.string();
    s.ranking_access = access.value_or("");
    return s;
}

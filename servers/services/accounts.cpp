#include "servers/services/accounts.h"

#include "platform/services/protocol/secret_text.h"

namespace srv {

sign_in accounts::sign_in_anonymously(const std::optional<sign_in>& earlier) {
    if (earlier) {
        const auto found = token_of_.find(earlier->player_id);
        if (found != token_of_.end() && plat::same_secret(found->second, earlier->token)) return *earlier;
    }
    sign_in fresh;
    do {
        fresh.player_id = "player-" + plat::random_text(16, "0123456789abcdefghijklmnopqrstuvwxyz");
    } while (token_of_.contains(fresh.player_id));
    fresh.token = plat::random_token();
    by_token_[fresh.token] = fresh.player_id;
    token_of_[fresh.player_id] = fresh.token;
    return fresh;
}

std::optional<std::string> accounts::player_of(std::string_view token) const {
    const auto found = by_token_.find(token);
    if (found == by_token_.end()) return std::nullopt;
    return found->second;
}

}  // namespace srv

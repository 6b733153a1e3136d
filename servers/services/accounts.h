#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace srv {

struct sign_in {
    std::string player_id;
    std::string token;
};

// Anonymous players: each sign-in gets an opaque player id and a token that later calls
// carry. A player that shows its earlier id and token keeps that id.
class accounts {
public:
    sign_in sign_in_anonymously(const std::optional<sign_in>& earlier);
    std::optional<std::string> player_of(std::string_view token) const;
    std::size_t player_count() const { return by_token_.size(); }

private:
    std::map<std::string, std::string, std::less<>> by_token_;  // token -> player id
    std::map<std::string, std::string> token_of_;                // player id -> token
};

}  // namespace srv

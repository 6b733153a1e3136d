#pragma once

#include "platform/core/clock.h"
#include "servers/rules/rate_limiter.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;

namespace srv {

struct sign_in {
    std::string player_id;
    std::string token;
};

struct account_limits {
    double expiry_days = 30.0;  // a sign-in not used for this long is forgotten
    rate_limit sign_ups_per_address{100.0, 6.0};  // new players one address may make
};

// Anonymous players, kept in a SQLite file so a restart keeps who everyone is: each
// sign-in gets an opaque player id and a token that later calls carry, and only the
// token's hash is stored. A player that shows its earlier id and token keeps that id.
class accounts {
public:
    accounts(const std::string& file, account_limits limits);
    ~accounts();
    accounts(const accounts&) = delete;
    accounts& operator=(const accounts&) = delete;

    bool open() const { return db_ != nullptr; }

    // `origin` is the caller's address; `now` the steady clock, for its allowance of new
    // players. Throws service_error(rate_limited) when the address has made too many.
    sign_in sign_in_anonymously(const std::optional<sign_in>& earlier, const std::string& origin, plat::microseconds now);
    std::optional<std::string> player_of(std::string_view token);
    // Forgets the sign-ins not used within the expiry, and allowances that filled again.
    void expire(plat::microseconds now);
    std::int64_t player_count() const;

private:
    bool still_valid(std::int64_t last_used) const;
    void touch(const std::string& player_id, std::int64_t last_used);

    account_limits limits_;
    sqlite3* db_ = nullptr;
    rate_limiter sign_ups_;
};

}  // namespace srv

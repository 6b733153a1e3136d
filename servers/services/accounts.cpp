/*
 * Stores anonymous players in SQLite and turns tokens back into player ids. sign_in_anonymously
 * either confirms an earlier id and token or spends some of the address's allowance on a new row,
 * and player_of resolves the token that a later call carries. Both pass over a row beyond its
 * expiry even before expire deletes it, and both renew its last use through touch. Row ages follow
 * the wall clock, while the allowance follows the `now` passed in.
 */
#include "servers/services/accounts.h"

#include "platform/services/protocol/secret_text.h"
#include "platform/services/protocol/service_error.h"
#include "servers/common/secret_hash.h"
#include "servers/common/sqlite_statement.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>

namespace srv {

namespace {

// UNIQUE on token_hash also gives player_of an index to look up by; the index on last_used serves
// the delete in expire.
constexpr const char* schema =
    "CREATE TABLE IF NOT EXISTS accounts (player_id TEXT PRIMARY KEY, token_hash TEXT NOT NULL UNIQUE,"
    " last_used INTEGER NOT NULL);"
    "CREATE INDEX IF NOT EXISTS accounts_last_used ON accounts(last_used);";

// Sign-ins outlive the process: their ages are wall-clock seconds.
std::int64_t wall_seconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace

accounts::accounts(const std::string& file, account_limits limits)
    : limits_(limits), db_(open_database(file, schema, commits::logged)), sign_ups_(limits.sign_ups_per_address) {}

// SQLite treats closing a null handle as a no-op, so this also holds when the database did not
// open.
accounts::~accounts() { sqlite3_close(db_); }

bool accounts::still_valid(std::int64_t last_used) const {
    return static_cast<double>(wall_seconds() - last_used) <= limits_.expiry_days * 86400.0;
}

// A use is written down at most every hour (or tenth of the expiry), not at every call.
void accounts::touch(const std::string& player_id, std::int64_t last_used) {
    // 8640 is a tenth of a day in seconds. For 30 days that makes 259200, so the hour wins; for
    // 0.1 days it makes 864, so a sign-in in steady use is renewed well before it expires.
    const double every = std::min(3600.0, limits_.expiry_days * 8640.0);
    const std::int64_t now = wall_seconds();
    if (static_cast<double>(now - last_used) < every) return;
    sqlite_statement(db_, "UPDATE accounts SET last_used = ? WHERE player_id = ?").bind(1, now).bind(2, player_id).run();
}

sign_in accounts::sign_in_anonymously(const std::optional<sign_in>& earlier, const std::string& origin,
                                      plat::microseconds now) {
    if (earlier) {
        sqlite_statement s(db_, "SELECT token_hash, last_used FROM accounts WHERE player_id = ?");
        // The order matters: the columns can be read only once step has found a row.
        if (s.bind(1, earlier->player_id).step() && still_valid(s.integer(1)) &&
            plat::same_secret(s.text(0), sha256_hex(earlier->token))) {
            touch(earlier->player_id, s.integer(1));
            return *earlier;
        }
    }
    // Only a new player costs allowance. An earlier sign-in that checks out has already returned,
    // and one that does not is treated as a new player.
    if (!sign_ups_.take(origin, now))
        throw plat::service_error(plat::service_failure::rate_limited, "too many new players from this address");
    for (;;) {
        sign_in fresh{"player-" + plat::random_text(16, "0123456789abcdefghijklmnopqrstuvwxyz"), plat::random_token()};
        sqlite_statement s(db_, "INSERT OR IGNORE INTO accounts (player_id, token_hash, last_used) VALUES (?, ?, ?)");
        if (!s.bind(1, fresh.player_id).bind(2, sha256_hex(fresh.token)).bind(3, wall_seconds()).run())
            throw plat::service_error(plat::service_failure::service_unavailable, "the accounts cannot be written");
        // OR IGNORE turns a clash of id or token hash into zero changed rows instead of an error,
        // so the count shows whether to draw a new pair.
        if (sqlite3_changes(db_) == 1) return fresh;
    }
}

std::optional<std::string> accounts::player_of(std::string_view token) {
    if (token.empty()) return std::nullopt;
    sqlite_statement s(db_, "SELECT player_id, last_used FROM accounts WHERE token_hash = ?");
    if (!s.bind(1, sha256_hex(token)).step() || !still_valid(s.integer(1))) return std::nullopt;
    std::string player = s.text(0);
    touch(player, s.integer(1));
    return player;
}

void accounts::expire(plat::microseconds now) {
    const auto oldest = wall_seconds() - static_cast<std::int64_t>(limits_.expiry_days * 86400.0);
    sqlite_statement(db_, "DELETE FROM accounts WHERE last_used < ?").bind(1, oldest).run();
    sign_ups_.forget_full(now);
}

std::int64_t accounts::player_count() const {
    sqlite_statement s(db_, "SELECT COUNT(*) FROM accounts");
    return s.step() ? s.integer(0) : 0;
}

}  // namespace srv

/*
 * Keeps players and single wins in SQLite through one connection, and works out ranks by query
 * instead of storing them. Opening creates missing tables and upgrades an older players table; if
 * that fails the connection is null, so open() must be checked before any other call. Inserts and
 * updates read their outcome from the connection afterwards, so callers must not let another
 * statement run in between. The ranking API does this by holding its lock.
 */
#include "servers/ranking/ranking_store.h"

#include "platform/core/log.h"
#include "servers/common/sqlite_statement.h"

#include <sqlite3.h>

#include <utility>

namespace srv {

namespace {

// SQL cannot bind a column name, so the ranking queries splice in one of these two fixed words.
const char* count_column(ranking_kind kind) { return kind == ranking_kind::wins ? "wins" : "streak"; }

// key_hash: the hash of the secret the player chose at sign-up, "" when it chose none.
constexpr const char* schema =
    "CREATE TABLE IF NOT EXISTS players (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL,"
    " wins INTEGER NOT NULL, streak INTEGER NOT NULL, key_hash TEXT NOT NULL DEFAULT '');"
    "CREATE TABLE IF NOT EXISTS wins (player INTEGER NOT NULL REFERENCES players(id), at INTEGER NOT NULL);"
    "CREATE INDEX IF NOT EXISTS wins_at ON wins(at);";

// A database made before players had secrets gains the column; its players have none.
bool add_key_column(sqlite3* db) {
    // CREATE TABLE IF NOT EXISTS leaves an older table as it is, so the column is looked up here.
    // A row means it is there; otherwise it is added, with a default because SQLite demands one
    // for a new NOT NULL column.
    sqlite_statement columns(db, "SELECT 1 FROM pragma_table_info('players') WHERE name = 'key_hash'");
    if (columns.step()) return true;
    return sqlite3_exec(db, "ALTER TABLE players ADD COLUMN key_hash TEXT NOT NULL DEFAULT ''", nullptr, nullptr,
                        nullptr) == SQLITE_OK;
}

}  // namespace

ranking_store::ranking_store(const std::string& file) : db_(open_database(file, schema, commits::synced)) {
    if (db_ && !add_key_column(db_)) {
        plat::log_error("cannot open the ranking database " + file);
        sqlite3_close(db_);
        // Makes open() report the failure and keeps the destructor from closing the same
        // connection again; closing null does nothing.
        db_ = nullptr;
    }
}

ranking_store::~ranking_store() { sqlite3_close(db_); }

std::int64_t ranking_store::add_player(std::int64_t wins, std::int64_t streak, const std::string& name,
                                       const std::string& key_hash) {
    sqlite_statement s(db_, "INSERT INTO players (name, wins, streak, key_hash) VALUES (?, ?, ?, ?)");
    if (!s.bind(1, name).bind(2, wins).bind(3, streak).bind(4, key_hash).run()) return 0;
    // The id column is the rowid, and generated ids start at 1, which leaves 0 free to mean
    // failure.
    return sqlite3_last_insert_rowid(db_);
}

std::optional<std::string> ranking_store::key_hash_of(std::int64_t id) const {
    sqlite_statement s(db_, "SELECT key_hash FROM players WHERE id = ?");
    if (!s.bind(1, id).step()) return std::nullopt;
    return s.text(0);
}

bool ranking_store::rename(std::int64_t id, const std::string& name) {
    sqlite_statement s(db_, "UPDATE players SET name = ? WHERE id = ?");
    // An UPDATE that matches no row still succeeds, so the change count tells whether the player
    // exists. SQLite counts matched rows, so setting the same name again is also true.
    return s.bind(1, name).bind(2, id).run() && sqlite3_changes(db_) == 1;
}

bool ranking_store::update(std::int64_t id, std::int64_t wins, std::int64_t streak, const std::string& name) {
    // An empty name keeps the one the player chose before.
    sqlite_statement s(db_, "UPDATE players SET wins = ?, streak = ?, name = CASE WHEN ? = '' THEN name ELSE ? END"
                     " WHERE id = ?");
    // The name is bound twice, once for the test and once for the new value.
    return s.bind(1, wins).bind(2, streak).bind(3, name).bind(4, name).bind(5, id).run() &&
           sqlite3_changes(db_) == 1;
}

std::optional<std::int64_t> ranking_store::position_of(ranking_kind kind, std::int64_t id) const {
    // Counts the players ahead: those with more, and those with the same count and a lower id.
    // With wins 9, 7, 7 for ids 1, 2, 3, player 2 is at 2 and player 3 at 3. This must agree with
    // the ORDER BY in page().
    const std::string sql = std::string("SELECT 1 + (SELECT COUNT(*) FROM players o WHERE o.") + count_column(kind) +
                            " > p." + count_column(kind) + " OR (o." + count_column(kind) + " = p." +
                            count_column(kind) + " AND o.id < p.id)) FROM players p WHERE p.id = ?";
    sqlite_statement s(db_, sql.c_str());
    if (!s.bind(1, id).step()) return std::nullopt;
    return s.integer(0);
}

std::int64_t ranking_store::position_for(ranking_kind kind, std::int64_t count) const {
    // Ties are not counted as ahead: among 9, 7, 7 a count of 7 stands at 2. The result is at
    // least 1, which the page rounding in the API builds on.
    const std::string sql = std::string("SELECT 1 + COUNT(*) FROM players WHERE ") + count_column(kind) + " > ?";
    sqlite_statement s(db_, sql.c_str());
    return s.bind(1, count).step() ? s.integer(0) : 1;
}

std::int64_t ranking_store::player_count() const {
    sqlite_statement s(db_, "SELECT COUNT(*) FROM players");
    return s.step() ? s.integer(0) : 0;
}

std::vector<ranked_player> ranking_store::page(ranking_kind kind, std::int64_t offset, int rows) const {
    // The id settles ties; without it, equal players could change places between queries and show
    // up on two pages or on none.
    const std::string sql = std::string("SELECT id, wins, streak, name FROM players ORDER BY ") + count_column(kind) +
                            " DESC, id ASC LIMIT ? OFFSET ?";
    sqlite_statement s(db_, sql.c_str());
    s.bind(1, static_cast<std::int64_t>(rows)).bind(2, offset);
    std::vector<ranked_player> out;
    while (s.step()) {
        // The size is read before the row is added, so the first row at offset 20 gets position
        // 21.
        out.push_back({offset + static_cast<std::int64_t>(out.size()) + 1, s.integer(0), s.integer(1), s.integer(2),
                       s.text(3)});
    }
    return out;
}

bool ranking_store::record_win(std::int64_t id, std::int64_t at_seconds) {
    // One row per win, so that wins can be counted over a window. The totals in players are not
    // touched; they change through update().
    sqlite_statement s(db_, "INSERT INTO wins (player, at) VALUES (?, ?)");
    return s.bind(1, id).bind(2, at_seconds).run();
}

std::vector<hourly_entry> ranking_store::hourly(std::int64_t since_seconds, int rows) const {
    // The join leaves out players with no win in the window. A win exactly at `since_seconds` is
    // outside, as in wins_since(), so both give a player the same count.
    sqlite_statement s(db_,
                "SELECT p.id, COUNT(*) AS n, p.name FROM wins w JOIN players p ON p.id = w.player"
                " WHERE w.at > ? GROUP BY p.id ORDER BY n DESC, p.id ASC LIMIT ?");
    s.bind(1, since_seconds).bind(2, static_cast<std::int64_t>(rows));
    std::vector<hourly_entry> out;
    while (s.step()) {
        // Positions are plain row numbers, so players with equal wins still get different ones.
        out.push_back({static_cast<std::int64_t>(out.size()) + 1, s.integer(0), s.integer(1), s.text(2)});
    }
    return out;
}

std::int64_t ranking_store::wins_since(std::int64_t id, std::int64_t since_seconds) const {
    sqlite_statement s(db_, "SELECT COUNT(*) FROM wins WHERE player = ? AND at > ?");
    return s.bind(1, id).bind(2, since_seconds).step() ? s.integer(0) : 0;
}

}  // namespace srv

/*
 * Wraps one prepared SQLite statement and opens database files. Values are bound first; step()
 * then moves from row to row for integer() and text(), while run() suits statements that yield no
 * rows. A failed prepare is logged and leaves a null statement, on which step() and run() answer
 * false.
 */
#include "servers/common/sqlite_statement.h"

#include "platform/core/log.h"

#include <sqlite3.h>

namespace srv {

sqlite_statement::sqlite_statement(sqlite3* db, const char* sql) {
    if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) {
        plat::log_error(std::string("database: ") + sqlite3_errmsg(db));
        stmt_ = nullptr;
    }
}

sqlite_statement::~sqlite_statement() { sqlite3_finalize(stmt_); }

sqlite_statement& sqlite_statement::bind(int at, std::int64_t value) {
    sqlite3_bind_int64(stmt_, at, value);
    return *this;
}

sqlite_statement& sqlite_statement::bind(int at, const std::string& value) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so `value` may be gone before the statement
    // runs.
    sqlite3_bind_text(stmt_, at, value.c_str(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    return *this;
}

bool sqlite_statement::step() { return stmt_ && sqlite3_step(stmt_) == SQLITE_ROW; }

bool sqlite_statement::run() { return stmt_ && sqlite3_step(stmt_) == SQLITE_DONE; }

std::int64_t sqlite_statement::integer(int column) const { return sqlite3_column_int64(stmt_, column); }

std::string sqlite_statement::text(int column) const {
    const auto* t = sqlite3_column_text(stmt_, column);
    // A NULL column comes back as an empty string, so callers cannot tell the two apart.
    return t ? reinterpret_cast<const char*>(t) : "";
}

sqlite3* open_database(const std::string& file, const char* schema, commits how) {
    sqlite3* db = nullptr;
    const char* journal = how == commits::logged ? "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;" : "";
    const bool opened = sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
                        sqlite3_exec(db, journal, nullptr, nullptr, nullptr) == SQLITE_OK &&
                        sqlite3_exec(db, schema, nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!opened) {
        plat::log_error("cannot open the database " + file + (db ? std::string(": ") + sqlite3_errmsg(db) : ""));
        // A failed sqlite3_open usually still hands back a handle, which must be closed, and only
        // after its error message was read.
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, 2000);
    return db;
}

}  // namespace srv

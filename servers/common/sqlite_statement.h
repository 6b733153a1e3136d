#pragma once

#include <cstdint>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace srv {

// One prepared statement, bound by position, finalised on scope exit: values are bound,
// never spliced into the text.
class sqlite_statement {
public:
    sqlite_statement(sqlite3* db, const char* sql);
    ~sqlite_statement();
    sqlite_statement(const sqlite_statement&) = delete;
    sqlite_statement& operator=(const sqlite_statement&) = delete;

    sqlite_statement& bind(int at, std::int64_t value);
    sqlite_statement& bind(int at, const std::string& value);
    // A row came (step), or the statement ran to its end (run).
    bool step();
    bool run();
    std::int64_t integer(int column) const;
    std::string text(int column) const;

private:
    sqlite3_stmt* stmt_ = nullptr;
};

// How a commit is made to last. Either way a killed process loses no committed row;
// `logged` waits for no disk at a commit (a write-ahead log, flushed at checkpoints), so
// only a crash of the whole machine can lose the last commits.
enum class commits { synced, logged };

// Opens a database file and runs `schema`; waits up to two seconds for a lock. Null (with
// the reason logged) when it cannot be opened or the schema fails.
sqlite3* open_database(const std::string& file, const char* schema, commits how);

}  // namespace srv

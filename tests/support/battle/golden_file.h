#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "battle/sim/state_dump.h"

namespace battle_test {

// A pinned series of (tick, state hash) pairs, one "tick hex-hash" pair per line.
using hash_series = std::vector<std::pair<int, std::uint64_t>>;
// The state digests of the same ticks, kept beside the hashes so a failing comparison can
// name what differs.
using digest_series = std::vector<std::pair<int, sim::state_digest>>;

// The golden file's path below the test data folder.
std::string golden_path(const std::string& name);

// True when ORMGARD_UPDATE_GOLDEN=1 asks the tests to rewrite their golden files.
bool updating_golden();

// Reads a series; an empty series when the file is missing or unreadable.
hash_series read_golden(const std::string& path);
// Writes a series; false when the file could not be written.
bool write_golden(const std::string& path, const hash_series& series);

// The same for digests: a line of column names, then per tick the record and column
// digests in hexadecimal.
digest_series read_digests(const std::string& path);
bool write_digests(const std::string& path, const digest_series& series);

}  // namespace battle_test

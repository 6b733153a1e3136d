#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "online/relayngo.h"

namespace control {
class battle_manager;
}

// A battle played again in one process from a peer's commit log: the same armies and map
// loaded as the online start loads them, every committed order queued again in the order
// it arrived, and the battle's hash written at the same ticks. Equal hash logs show the
// online battle depended on nothing but its commits.
namespace online_test {

using hash_log = std::vector<std::pair<int, std::uint64_t>>;

// The state hash every 23 ticks of the battle `m` runs, from now on, without the orders
// still waiting: peers hold a commit from whenever it arrived until its tick.
void record_hashes(control::battle_manager& m, hash_log& log);

struct replay_setup {
    std::array<std::string, 4> ejercitos;
    int mapa = 1;
    int jugadores = 2;
};

hash_log replay_commits(const replay_setup& setup, const std::vector<online::relayngo::compromiso>& commits,
                        int hasta_tick);

// The entries of both logs at the ticks both reached.
bool same_hashes(const hash_log& a, const hash_log& b, int& comunes);

}  // namespace online_test

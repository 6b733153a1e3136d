#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/core/handle.h"

namespace control {
class battle_manager;
}

namespace online {
class relayngo;
}

namespace plat {
class engine;
}

// The test logs of an online battle, for comparing peers that ran in separate processes.
// The hash log holds "TICK HASH" (hexadecimal) every refresh tick until the battle's
// results. The commit log holds what the battle started from ("battle map M players N",
// then "army SLOT TEXT" per slot), then "commit MESSAGE" for each commit of the host as it
// arrived, a line "late commits N" whenever that count grows, and once more at the end.
// Every line is written as it happens.
class battle_logs {
public:
    battle_logs(const std::optional<std::filesystem::path>& hashes,
                const std::optional<std::filesystem::path>& commits);
    ~battle_logs();
    battle_logs(const battle_logs&) = delete;
    battle_logs& operator=(const battle_logs&) = delete;

    // False when a log that was asked for cannot be written.
    bool opened() const { return opened_; }
    // After each frame: the battle's hash hook and the relay's new commits.
    void follow(plat::engine& e);

private:
    void follow_hashes(control::battle_manager& m);
    void follow_commits(const online::relayngo& r);
    void write_start(const online::relayngo& r);

    bool opened_ = true;
    std::optional<std::ofstream> hashes_;
    std::optional<std::ofstream> commits_;
    plat::handle<control::battle_manager> seguida_;
    plat::handle<online::relayngo> relay_;
    bool comienzo_escrito_ = false;
    std::size_t escritos_ = 0;
    int tarde_ = 0;
};

// Online battles between separate game processes on ormgard-services over the loopback,
// each in real time: a few minutes at most.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "servers/harness/services_process.h"
#include "support/online/commit_replay.h"
#include "support/online/loopback_battle.h"
#include "support/platform/temp_directory.h"

namespace {

using test_support::game_peer;

// A peer's commit log read back: what the battle started from, and its commits.
struct read_commit_log {
    online_test::replay_setup setup;
    std::vector<online::relayngo::compromiso> commits;
};

read_commit_log commit_log_of(const std::string& text) {
    read_commit_log r;
    std::istringstream in(text);
    for (std::string word; in >> word;) {
        if (word == "battle") {
            std::string map_word;
            std::string players_word;
            in >> map_word >> r.setup.mapa >> players_word >> r.setup.jugadores;
        } else if (word == "army") {
            std::size_t slot = 0;
            in >> slot;
            in >> r.setup.ejercitos.at(slot);
        } else if (word == "commit") {
            std::string mensaje;
            in >> mensaje;
            r.commits.push_back({0, mensaje});
        } else {
            std::getline(in, word);
        }
    }
    return r;
}

online_test::hash_log hash_log_of(const std::string& text) {
    online_test::hash_log log;
    std::istringstream in(text);
    int tick = 0;
    std::string hash;
    while (in >> tick >> hash) log.emplace_back(tick, std::stoull(hash, nullptr, 16));
    return log;
}

// The services on the loopback and the two players of one online battle on them.
struct loopback_battle {
    srv::harness::services_process services{ORMGARD_SERVICES_EXE, {}};
    test_support::temp_directory folder;
    std::optional<test_support::two_peers> peers;

    bool start() {
        if (!services.started()) return false;
        peers.emplace(folder.path(), services.http_url(), "online");
        return peers->host.started() && peers->guest.started();
    }
};

// The two peers find each other through the lobby, play the battle to its end and quit;
// every hash, every commit, the winner and the figures are the same on both, and the
// battle played again from the commit log alone gives the same hashes.
TEST(OnlineBattleProcesses, TwoPeersPlayABattleToItsEndInLockstep) {
    loopback_battle b;
    ASSERT_TRUE(b.start()) << b.services.first_line();
    test_support::two_peers& peers = *b.peers;

    const auto host_code = peers.host.wait_exit(test_support::battle_limit);
    const auto guest_code = peers.guest.wait_exit(std::chrono::seconds(30));
    ASSERT_EQ(host_code, 0) << peers.host.output();
    ASSERT_EQ(guest_code, 0) << peers.guest.output();
    const auto host_results = test_support::results_of(peers.host.output());
    const auto guest_results = test_support::results_of(peers.guest.output());
    EXPECT_EQ(host_results.outcome, "won") << peers.host.output();
    EXPECT_EQ(guest_results.outcome, "lost") << peers.guest.output();
    EXPECT_EQ(host_results.figures, guest_results.figures);

    const std::string hashes = game_peer::file_text(peers.host.hash_log());
    EXPECT_GT(hashes.size(), 200u) << "a hash every refresh tick to the end";
    EXPECT_EQ(hashes, game_peer::file_text(peers.guest.hash_log()));
    const std::string commits = game_peer::file_text(peers.host.commit_log());
    EXPECT_NE(commits.find("\ncommit "), std::string::npos) << commits;
    EXPECT_EQ(test_support::late_commits(commits), 0) << commits;
    EXPECT_EQ(commits, game_peer::file_text(peers.guest.commit_log()));

    // Played again in this process from the commit log alone, the battle gives the same hashes.
    const read_commit_log leido = commit_log_of(commits);
    const online_test::hash_log registradas = hash_log_of(hashes);
    ASSERT_FALSE(registradas.empty());
    const online_test::hash_log otra = online_test::replay_commits(leido.setup, leido.commits, registradas.back().first);
    int comunes = 0;
    EXPECT_TRUE(online_test::same_hashes(registradas, otra, comunes));
    EXPECT_GT(comunes, 50);
}

// Killed in the middle of the battle, the guest leaves the host to play on against the
// machine, which now commands the guest's side on the host, and the host wins.
TEST(OnlineBattleProcesses, AGuestKilledMidBattleLeavesTheHostToPlayOnAgainstTheMachine) {
    loopback_battle b;
    ASSERT_TRUE(b.start()) << b.services.first_line();
    test_support::two_peers& peers = *b.peers;
    const auto battle_running = [&] { return peers.guest.output().find("tick 300:") != std::string::npos; };
    ASSERT_TRUE(peers.guest.wait_for(battle_running, test_support::battle_limit)) << peers.guest.output();
    peers.guest.kill();

    ASSERT_EQ(peers.host.wait_exit(test_support::battle_limit), 0) << peers.host.output();
    EXPECT_EQ(test_support::results_of(peers.host.output()).outcome, "won") << peers.host.output();
    const std::string hashes = game_peer::file_text(peers.host.hash_log());
    const std::string guest_hashes = game_peer::file_text(peers.guest.hash_log());
    EXPECT_GT(hashes.size(), guest_hashes.size()) << "the host played on alone";
    EXPECT_EQ(hashes.compare(0, guest_hashes.size(), guest_hashes), 0) << "in step up to the loss";
}

// The lines of `text`.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Whether the shorter of two logs that grow as a battle goes is the start of the longer.
bool one_starts_the_other(const std::string& a, const std::string& b) {
    const std::vector<std::string> x = lines_of(a);
    const std::vector<std::string> y = lines_of(b);
    const std::size_t n = std::min(x.size(), y.size());
    return std::equal(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(n), y.begin());
}

// A 4VS battle whose host is killed once it runs: the first of the others hosts a new
// relay, the second joins it, and both go on in step, the new host commanding the old
// host's side; every commit comes through the new host.
TEST(OnlineBattleProcesses, AFourArmyBattleGoesOnInStepUnderANewHost) {
    srv::harness::services_process services(ORMGARD_SERVICES_EXE, {});
    ASSERT_TRUE(services.started()) << services.first_line();
    const std::string url = services.http_url();
    test_support::temp_directory folder;
    const std::string army = test_support::archers_army();
    game_peer host(folder.path(), "host", army, url, {"4vs"});
    std::this_thread::sleep_for(std::chrono::seconds(4));
    game_peer first(folder.path(), "first", army, url, {"4vs"});
    std::this_thread::sleep_for(std::chrono::seconds(4));
    game_peer second(folder.path(), "second", army, url, {"4vs"});
    const auto printed = [](game_peer& p, const char* what) {
        return [&p, what] { return p.output().find(what) != std::string::npos; };
    };
    ASSERT_TRUE(second.wait_for(printed(second, "tick 300:"), test_support::battle_limit)) << second.output();
    host.kill();
    EXPECT_EQ(game_peer::file_text(host.commit_log()).find("\ncommit "), std::string::npos)
        << "the old host committed nothing yet";

    ASSERT_TRUE(first.wait_for(printed(first, "tick 1500:"), test_support::battle_limit)) << first.output();
    ASSERT_TRUE(second.wait_for(printed(second, "tick 1500:"), std::chrono::seconds(60))) << second.output();
    const std::string commits = game_peer::file_text(first.commit_log());
    EXPECT_NE(commits.find("*0*3\n"), std::string::npos) << "an order of the old host's side\n" << commits;
    EXPECT_TRUE(one_starts_the_other(commits, game_peer::file_text(second.commit_log())));
    const std::string hashes = game_peer::file_text(first.hash_log());
    EXPECT_GT(lines_of(hashes).size(), lines_of(game_peer::file_text(host.hash_log())).size() + 20) << "it went on";
    EXPECT_TRUE(one_starts_the_other(hashes, game_peer::file_text(second.hash_log())));
    EXPECT_LE(test_support::late_commits(commits), 0) << "the logs count late commits once there is one";
}

// A private battle: its creator prints the code it drew, the other player joins by that
// code, and a player who searches a quick battle meanwhile does not meet either of them.
TEST(OnlineBattleProcesses, APrivateBattleIsJoinedByItsCodeAlone) {
    srv::harness::services_process services(ORMGARD_SERVICES_EXE, {});
    ASSERT_TRUE(services.started()) << services.first_line();
    const std::string url = services.http_url();
    test_support::temp_directory folder;
    game_peer creator(folder.path(), "creator", test_support::archers_army(), url, {"private-create"});
    const std::regex drawn(R"(private battle code: (\d{8})\n)");
    std::smatch code;
    ASSERT_TRUE(creator.wait_for([&] { return std::regex_search(creator.output(), code, drawn); }, std::chrono::seconds(30)))
        << creator.output();
    const std::string codigo = code[1];
    std::this_thread::sleep_for(std::chrono::seconds(5));
    game_peer stranger(folder.path(), "stranger", test_support::lone_king_army, url, {"online"});
    game_peer joiner(folder.path(), "joiner", test_support::lone_king_army, url, {"private-join", codigo});

    ASSERT_EQ(creator.wait_exit(test_support::battle_limit), 0) << creator.output();
    ASSERT_EQ(joiner.wait_exit(std::chrono::seconds(30)), 0) << joiner.output();
    EXPECT_EQ(test_support::results_of(creator.output()).outcome, "won");
    EXPECT_EQ(game_peer::file_text(creator.hash_log()), game_peer::file_text(joiner.hash_log()));
    EXPECT_EQ(stranger.output().find("tick 300:"), std::string::npos) << "the quick battle found nobody";
}

}  // namespace

#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "support/online/game_peer.h"

namespace test_support {

// A battle that ends within a few minutes of real time: the first player's king stays
// back behind fourteen archer divisions, the second player has only its king, in front
// of them.
inline std::string archers_army() {
    std::string army = "101500300";
    for (int x = 100; x <= 880; x += 60) army += "133" + std::to_string(x) + "700";
    return army;
}
inline constexpr const char* lone_king_army = "101500500";

// How long a peer may take from its start to its end: matchmaking, the intro and the battle.
inline constexpr std::chrono::seconds battle_limit{300};

// The two players of one online battle of `kind` on the services at `services_url`:
// the archers start first, so they create the lobby and host it, and the lone king
// joins them a few seconds later.
struct two_peers {
    game_peer host;
    game_peer guest;

    two_peers(const std::filesystem::path& folder, const std::string& services_url, const std::string& kind)
        : host(folder, "host", archers_army(), services_url, {kind}), guest(start_second(folder, services_url, kind)) {}

private:
    static game_peer start_second(const std::filesystem::path& folder, const std::string& services_url,
                                  const std::string& kind) {
        std::this_thread::sleep_for(std::chrono::seconds(5));
        return game_peer(folder, "guest", lone_king_army, services_url, {kind});
    }
};

// The results line a peer printed, without its "you won" or "you lost", and which it was.
struct results_line {
    std::string outcome;  // "won" or "lost"; empty when there was none
    std::string figures;
};

inline results_line results_of(const std::string& output) {
    static const std::regex line(R"(results: you (won|lost); ([^\n]*))");
    std::smatch m;
    if (!std::regex_search(output, m, line)) return {};
    return {m[1], m[2]};
}

// The count of late commits that a commit log ends with; -1 when it has none.
inline int late_commits(const std::string& commits) {
    static const std::regex line(R"(late commits (\d+)\n)");
    int last = -1;
    for (auto i = std::sregex_iterator(commits.begin(), commits.end(), line); i != std::sregex_iterator(); ++i) {
        last = std::stoi((*i)[1]);
    }
    return last;
}

}  // namespace test_support

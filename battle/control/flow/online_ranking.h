#pragma once

#include <string>

namespace plat {
class engine;
}

namespace control {

// The ranking server's side of a battle, which the app supplies on the battle scene's
// object "NetworkManager": the results report a counted online win through it and show
// the hourly online ranking in the panel "onlinebattle".
class online_ranking {
public:
    virtual ~online_ranking() = default;

    // The report of an online win with full rewards, for the player id given.
    virtual void ganargame2(const std::string& player) = 0;
    // The hourly online ranking as `player` sees it, into "onlinebattle".
    virtual void rankinghora(const std::string& player) = 0;
};

inline constexpr const char* online_ranking_object = "NetworkManager";

// The ranking of the loaded battle scene; nullptr without one.
online_ranking* online_ranking_of(const plat::engine& e);

}  // namespace control

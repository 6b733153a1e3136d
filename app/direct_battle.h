#pragma once

#include <optional>
#include <ostream>

#include "app/launch_options.h"

namespace plat {
class engine;
}

// A run that goes straight into an online battle, without the menus: once the app manager
// exists it takes the battle's type (and a private battle's code, drawn here for its
// creator and written out to pass on) and loads the battle. Without a player the run
// ends a few seconds after the battle's results, so its peers see the end too.
class direct_battle {
public:
    static constexpr double linger_seconds = 5.0;

    direct_battle(battle_request pedido, bool player, std::ostream& out);

    // After each frame.
    void step(plat::engine& e, bool results_written);
    bool done() const { return done_; }

private:
    battle_request pedido_;
    bool player_;
    std::ostream& out_;
    bool enviado_ = false;
    std::optional<double> fin_;
    bool done_ = false;
};

#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace plat {
class engine;
class ui_system;
}  // namespace plat

// The visit a run without a player makes of the app, by taps on its screens as a player
// would tap them: the intro's tap, the main menu's panels and its offline battle button,
// the tutorial's continue, the custom tab, a composition of the enemy and its start; the
// battle, fought by the machine on both sides, to its results and their EXIT; back in the
// main menu, again for each further round, then its EXIT.
struct tour_plan {
    int rounds = 1;
    // The plus buttons of the custom tab pressed before the start, in order.
    std::vector<std::string> composition{"infantry/mas", "archers/mas"};
    // Runs each time the tour is back in the main menu after a battle, with the round.
    std::function<void(int round, plat::engine& e)> on_menu_return;
};

class app_tour {
public:
    app_tour(plat::engine& e, plat::ui_system& ui, tour_plan plan, std::ostream& out);

    // After each frame: taps whatever the screen shown waits for.
    void step();
    bool done() const { return stage_ == stage::done; }
    const std::string& where() const { return stage_name_; }

private:
    enum class stage { intro, main_menu, offline_menu, battle, back_in_menu, done };
    void enter(stage s, const std::string& name);
    bool tap_if_shown(const std::string& path);
    bool shown(const std::string& path) const;
    void in_main_menu();
    void in_offline_menu();
    void in_battle();

    plat::engine& e_;
    plat::ui_system& ui_;
    tour_plan plan_;
    std::ostream& out_;
    stage stage_ = stage::intro;
    std::string stage_name_;
    int round_ = 0;
    std::size_t pressed_ = 0;  // of the composition
    bool left_battle_ = false;
};

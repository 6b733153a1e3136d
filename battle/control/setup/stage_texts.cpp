/*
 * Turns a stage number counted from 0 into the names and gold of a story battle. Each function
 * lifts a negative stage to 0, then wraps it into a table or caps the result.
 */
#include "battle/control/setup/stage_texts.h"

#include <algorithm>
#include <array>

namespace control {

namespace {

const std::array<std::string, 36> stage_names = {
    "HULAO", "MANZIKERT", "LEGNANO", "BOUVINES", "CHRYSOPOLIS", "Singara", "Mursa Major", "Xiangguo",
    "Mons Seleucus", "Durocortorum", "Brumath", "Senonae", "Amida", "Ctesiphon", "Thyatira", "Solicinium",
    "Willows", "Dibaltum", "Argentovaria", "Feishui", "Canhe Slope", "Pollentia", "Faesulae", "Massilia",
    "Lechfeld", "Rednitz", "Acheloos", "Confey", "Mag Femen", "Katasyrtai", "Corbridge", "Langshan",
    "Soissons", "Brunanburh", "Glenn Mama", "Dadosesani"};

const std::array<const char*, 8> leaders = {"EGBERT", "ELROND", "BALBAN", "LOKI", "GIMI", "URUK", "DURION", "MORDO"};
const std::array<const char*, 5> titles = {"CHIEF", "SIR", "EARL", "KING", "EMPEROR"};

// The remainder of a negative number is negative in C++, and as a std::size_t it would index far
// outside the tables.
int at_least_zero(int stage) { return std::max(stage, 0); }

}  // namespace

const std::string& stage_name(int stage) { return stage_names[static_cast<std::size_t>(at_least_zero(stage) % 36)]; }

std::string rival_name(int stage) {
    const int s = at_least_zero(stage);
    // Titles change every ten stages and stay at EMPEROR from 40 on: stage 47 gives EMPEROR MORDO,
    // since 47 % 8 is 7.
    return std::string(titles[static_cast<std::size_t>(std::min(s / 10, 4))]) + " " +
           leaders[static_cast<std::size_t>(s % 8)];
}

// The cap is first reached at stage 49: 2 * 50 + 100 = 200.
int story_win_gold(int stage) { return std::min(2 * (at_least_zero(stage) + 1) + 100, 200); }

int story_loss_gold(int stage) { return std::min(at_least_zero(stage) + 11, 50); }

std::string stage_line(int stage) {
    return "STAGE " + std::to_string(at_least_zero(stage) + 1) + "  " + std::to_string(story_win_gold(stage)) + " GOLD";
}

}  // namespace control

/*
 * Sorts animation clip names into the numbers used for frame files, and turns such a number back
 * into the state to play. clip_state goes through an ordered list of name tests and returns at the
 * first that fits, so moving a test can change the result for names that fit several. Matching is
 * case-sensitive, which is why some words appear in two spellings.
 */
#include "battle/render/tools/clip_states.h"

#include <array>
#include <initializer_list>

namespace tools {

namespace {

// Found after the first letter: a part that only starts the name does not count.
bool inside(std::string_view name, std::string_view part) {
    return name.find(part, 1) != std::string_view::npos;
}

bool inside_any(std::string_view name, std::initializer_list<std::string_view> parts) {
    for (std::string_view part : parts) {
        if (inside(name, part)) return true;
    }
    return false;
}

bool one_of(std::string_view name, std::initializer_list<std::string_view> names) {
    for (std::string_view n : names) {
        if (name == n) return true;
    }
    return false;
}

// Indexed by state number; entry 9 is empty and holds the place so that 10 still lands on Idle1.
constexpr std::array<std::string_view, frame_file_states> state_names = {
    "Walk", "Run", "Walk2", "charge", "Idle", "death", "attack", "attack2", "combat1",
    "", "Idle1", "Idle2", "Idle3", "Idle4", "Idle5", "Idle6", "Idle7"};

}  // namespace

int clip_state(std::string_view n) {
    // Tested before plain walk, or a name like x_walk_combat would give 0 instead of 2.
    if (inside(n, "walk") && inside(n, "combat")) return 2;
    if (inside(n, "walk") || one_of(n, {"WalkNormal1S&S", "walk"})) return 0;
    if (inside(n, "charge")) return 3;
    if (inside_any(n, {"run", "Run"}) || one_of(n, {"Run", "run"})) return 1;
    // These full names also contain idle, so they must be picked out before the general idle test
    // gives them 4.
    if (one_of(n, {"ELF_infantry_01_idle_A", "WK_cavalry_sword_01_idle_A", "ELF_spearman_01_idle",
                   "ELF_archer_01_idle"})) {
        return 10;
    }
    // Both would otherwise reach the cast-with-B test below and become 7.
    if (one_of(n, {"ELF_mage_11_cast_B", "WK_cavalry_mage_11_cast_B"})) return 12;
    if ((inside(n, "idle") && n.find("combat") == std::string_view::npos) || one_of(n, {"idle", "Idle_Land"})) {
        return 4;
    }
    if (inside(n, "death") || n == "Death") return 5;
    if (one_of(n, {"Combat_1H_Attack01", "Attack01", "Attack02"})) return 7;
    if (inside_any(n, {"cast", "attack", "hit"}) && inside(n, "B")) return 7;
    if (one_of(n, {"Combat_1H_Attack", "attack", "Attack1"}) || inside_any(n, {"attack", "cast", "hit"})) return 6;
    if (inside(n, "combat") || one_of(n, {"Idle01", "Ready", "Stun", "Combat_1H_Ready"})) return 8;
    return -1;
}

std::string_view state_name(int state) {
    if (state < 0 || state >= frame_file_states) return {};
    return state_names[static_cast<std::size_t>(state)];
}

}  // namespace tools

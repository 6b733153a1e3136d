#include "battle/render/tools/clip_states.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

TEST(ClipStates, EachRuleInTurnSortsAClipByItsName) {
    struct clip_case {
        std::string_view name;
        int state;
    };
    const clip_case cases[] = {
        {"Xx_walk_combat", 2},          // walk with combat, before plain walk
        {"Xx_walk_A", 0},
        {"walk", 0},                    // whole names count from the first letter
        {"WalkNormal1S&S", 0},
        {"Walk", -1},                   // neither contains "walk" nor is "walk"
        {"Xx_charge", 3},
        {"Xx_Run", 1},
        {"run", 1},
        {"ELF_archer_01_idle", 10},     // by name, before the idle rule
        {"WK_cavalry_mage_11_cast_B", 12},
        {"Xx_idle", 4},
        {"combat_idle", -1},            // "combat" anywhere keeps it off idle, and at the start it is no combat
        {"Idle_Land", 4},
        {"Xx_death_B", 5},
        {"Death", 5},
        {"Attack02", 7},
        {"Combat_1H_attack_B", 7},
        {"Xx_cast_B", 7},
        {"Combat_1H_attack", 6},
        {"Xx_hit", 6},
        {"attack", 6},
        {"attack2", -1},                // "attack" only at the first letter
        {"Idle_combat", 8},
        {"Stun", 8},
        {"Dance", -1},
    };
    for (const clip_case& c : cases) EXPECT_EQ(tools::clip_state(c.name), c.state) << c.name;
}

TEST(ClipStates, StatesArePlayedByTheirAnimationStatesNames) {
    const std::pair<int, std::string_view> names[] = {
        {0, "Walk"}, {1, "Run"}, {3, "charge"}, {4, "Idle"}, {7, "attack2"}, {8, "combat1"},
        {10, "Idle1"}, {12, "Idle3"}, {16, "Idle7"}, {9, ""}, {17, ""}, {-1, ""}};
    for (const auto& [state, name] : names) EXPECT_EQ(tools::state_name(state), name) << state;
}

}  // namespace

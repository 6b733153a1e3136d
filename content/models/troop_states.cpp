#include "content/models/troop_states.h"

namespace content {

float state_length(troop_state s) {
    switch (s) {
        case troop_state::run:
        case troop_state::charge: return 0.7f;
        case troop_state::attack2: return 1.2f;
        case troop_state::idle:
        case troop_state::idle1: return 2.0f;
        case troop_state::idle3: return 3.0f;
        case troop_state::death:
        case troop_state::death2: return 1.5f;
        default: return 1.0f;
    }
}

bool state_loops(troop_state s) { return s != troop_state::death && s != troop_state::death2; }

namespace {

std::string_view prefix_of(archetype kind) {
    switch (kind) {
        case archetype::foot_soldier: return "INF";
        case archetype::heavy_infantry: return "HVY";
        case archetype::archer: return "ARC";
        case archetype::spearman: return "SPR";
        case archetype::wizard: return "MAG";
        case archetype::king: return "KNG";
        case archetype::cavalry: return "CAV";
        case archetype::giant: return "GNT";
        case archetype::dragon: return "DRG";
    }
    return "XX";
}

bool mounted(archetype kind) { return kind == archetype::cavalry || kind == archetype::king; }

// The tool knows the second idle and the cast of a few troop lines only by these names.
std::string second_idle(archetype kind) {
    switch (kind) {
        case archetype::foot_soldier:
        case archetype::heavy_infantry: return "ELF_infantry_01_idle_A";
        case archetype::archer: return "ELF_archer_01_idle";
        case archetype::spearman: return "ELF_spearman_01_idle";
        case archetype::cavalry:
        case archetype::king: return "WK_cavalry_sword_01_idle_A";
        default: return std::string(prefix_of(kind)) + "_idle_B";
    }
}

std::string third_idle(archetype kind) {
    if (kind == archetype::wizard) return "ELF_mage_11_cast_B";
    if (mounted(kind)) return "WK_cavalry_mage_11_cast_B";
    return std::string(prefix_of(kind)) + "_idle_C";
}

}  // namespace

std::string clip_name(archetype kind, troop_state s) {
    const std::string p(prefix_of(kind));
    const bool caster = kind == archetype::wizard;
    switch (s) {
        case troop_state::walk: return p + "_walk_A";
        case troop_state::run: return p + "_run";
        case troop_state::walk2: return p + "_walk_combat";
        case troop_state::charge: return p + "_charge";
        case troop_state::combat1: return p + "_combat_idle";
        case troop_state::attack: return p + (caster ? "_cast_A" : "_attack_A");
        case troop_state::attack2: return p + (caster ? "_cast_B" : "_attack_B");
        case troop_state::idle: return p + "_idle";
        case troop_state::idle1: return second_idle(kind);
        case troop_state::idle3: return third_idle(kind);
        case troop_state::death: return p + "_death";
        case troop_state::death2: return p + "_death_B";
    }
    return p;
}

}  // namespace content

#pragma once

// The game's codes (troop types, the Humans' faction, formations) and every group of troop
// types a rule tests, each defined once.
namespace sim {

namespace troop {
inline constexpr int king = 0;  // the king row of the catalogue; see king_division
inline constexpr int infantry = 1;
inline constexpr int heavy_infantry = 2;
inline constexpr int archers = 3;
inline constexpr int cavalry = 4;
inline constexpr int wizards = 5;
inline constexpr int spearmen = 6;
inline constexpr int dragon = 7;
inline constexpr int giant = 9;
// In the battle the king division carries the cavalry code; its stats come from the
// king row (code 0) of its faction.
inline constexpr int king_division = cavalry;
}  // namespace troop

inline constexpr int humans_faction = 1;

// Formation codes: 1 is the king's; 2 "cuadrado", 3 "ancho", 4 "alto", 5 "largo" and
// 6 "largoancho" are the ones an order may ask for.
inline constexpr int king_formation = 1;
inline constexpr int ancho_formation = 3;
inline constexpr int first_formation_code = 2;
inline constexpr int last_formation_code = 6;
constexpr bool is_formation_code(int codigo) {
    return codigo >= first_formation_code && codigo <= last_formation_code;
}

// Archers, wizards and the dragon strike from afar.
constexpr bool is_ranged(int tipo) {
    return tipo == troop::archers || tipo == troop::wizards || tipo == troop::dragon;
}

constexpr bool is_archer_or_wizard(int tipo) {
    return tipo == troop::archers || tipo == troop::wizards;
}

// Dragons, giants and any code from 7 up: 9 x 9 contact cells, 3000 mm slots.
constexpr bool is_large(int tipo) { return tipo >= troop::dragon; }

constexpr bool is_cavalry(int tipo) { return tipo == troop::cavalry; }

// Cavalry and large troops are never killed outright by one blow and end a charge that
// runs into them instead of being trampled.
constexpr bool is_heavy(int tipo) { return is_cavalry(tipo) || is_large(tipo); }

// Wizards and the dragon breathe fire: line damage, and a fire effect to hide.
constexpr bool breathes_fire(int tipo) { return tipo == troop::wizards || tipo == troop::dragon; }

// The distance two soldiers fight at, mm: 1400 less 300 for each of them that is not
// large, so 800, 1100 or 1400.
constexpr int stand_off(int tipo_a, int tipo_b) {
    return 1400 - 300 * ((is_large(tipo_a) ? 0 : 1) + (is_large(tipo_b) ? 0 : 1));
}

// The spacing of a troop type's formation slots, mm; also the unit of its formation and
// search boxes.
constexpr int slot_spacing(int tipo) {
    if (is_large(tipo)) return 3000;
    return is_cavalry(tipo) ? 1500 : 1000;
}

// Half the side of a soldier's footprint in contact cells: 9 x 9, 5 x 5 or 3 x 3 cells.
constexpr int footprint_half(int tipo) {
    if (is_large(tipo)) return 4;
    return is_cavalry(tipo) ? 2 : 1;
}

// How much a moving soldier's speed rises in a normal tick.
constexpr int acceleration_step(int tipo) { return is_heavy(tipo) ? 3 : 2; }

// The special troops (dragon, giant, wizard): the k-th division of one such type of a
// player has its damage and life divided by k. Their counter's place in `especialescant`,
// -1 for every other type.
constexpr int special_troop_counter(int tipo) {
    switch (tipo) {
        case troop::dragon: return 0;
        case troop::giant: return 1;
        case troop::wizards: return 2;
        default: return -1;
    }
}

}  // namespace sim

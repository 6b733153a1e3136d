#pragma once

#include "battle/sim/animation_states.h"

// The animation state index: 0..9 name the states "Walk", "Run", "Walk2", "charge",
// "combat1", "attack", "attack2", "Idle", "Idle1" and "Idle3"; 10..99 the baked
// transitions from state a to state b (a != b) in row order over the pairs.
namespace animation_index {

// 10 + 9a + b, less one when b comes after a: (0, 1) is 10, (1, 0) 19, (9, 8) 99.
constexpr int transition(int a, int b) { return sim::estadosbase + 9 * a + (b < a ? b : b - 1); }

constexpr bool is_transition(int indice) {
    return indice >= sim::estadosbase && indice < sim::cantestados;
}
// The state a transition index leads to (b of its pair), as an index.
constexpr int target(int transicion) {
    const int k = transicion - sim::estadosbase;
    const int a = k / 9;
    const int resto = k % 9;
    return resto < a ? resto : resto + 1;
}

// The state of index 0..9, as its hash.
int state_hash(int index);

}  // namespace animation_index

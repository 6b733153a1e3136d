/*
 * Fills the two lookup tables that lead from a state hash to its list index and from a pair of
 * state hashes to their transition index.
 */
#include "battle/render/crowd/animation_tables.h"

#include "battle/render/battle_drawing.h"

#include "battle/sim/animation_hash.h"

#include <string>

namespace animation_index {

int state_hash(int index) {
    return sim::hash_estado(sim::nombres_estados[static_cast<std::size_t>(index)]);
}

}  // namespace animation_index

void battle_drawing::build_animation_tables() {
    asociacionlistas.clear();
    estadostransicion.clear();
    for (int i = 0; i < sim::estadosbase; ++i) asociacionlistas[animation_index::state_hash(i)] = i;
    for (int a = 0; a < sim::estadosbase; ++a) {
        for (int b = 0; b < sim::estadosbase; ++b) {
            if (a == b) continue;
            const int indice = animation_index::transition(a, b);
            estadostransicion[{animation_index::state_hash(a), animation_index::state_hash(b)}] =
                indice;
            // A transition's key is its own index: the pair (2, 5) gives 10 + 18 + 4 = 32, listed
            // under 32.
            asociacionlistas[indice] = indice;
        }
    }
}

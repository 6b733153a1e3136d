#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "battle/sim/animation_states.h"
#include "platform/core/math.h"

// The instance lists of one division and the walk's upkeep of them. A list is never
// rebuilt: the walk visits the division's soldiers in the same order every frame, so a
// soldier that was in a list at the previous frame sits at that list's positional counter
// when its turn comes, and its entry is kept by an insert, a remove or an overwrite there.
namespace crowd {

using matrix_list = std::vector<plat::mat4>;

// The division's lists, with the game's names. Middle and far lists are indexed by
// animation state index: 0 to 9 states, 10 to 99 transitions.
struct listas_division {
    std::array<matrix_list, sim::cantestados> transformListCerca;   // middle band
    std::array<matrix_list, sim::cantestados> transformListCerca2;  // far band
    matrix_list transformListMuyLejos;
    matrix_list transformListMuyLejoscombate;
    matrix_list transformList;  // shadows of every visible living soldier, near ones too
    // Dying bodies in three phase groups, and the bodies of each group lying on the ground.
    matrix_list transformListDeath;
    matrix_list transformListDeath2;
    matrix_list transformListDeath3;
    matrix_list transformListDeathSuelo;
    matrix_list transformListDeathSuelo2;
    matrix_list transformListDeathSuelo3;
};

// Positional counters: how many of the division's soldiers the walk has placed in each
// list so far this frame. Reset at the division's first soldier.
struct contadores_listas {
    std::array<int, sim::cantestados> ctransformListCerca{};
    std::array<int, sim::cantestados> ctransformListCerca2{};
    int ctransformList = 0;
    int ctransformListMuyLejos = 0;
    int ctransformListMuyLejoscombate = 0;

    void reset() { *this = contadores_listas{}; }
};

// The band lists a soldier's instance matrix can be in. Near, invisible and dead
// soldiers are in none.
enum class banda : std::uint8_t { ninguna, media, lejana, muy_lejana };

// Where a soldier is listed: its band and, for the middle and far bands, the state index
// of its list; for the very far band, whether it is the fighting list.
struct lugar {
    banda en = banda::ninguna;
    int indice = 0;
    bool combate = false;

    friend bool operator==(const lugar&, const lugar&) = default;
};

// A soldier's turn in the walk: its entry moves from where it was listed at the previous
// frame (`antes`) to where it belongs now (`ahora`). Staying in the same list raises the
// counter and overwrites the entry only when the matrix changed; entering inserts at the
// counter; leaving removes at the counter, which stays; a change of list does both.
void keep_listed(listas_division& listas, contadores_listas& contadores, lugar antes,
                 lugar ahora, bool cambio, const plat::mat4& matriz);

// The same for the shadow list, where every visible living soldier has an entry.
void keep_shadow(listas_division& listas, contadores_listas& contadores, bool antes,
                 bool ahora, bool cambio, const plat::mat4& matriz);

}  // namespace crowd

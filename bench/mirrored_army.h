#pragma once

#include "battle/sim/army_reader.h"
#include "battle/sim/listasoldados.h"

#include <string>
#include <string_view>
#include <vector>

// The benchmarks' opponent for an army: the same divisions in the same places, of the
// faction after the army's king's (8 wraps to 1) wherever that faction has the troop type,
// so the two sides are about the same size from run to run. Records the battle would not
// read are left out; a string without a king gets the default army's opponent.
namespace bench {

inline std::string mirrored_army(std::string_view army, const listasoldados& catalogo) {
    const auto holds = [&catalogo](int tipo, int fraccion) {
        const listasoldados::tiposoldado& row = catalogo.devolver_soldado(tipo, fraccion);
        return row.tipo == tipo && row.fraccion == fraccion;
    };
    const std::vector<sim::army_record> propios = sim::read_army(army, 0, catalogo);
    const int rival = propios.empty() ? 2 : propios.front().fraccion % listasoldados::cantidad_fracciones + 1;
    std::string out;
    for (sim::army_record r : propios) {
        if (holds(r.tipo, rival)) r.fraccion = rival;
        out += sim::record_text(r);
    }
    return out;
}

}  // namespace bench

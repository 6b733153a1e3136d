/*
 * Parses the army string into records, changes the faction of those the catalogue can supply, and
 * writes them all back as text.
 */
#include "battle/control/opponent/opponent_army.h"

#include "battle/sim/army_reader.h"

namespace {

int next_faction(int fraccion) { return fraccion % listasoldados::cantidad_fracciones + 1; }

// The row returned must carry the type and faction asked for; a lookup that answers with some
// other row counts as not held.
bool holds(const listasoldados& catalogo, int tipo, int fraccion) {
    const listasoldados::tiposoldado& row = catalogo.devolver_soldado(tipo, fraccion);
    return row.tipo == tipo && row.fraccion == fraccion;
}

}  // namespace

std::string control::generated_opponent(std::string_view army, const listasoldados& catalogo) {
    const std::vector<sim::army_record> propios = sim::read_army(army, 0, catalogo);
    const int rival = propios.empty() ? 2 : next_faction(propios.front().fraccion);
    std::string out;
    for (sim::army_record r : propios) {
        if (holds(catalogo, r.tipo, rival)) r.fraccion = rival;
        out += sim::record_text(r);
    }
    return out;
}

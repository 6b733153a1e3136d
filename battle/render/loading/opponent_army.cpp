/*
 * Makes an opponent by mirroring the given army: each record moves to the next faction where the
 * catalogue has that type there, and is written back as text. An army with no records gives an
 * empty text.
 */
#include "battle/render/loading/opponent_army.h"

#include "battle/render/loading/army_records.h"

#include <cstdio>

namespace {

// Faction 2, type 3, mode 1 and cells 7 and 45 give "231007045"; the zero padding keeps the fields
// at fixed places.
std::string record_text(const army_records::record& r) {
    char text[army_records::record_length + 1];
    std::snprintf(text, sizeof text, "%d%d%d%03d%03d", r.fraccion, r.tipo, r.modo, r.celda_a, r.celda_b);
    return text;
}

// Factions count from 1, and the last wraps round to 1.
int next_faction(int fraccion) { return fraccion % listasoldados::cantidad_fracciones + 1; }

bool holds(const listasoldados& catalogo, int tipo, int fraccion) {
    const listasoldados::tiposoldado& row = catalogo.devolver_soldado(tipo, fraccion);
    return row.tipo == tipo && row.fraccion == fraccion;
}

}  // namespace

std::string generated_opponent(std::string_view army, const listasoldados& catalogo) {
    const std::vector<army_records::record> propios = army_records::read_army(army, 0, catalogo);
    // The first record's faction decides the rival for the whole army.
    const int rival = propios.empty() ? 2 : next_faction(propios.front().fraccion);
    std::string out;
    for (army_records::record r : propios) {
        if (holds(catalogo, r.tipo, rival)) r.fraccion = rival;
        out += record_text(r);
    }
    return out;
}

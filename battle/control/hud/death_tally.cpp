// What a death changes on the HUD, once, the frame the drawing handed it over: the
// destination indicator it leaves, its player's counts and life bar, and its division's
// marker and selection. The simulation has already decided what the death meant for the
// battle; this only shows it.

#include "battle/control/camera/camara.h"
#include "battle/control/flow/battle_flow.h"
#include "battle/control/hud/hud_colours.h"
#include "battle/control/hud/player_bars.h"
#include "battle/render/loading/hud_pieces.h"
#include "battle/sim/life_ratios.h"
#include "battle/sim/soldados.h"

#include <algorithm>
#include <string>

namespace control {

namespace {

using tipo_division = soldados::tipo_division;
using hud_colours::blanco;
using hud_colours::negro;
using hud_colours::rojo2;

// Says whether the player has this division in the current selection, by a linear search of
// amigosseleccionados; an empty selection gives false.
bool selected(const battle_flow& f, int division) {
    const auto& l = f.amigosseleccionados;
    return std::find(l.begin(), l.end(), division) != l.end();
}

// Finds the named object through hud_pieces, then takes a T from it or from its children. A
// missing object or a missing component both give an empty handle, so callers test get() before
// they use the piece.
template <class T>
plat::handle<T> hud_piece(battle_flow& f, const std::string& nombre) {
    plat::scene_object* o = hud_pieces::find(f.engine(), f.d, nombre);
    T* c = o != nullptr ? o->get_component_in_children<T>(true) : nullptr;
    return c != nullptr ? plat::handle<T>(*c) : plat::handle<T>{};
}

// The pieces are looked up by name once and kept in barras_jugadores, so later deaths cost no
// search. Names count from 1 and the array from 0: index 0 holds "barra1", "vidsold1" and
// "vidsold1a". While dueno is null nothing is searched, the array is returned as it stands, and
// the next call tries again.
const std::array<battle_flow::barra_jugador, 4>& player_bars(battle_flow& f) {
    if (!f.barras_buscadas && f.dueno != nullptr) {
        for (int k = 0; k < std::min(f.b.Playerss, 4); ++k) {
            const std::string n = std::to_string(k + 1);
            battle_flow::barra_jugador& bj = f.barras_jugadores[static_cast<std::size_t>(k)];
            bj.barra = hud_piece<plat::image>(f, "barra" + n);
            bj.porcentaje = hud_piece<plat::text>(f, "vidsold" + n);
            bj.vivos = hud_piece<plat::text>(f, "vidsold" + n + "a");
        }
        f.barras_buscadas = true;
    }
    return f.barras_jugadores;
}

// A text that changes flashes white.
void flash_text(battle_flow& f, const plat::handle<plat::text>& texto, const std::string& valor) {
    plat::text* t = texto.get();
    if (t == nullptr) return;
    t->set_color(blanco);
    f.marcarmuerte2(*t);
    t->set_content(valor);
}

// Acts only for a division that is both selected and the local player's own. The count in puntos
// drops even when there is no camera object to remove the indicator from.
void drop_destination(battle_flow& f, const battle_drawing::muerte_vista& m, const tipo_division& td) {
    if (!selected(f, m.division) || td.player != f.session.playerid) return;
    --f.puntos;
    if (f.playero != nullptr) f.playero->borrar_un_indicador(m.division, m.vivos_vistos);
}

// An index past the end of playersvivos reads as not counted rather than out of range. A negative
// index is not tested, so callers pass zero or more.
bool still_counted(const soldados& b, int p) {
    return p < static_cast<int>(b.playersvivos.size()) && b.playersvivos[static_cast<std::size_t>(p)];
}

// Ratios are worked out for all players together, so one death refreshes up to four bars and not
// only the bar of the player who lost the soldier.
void update_life_bars(battle_flow& f) {
    const soldados& b = f.b;
    const sim::reparto_vida reparto = sim::life_ratios(sim::lives_of(b));
    const auto& barras = player_bars(f);
    for (int jugador = 0; jugador < std::min(b.Playerss, 4); ++jugador) {
        const auto k = static_cast<std::size_t>(jugador);
        const float r = reparto.r[k];
        if (plat::image* barra = barras[k].barra.get()) barra->set_fill_amount(r);
        const std::string valor = std::to_string(shown_percentage(r, still_counted(b, jugador)));
        const plat::text* porcentaje = barras[k].porcentaje.get();
        // Only a number that reads differently is rewritten. A loss too small to change the shown
        // percentage still moves the fill, but does not flash the text.
        if (porcentaje != nullptr && porcentaje->content() != valor) flash_text(f, barras[k].porcentaje, valor);
    }
}

// The marker itself stays visible as a black card: its ground is recoloured, while the pieces on
// top and the division's activar object are switched off. Each child may be absent.
void black_out_marker(division_drawing& dd) {
    plat::scene_object* marcador = dd.marcador.get();
    if (marcador == nullptr) return;
    if (plat::scene_object* fondo = marcador->find_child("fondofondo")) {
        if (auto* imagen = fondo->get_component<plat::image>()) imagen->set_color(negro);
    }
    for (const char* hijo : {"text", "circulo2", "circulo3", "fondo", "captura"}) {
        if (plat::scene_object* o = marcador->find_child(hijo)) o->set_active(false);
    }
    if (plat::scene_object* activar = dd.activar.get()) activar->set_active(false);
}

// There are three outcomes. Another player's division matters only when emptied, and then only if
// anteriordivision names it. An own division with soldiers left gets its new count and a red
// flash. An own division with none left is blacked out and leaves the selection.
void mark_division(battle_flow& f, int division, const tipo_division& td) {
    const bool vacia = td.soldados <= 0;
    if (td.player != f.session.playerid) {
        if (vacia && f.anteriordivision == division) f.anteriordivision = -1;
        return;
    }
    // The caller checked the index against the simulation's list; the drawing keeps its own list,
    // so it needs its own test.
    if (division >= static_cast<int>(f.d.divisiones.size())) return;
    division_drawing& dd = f.d.divisiones[static_cast<std::size_t>(division)];
    if (!vacia) {
        if (plat::text* t = dd.textomarcador.get()) t->set_content(std::to_string(td.soldados));
        if (plat::image* imagen = dd.imagenmarcador.get()) {
            imagen->set_color(rojo2);
            f.marcarmuerte(*imagen);
        }
        return;
    }
    black_out_marker(dd);
    if (selected(f, division)) f.deseleccionar(division);
}

}  // namespace

void battle_flow::tally_death(const battle_drawing::muerte_vista& m) {
    if (m.division < 0 || m.division >= static_cast<int>(b.divisioneslista.size())) return;
    const tipo_division& td = b.divisioneslista[static_cast<std::size_t>(m.division)];
    const int jugador = td.player;
    // This must run before mark_division, which calls deseleccionar on an emptied division, since
    // the indicator is dropped only while the division is still selected.
    drop_destination(*this, m, td);
    // The four in this bound is the size of barras_jugadores. With two entries in soldadosmuertos,
    // players 0 and 1 pass and player 2 is skipped; the bars and the marker below are still
    // updated.
    if (jugador >= 0 && jugador < std::min(static_cast<int>(b.soldadosmuertos.size()), 4)) {
        const auto k = static_cast<std::size_t>(jugador);
        flash_text(*this, player_bars(*this)[k].vivos, std::to_string(b.soldadosmuertos[k]));
    }
    update_life_bars(*this);
    mark_division(*this, m.division, td);
}

}  // namespace control

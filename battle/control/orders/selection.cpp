// The local player's selection of divisions: selecting shows the deselect button, the
// formation panel when a selected division can change formation, the arrangement panel
// from the second division on, and the division's destination indicators.
#include <algorithm>

#include "battle/control/camera/camara.h"
#include "battle/control/hud/hud_touch.h"
#include "battle/control/camera/world_vectors.h"
#include "battle/sim/division_run.h"
#include "battle/sim/game_codes.h"
#include "battle/control/flow/battle_flow.h"

namespace {

using division = soldados::tipo_division;

// An indicator this near its soldier's drawn position on the ground marks an arrival.
constexpr float arrived_squared = 1e-10f;

bool listed(const std::vector<int>& lista, int valor) {
    return std::find(lista.begin(), lista.end(), valor) != lista.end();
}

// The table is indexed by division, and an index outside it gives -1.
int troop_type(const control::battle_flow& f, int indice) {
    return indice >= 0 && indice < static_cast<int>(f.b.fijos.size())
               ? f.b.fijos[static_cast<std::size_t>(indice)].tipo
               : -1;
}

// The formation panel serves divisions other than the king's and the dragons with more
// than one soldier left.
bool can_change_formation(const control::battle_flow& f, int indice) {
    // The index is not checked here: callers pass one that seleccionar has already tested against
    // divisioneslista.
    const division& d = f.b.divisioneslista[static_cast<std::size_t>(indice)];
    return !d.soyrey && troop_type(f, indice) != sim::troop::dragon && d.soldados > 1;
}

bool arrived(const soldados::soldado& s, const soldier_drawing& dibujo) {
    // Height is left out, so only the distance over the ground counts; the squared limit equals
    // 0.00001 units.
    const float dx = dibujo.posicionesimp.x - s.destinos4.x;
    const float dz = dibujo.posicionesimp.z - s.destinos4.z;
    return dx * dx + dz * dz < arrived_squared;
}

// One indicator per live soldier of the division at its destination; one already there
// gets its indicator parked off the field.
void show_destinations(control::battle_flow& f, int indice, int seleccionado) {
    if (f.playero == nullptr || indice >= static_cast<int>(f.b.fijos.size())) return;
    int primero = seleccionado;
    // Any soldier of the division may have been touched, so this walks back to its first one; it
    // relies on a division's soldiers standing next to each other in the list.
    while (primero > 0 && sim::in_division(f.b.soldiers[static_cast<std::size_t>(primero - 1)], indice)) {
        --primero;
    }
    const int total = f.b.fijos[static_cast<std::size_t>(indice)].totaldivision;
    // With the first soldier at 40 and a total of 30, the walk covers 40 to 69, cut short at the
    // end of the list.
    const int fin = std::min(primero + total, static_cast<int>(f.b.soldiers.size()));
    for (int i = primero; i < fin; ++i) {
        const soldados::soldado& s = f.b.soldiers[static_cast<std::size_t>(i)];
        if (!s.variable.vivo || !sim::in_division(s, indice)) continue;
        const bool llegado = arrived(s, f.d.soldiers[static_cast<std::size_t>(i)]);
        // A soldier who has arrived still gets an entry, which keeps the indicators one per live
        // soldier and in soldier order.
        f.playero->crear_indicador(control::to_plat(llegado ? control::battle_flow::ocultar : s.destinos4), indice);
        ++f.puntos;
    }
}

// After an order the next selection starts afresh from this soldier's division.
void start_afresh(control::battle_flow& f, int seleccionado) {
    // The caller has already tested playero.
    camara& c = *f.playero;
    // While this is set, deseleccionar leaves the panels and the deselect button up, as the new
    // selection needs them at once.
    f.noquitarcontroles = true;
    while (!f.amigosseleccionados.empty()) f.deseleccionar(f.amigosseleccionados.front());
    // Cleared only after the loop, because accionhecha also keeps each deseleccionar silent.
    c.accionhecha = false;
    c.tocadoaux = seleccionado;
    f.noquitarcontroles = false;
}

void show_panels_for(control::battle_flow& f, int indice, bool primera) {
    const division& d = f.b.divisioneslista[static_cast<std::size_t>(indice)];
    f.show_formation_highlight(d.tipo);
    f.tipomover = d.tipo;
    if (primera || d.soldados == 0) {
        f.quitar_controldivisiones();
    } else {
        f.mostrar_controldivisiones();
    }
    // A later division that cannot change formation leaves the panel as it is, since an earlier
    // one may still need it; only a first one hides it.
    if (can_change_formation(f, indice)) {
        f.mostrar_controldivision();
    } else if (primera) {
        f.quitar_controldivision();
    }
}

// The formation highlights of the divisions still selected; the panels go when nothing
// selected needs them.
void panels_after_dropping(control::battle_flow& f) {
    // All highlights go out and those still needed are lit again, as two divisions may share one
    // formation.
    f.hide_formation_highlights();
    bool alguna = false;
    for (const int i : f.amigosseleccionados) {
        if (!can_change_formation(f, i)) continue;
        f.show_formation_highlight(f.b.divisioneslista[static_cast<std::size_t>(i)].tipo);
        alguna = true;
    }
    if (f.noquitarcontroles) return;
    if (!alguna) f.quitar_controldivision();
    if (f.amigosseleccionados.size() <= 1) f.quitar_controldivisiones();
}

}  // namespace

int control::battle_flow::quedivision(int soldado) const {
    if (!sim::valid_soldier(b, soldado)) return -1;
    const soldados::soldadofijo* fijo = b.soldiers[static_cast<std::size_t>(soldado)].variable.fijo;
    return fijo != nullptr ? fijo->division : -1;
}

// Works from any soldier of the division. The new division must be in the list before
// marcarenemigos runs, so that the mean point and the targets include it.
void control::battle_flow::seleccionar(int seleccionado) {
    const int indice = quedivision(seleccionado);
    if (indice < 0 || indice >= static_cast<int>(b.divisioneslista.size())) return;
    if (playero != nullptr) {
        playero->vibrarduro();
        playero->mostrarbanderas = false;
    }
    sonidoseleccion();
    // This comes before the listed test, so a division still selected from the last order is
    // dropped and selected anew instead of being ignored.
    if (playero != nullptr && playero->accionhecha) start_afresh(*this, seleccionado);
    if (listed(amigosseleccionados, indice)) return;
    mostrar_botondesel();
    hide_arrangement_highlights();
    const division& d = b.divisioneslista[static_cast<std::size_t>(indice)];
    puntos = 0;
    // False when the division picked last is picked again: select 2 and 5, drop 5, pick 5, and
    // anteriordivision is still 5. recolocar passes this on as the order's division flag.
    if (playero != nullptr) playero->esdivisionaux = indice != anteriordivision;
    // Tested against the targets of the earlier selection; after marcarenemigos the target would
    // already be listed and marcard would be skipped.
    if (d.divisionefutura != -1 && !listed(enemigosseleccionados, d.divisionefutura)) {
        marcard(d.divisionefutura);
    }
    // Must run before the push_back, as an empty list is what tells the first division.
    show_panels_for(*this, indice, amigosseleccionados.empty());
    anteriordivision = indice;
    amigosseleccionados.push_back(indice);
    marcarenemigos();
    show_destinations(*this, indice, seleccionado);
}

// An index that is -1 or not selected removes nothing, yet tipomover is still reset and the
// clean-up for an empty selection still runs.
void control::battle_flow::deseleccionar(int divdeselec) {
    tipomover = -1;
    const auto en_lista = std::find(amigosseleccionados.begin(), amigosseleccionados.end(), divdeselec);
    if (divdeselec != -1 && en_lista != amigosseleccionados.end()) {
        amigosseleccionados.erase(en_lista);
        if (playero != nullptr) playero->borrar_indicador(divdeselec);
        marcarenemigos();
        panels_after_dropping(*this);
        if (playero == nullptr || !playero->accionhecha) sonidoseleccion();
        const division& d = b.divisioneslista[static_cast<std::size_t>(divdeselec)];
        // The list now holds only the remaining divisions' targets. If 2 and 5 both aim at 9,
        // dropping 2 keeps the mark on 9, and dropping 5 then removes it.
        if (d.divisionefutura != -1 && !listed(enemigosseleccionados, d.divisionefutura)) {
            quitarmarcadod(d.divisionefutura);
        }
    }
    if (!amigosseleccionados.empty()) return;
    anteriordivision = -1;
    if (playero != nullptr) {
        playero->tocadoaux = -1;
    }
    if (!noquitarcontroles) quitar_botondesel();
}

void control::battle_flow::deseleccionartodos() {
    // With more than one finger down the selection stays as it is.
    if (control::touches_down(*this) > 1) return;
    control::take_touch_for_control(*this);
    while (!amigosseleccionados.empty()) deseleccionar(amigosseleccionados.front());
    if (playero != nullptr) playero->accionhecha = false;
}

void control::battle_flow::acciondeseleccionar() {
    control::take_touch_for_control(*this);
    if (playero == nullptr) return;
    playero->tocadoaux = -1;
}

// Rebuilds the target list, each target once, and the mean point; call it after every change to
// amigosseleccionados.
void control::battle_flow::marcarenemigos() {
    enemigosseleccionados.clear();
    sim::vec3 suma;
    int contadas = 0;
    for (const int indice : amigosseleccionados) {
        if (indice < 0 || indice >= static_cast<int>(b.divisioneslista.size())) continue;
        const division& d = b.divisioneslista[static_cast<std::size_t>(indice)];
        suma += d.punto;
        ++contadas;
        const int objetivo = d.divisionefutura;
        if (objetivo != -1 && !listed(enemigosseleccionados, objetivo)) enemigosseleccionados.push_back(objetivo);
    }
    // Each division weighs the same whatever its number of soldiers: points (0, 0, 0) and (10, 0,
    // 4) give (5, 0, 2). With none counted the last mean stays, which also avoids dividing by
    // zero.
    if (contadas > 0) amigospuntomedio = suma / static_cast<float>(contadas);
}

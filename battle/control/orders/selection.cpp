// The local player's selection of divisions: selecting shows the deselect button, the
// formation panel when a selected division can change formation, the arrangement panel
// from the second division on, and the division's destination indicators.
#include <algorithm>

#include "battle/control/camera/camara.h"
#include "battle/control/hud/hud_touch.h"
#include "battle/control/camera/world_vectors.h"
#include "battle/sim/division_run.h"
#include "battle/sim/game_codes.h"
#include "battle/sim/soldados.h"

namespace {

using division = soldados::tipo_division;

// An indicator this near its soldier's drawn position on the ground marks an arrival.
constexpr float arrived_squared = 1e-10f;

bool listed(const std::vector<int>& lista, int valor) {
    return std::find(lista.begin(), lista.end(), valor) != lista.end();
}

int troop_type(const soldados& b, int indice) {
    return indice >= 0 && indice < static_cast<int>(b.fijos.size())
               ? b.fijos[static_cast<std::size_t>(indice)].tipo
               : -1;
}

// The formation panel serves divisions other than the king's and the dragons with more
// than one soldier left.
bool can_change_formation(const soldados& b, int indice) {
    const division& d = b.divisioneslista[static_cast<std::size_t>(indice)];
    return !d.soyrey && troop_type(b, indice) != sim::troop::dragon && d.soldados > 1;
}

bool arrived(const soldados::soldado& s) {
    const float dx = s.posicionesimp.x - s.destinos4.x;
    const float dz = s.posicionesimp.z - s.destinos4.z;
    return dx * dx + dz * dz < arrived_squared;
}

// One indicator per live soldier of the division at its destination; one already there
// gets its indicator parked off the field.
void show_destinations(soldados& b, int indice, int seleccionado) {
    if (b.playero == nullptr || indice >= static_cast<int>(b.fijos.size())) return;
    int primero = seleccionado;
    while (primero > 0 && sim::in_division(b.soldiers[static_cast<std::size_t>(primero - 1)], indice)) {
        --primero;
    }
    const int total = b.fijos[static_cast<std::size_t>(indice)].totaldivision;
    const int fin = std::min(primero + total, static_cast<int>(b.soldiers.size()));
    for (int i = primero; i < fin; ++i) {
        const soldados::soldado& s = b.soldiers[static_cast<std::size_t>(i)];
        if (!s.variable.vivo || !sim::in_division(s, indice)) continue;
        b.playero->crear_indicador(control::to_plat(arrived(s) ? soldados::ocultar : s.destinos4),
                                   indice);
        ++b.puntos;
    }
}

// After an order the next selection starts afresh from this soldier's division.
void start_afresh(soldados& b, int seleccionado) {
    camara& c = *b.playero;
    b.noquitarcontroles = true;
    while (!b.amigosseleccionados.empty()) b.deseleccionar(b.amigosseleccionados.front());
    c.accionhecha = false;
    c.tocadoaux = seleccionado;
    b.noquitarcontroles = false;
}

void show_panels_for(soldados& b, int indice, bool primera) {
    const division& d = b.divisioneslista[static_cast<std::size_t>(indice)];
    b.show_formation_highlight(d.tipo);
    b.tipomover = d.tipo;
    if (primera || d.soldados == 0) {
        b.quitar_controldivisiones();
    } else {
        b.mostrar_controldivisiones();
    }
    if (can_change_formation(b, indice)) {
        b.mostrar_controldivision();
    } else if (primera) {
        b.quitar_controldivision();
    }
}

// The formation highlights of the divisions still selected; the panels go when nothing
// selected needs them.
void panels_after_dropping(soldados& b) {
    b.hide_formation_highlights();
    bool alguna = false;
    for (const int i : b.amigosseleccionados) {
        if (!can_change_formation(b, i)) continue;
        b.show_formation_highlight(b.divisioneslista[static_cast<std::size_t>(i)].tipo);
        alguna = true;
    }
    if (b.noquitarcontroles) return;
    if (!alguna) b.quitar_controldivision();
    if (b.amigosseleccionados.size() <= 1) b.quitar_controldivisiones();
}

}  // namespace

int soldados::quedivision(int soldado) const {
    if (!sim::valid_soldier(*this, soldado)) return -1;
    const soldadofijo* fijo = soldiers[static_cast<std::size_t>(soldado)].variable.fijo;
    return fijo != nullptr ? fijo->division : -1;
}

void soldados::seleccionar(int seleccionado) {
    const int indice = quedivision(seleccionado);
    if (indice < 0 || indice >= static_cast<int>(divisioneslista.size())) return;
    if (playero != nullptr) {
        playero->vibrarduro();
        playero->mostrarbanderas = false;
    }
    sonidoseleccion();
    if (playero != nullptr && playero->accionhecha) start_afresh(*this, seleccionado);
    if (listed(amigosseleccionados, indice)) return;
    mostrar_botondesel();
    hide_arrangement_highlights();
    const division& d = divisioneslista[static_cast<std::size_t>(indice)];
    puntos = 0;
    if (playero != nullptr) playero->esdivisionaux = indice != anteriordivision;
    if (d.divisionefutura != -1 && !listed(enemigosseleccionados, d.divisionefutura)) {
        marcard(d.divisionefutura);
    }
    show_panels_for(*this, indice, amigosseleccionados.empty());
    show_selection_highlight(indice);
    anteriordivision = indice;
    amigosseleccionados.push_back(indice);
    marcarenemigos();
    show_destinations(*this, indice, seleccionado);
}

void soldados::deseleccionar(int divdeselec) {
    tipomover = -1;
    const auto en_lista = std::find(amigosseleccionados.begin(), amigosseleccionados.end(), divdeselec);
    if (divdeselec != -1 && en_lista != amigosseleccionados.end()) {
        amigosseleccionados.erase(en_lista);
        if (playero != nullptr) playero->borrar_indicador(divdeselec);
        marcarenemigos();
        panels_after_dropping(*this);
        if (playero == nullptr || !playero->accionhecha) sonidoseleccion();
        const division& d = divisioneslista[static_cast<std::size_t>(divdeselec)];
        if (d.soldados > 0) {
            hide_selection_highlight(divdeselec);
            if (d.divisione != -1) hide_selection_highlight(d.divisione);
        }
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

void soldados::deseleccionartodos() {
    if (control::touches_down(*this) > 1) return;
    control::take_touch_for_control(*this);
    while (!amigosseleccionados.empty()) deseleccionar(amigosseleccionados.front());
    if (playero != nullptr) playero->accionhecha = false;
}

void soldados::acciondeseleccionar() {
    control::take_touch_for_control(*this);
    if (playero == nullptr) return;
    playero->tocadoaux = -1;
}

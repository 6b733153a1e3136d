// The marker bar's buttons and the half-second flashes that mark losses.

#include <algorithm>
#include <charconv>
#include <string_view>

#include "battle/control/hud/battle_hud.h"
#include "battle/control/camera/camara.h"
#include "battle/control/hud/hud_colours.h"
#include "battle/control/hud/hud_touch.h"
#include "battle/render/battle_drawing.h"
#include "battle/control/flow/battle_flow.h"
#include "battle/sim/soldados.h"
#include "platform/core/waits.h"
#include "platform/ui/rect_transform.h"

namespace {

using control::hud_colours::negro2;
using control::hud_colours::texto1;
// How far below the bar's height cambiarmarcador puts a marker, in reference pixels: a marker at
// 66 goes down to 66 - 120 = -54.
constexpr float marker_row_drop = 120.0f;
// The height division creation gives the marker bar, reference pixels.
constexpr float marker_bar_height = 66.0f;
// Seconds between one marker's appearance and the next when mostrarbarras brings the bar back.
constexpr float marker_stagger = 0.02f;

// The handle is held by value through the wait and resolved only afterwards, because the image may
// be gone by the time the colour is due.
plat::routine recolour_image(plat::handle<plat::image> imagen, float espera) {
    co_await plat::wait_seconds(espera);
    if (plat::image* i = imagen.get()) i->set_color(negro2);
}

plat::routine recolour_text(plat::handle<plat::text> texto, float espera) {
    co_await plat::wait_seconds(espera);
    if (plat::text* t = texto.get()) t->set_color(texto1);
}

// A wait of 0 is allowed: mostrarbarras gives it to the first marker. The object is looked up
// again after the wait, as in the recolouring routines.
plat::routine show_after(plat::handle<plat::scene_object> objeto, float espera) {
    co_await plat::wait_seconds(espera);
    if (plat::scene_object* o = objeto.get()) o->set_active(true);
}

// The division a marker stands for, from its name "marcador" + index; -1 for another name.
int division_of_marker(std::string_view nombre) {
    constexpr std::string_view prefijo = "marcador";
    if (!nombre.starts_with(prefijo)) return -1;
    nombre.remove_prefix(prefijo.size());
    int division = -1;
    const auto [fin, error] = std::from_chars(nombre.data(), nombre.data() + nombre.size(), division);
    // The digits must reach the end of the name: "marcador12" gives 12, while "marcador" alone and
    // "marcador3x" give -1. A minus sign is accepted by from_chars, so callers still have to check
    // the range.
    if (error != std::errc() || fin != nombre.data() + nombre.size()) return -1;
    return division;
}

bool is_selected(const control::battle_flow& f, int division) {
    return std::find(f.amigosseleccionados.begin(), f.amigosseleccionados.end(), division) != f.amigosseleccionados.end();
}

// The local player's markers, in division order.
template <class F>
void for_own_markers(control::battle_flow& f, F&& hacer) {
    battle_drawing& d = f.d;
    // The simulation's list and the drawings are walked by one index, so the shorter of the two
    // sets the limit.
    const int n = std::min(static_cast<int>(f.b.divisioneslista.size()), static_cast<int>(d.divisiones.size()));
    for (int i = 0; i < n; ++i) {
        if (f.b.divisioneslista[i].player != f.session.playerid) continue;
        if (plat::scene_object* m = d.divisiones[i].marcador.get()) hacer(*m);
    }
}

// The button that hides the bar shows together with it, and the button that brings it back shows
// only while it is hidden, so the two are never switched on together here.
void show_bar(control::battle_flow& f, bool mostrar) {
    control::battle_hud* h = f.hud.get();
    if (h == nullptr) return;
    control::set_shown(h->barras, mostrar);
    control::set_shown(h->bocultarbarra, mostrar);
    control::set_shown(h->mostrarbarra, !mostrar);
}

}  // namespace

void control::battle_flow::marcarmuerte(plat::image& image) {
    // The routine runs on the HUD, so without one the image keeps its colour.
    if (control::battle_hud* h = hud.get()) h->start_routine(recolour_image(image, mediosegundo));
}

void control::battle_flow::marcarmuerte2(plat::text& text) {
    if (control::battle_hud* h = hud.get()) h->start_routine(recolour_text(text, mediosegundo));
}

// A tap on a marker toggles its division in the selection. Only a living division of the local
// player changes it; another player's living division gives the vibration and nothing more.
void control::battle_flow::movermarcador(plat::scene_object& object) {
    if (control::touches_down(*this) > 1) return;
    const int division = division_of_marker(object.name());
    // The touch is claimed before the division is checked, so a tap on the marker of a dead
    // division counts as the HUD's too.
    control::take_touch_for_control(*this);
    if (division < 0 || division >= static_cast<int>(b.divisioneslista.size())) return;
    const soldados::tipo_division& d = b.divisioneslista[division];
    if (d.soldados <= 0) return;
    if (playero != nullptr) playero->vibrarduro();
    const bool propia = d.player == session.playerid;
    const bool elegida = is_selected(*this, division);
    // After an order with several divisions selected, a tap on one of them selects it anew instead
    // of dropping it. With 2 and 5 selected and accionhecha set, tapping 2 calls seleccionar; with
    // 2 alone selected it calls deseleccionar.
    const bool tras_orden = playero != nullptr && playero->accionhecha && amigosseleccionados.size() > 1;
    if (propia && (!elegida || tras_orden)) {
        if (playero != nullptr) playero->tocadoaux = d.soldado;
        seleccionar(d.soldado);
    } else if (propia && elegida) {
        deseleccionar(division);
    }
}

void control::battle_flow::cambiarmarcador() {
    accionando = true;
    playeractual = -playeractual;
    const float posydiv = marker_bar_height * d.auxpm;
    for_own_markers(*this, [&](plat::scene_object& m) {
        auto* r = m.get_component<plat::rect_transform>();
        if (r == nullptr) return;
        const plat::vec2 en = r->anchored_position();
        // Each marker is switched by its own height: with auxpm at 1, one at 66 goes to -54 and
        // one at any other height comes to 66. The comparison is exact, so posydiv has to be the
        // very value the marker was placed with.
        r->set_anchored_position({en.x, en.y == posydiv ? posydiv - marker_row_drop * d.auxpm : posydiv});
    });
}

void control::battle_flow::evitarmarcado() {
    if (control::touches_down(*this) <= 1) control::take_touch_for_control(*this);
}

void control::battle_flow::ocultarbarra() {
    control::take_touch_for_control(*this);
    // With two touches down the bar stays as it is, although the touch has already been claimed.
    if (control::touches_down(*this) == 2) return;
    show_bar(*this, false);
    for_own_markers(*this, [](plat::scene_object& m) { m.set_active(false); });
}

void control::battle_flow::mostrarbarras() {
    control::take_touch_for_control(*this);
    if (control::touches_down(*this) == 2) return;
    show_bar(*this, true);
    control::battle_hud* h = hud.get();
    if (h == nullptr) return;
    int k = 0;
    for_own_markers(*this, [&](plat::scene_object& m) {
        // k counts the markers handed over, not the division indices, so other players' divisions
        // leave no gaps in the rhythm: the third own marker appears after 0.04 seconds.
        h->start_routine(show_after(m, marker_stagger * static_cast<float>(k++)));
    });
}

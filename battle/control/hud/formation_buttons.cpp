/*
 * Carries out presses on the formation and arrangement buttons and shows or hides their
 * highlights. A press is ignored while more than one finger is down; otherwise it claims the
 * touch, stores the chosen code in tipomover and asks the camera object to lay things out again.
 * The HUD record and the camera object may each be absent, and the rest of the press still goes
 * through.
 */
#include "battle/control/orders/battle_controls.h"
#include "battle/control/hud/battle_hud.h"
#include "battle/control/camera/camara.h"
#include "battle/control/hud/hud_touch.h"
#include "battle/sim/game_codes.h"
#include "battle/control/flow/battle_flow.h"

namespace {

// Volume of the formation button's click.
constexpr float click_volume = 0.2f;

// An elegido that matches no index, such as a negative one, turns all the highlights off.
void highlight_only(std::span<control::object_ref> resaltes, int elegido) {
    for (int i = 0; i < static_cast<int>(resaltes.size()); ++i) {
        control::set_shown(resaltes[i], i == elegido);
    }
}

bool two_fingers_or_more(const control::battle_flow& f) { return control::touches_down(f) > 1; }

}  // namespace

void control::battle_flow::cambiartipomover(int tipmov) {
    if (two_fingers_or_more(*this)) return;
    control::take_touch_for_control(*this);
    if (control::battle_hud* h = hud.get()) {
        const plat::handle<plat::audio_source>& fuente = d.source;
        if (d.sonidos && fuente && h->stepSound3) fuente->play_one_shot(h->stepSound3, click_volume);
        highlight_only(h->controldivisionbanselec, tipmov - sim::first_formation_code);
    }
    // Stored before recolocar is called, because that call takes no argument to carry the new
    // code.
    tipomover = tipmov;
    if (playero != nullptr) playero->recolocar();
}

void control::battle_flow::cambiartiposmover(int tipmov) {
    if (two_fingers_or_more(*this)) return;
    control::take_touch_for_control(*this);
    control::battle_hud* h = hud.get();
    tipomover = tipmov;
    // Code 2 lights highlight 0 and code 3 lights highlight 1.
    if (h != nullptr) highlight_only(h->controldivisionesbanselec, tipmov - 2);
    if (playero == nullptr || (tipmov != 2 && tipmov != 3)) return;
    // Slots 2 and 3 face each other along the other axis, so their rows turn with them.
    const bool lados_x = session.local_slot(battle_session::slot_field::playerid) <= 1;
    // Comparing the two flags swaps the calls for slots 2 and 3. Slot 0 with code 2 gives true ==
    // true, so recolocardivisiones; slot 2 with code 2 gives true == false, so
    // recolocardivisiones3; slot 2 with code 3 gives false == false, so recolocardivisiones again.
    if ((tipmov == 2) == lados_x) {
        playero->recolocardivisiones();
    } else {
        playero->recolocardivisiones3();
    }
}

// Only adds a highlight: those already shown stay on, so hide them first if a single one is
// wanted. A code outside the row is ignored.
void control::battle_flow::show_formation_highlight(int codigo) {
    control::battle_hud* h = hud.get();
    const int i = codigo - sim::first_formation_code;
    if (h != nullptr && i >= 0 && i < static_cast<int>(h->controldivisionbanselec.size())) {
        control::set_shown(h->controldivisionbanselec[i], true);
    }
}

void control::battle_flow::hide_formation_highlights() {
    control::battle_hud* h = hud.get();
    if (h == nullptr) return;
    for (const auto* grupo : {&h->controldivisionbanselec, &h->controldivisionbanimg}) {
        for (const control::object_ref& o : *grupo) control::set_shown(o, false);
    }
}

void control::battle_flow::hide_arrangement_highlights() {
    control::battle_hud* h = hud.get();
    if (h == nullptr) return;
    for (const auto* grupo : {&h->controldivisionesbanselec, &h->controldivisionesbanimg}) {
        for (const control::object_ref& o : *grupo) control::set_shown(o, false);
    }
}

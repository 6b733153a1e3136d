// The banner shown when a king falls without ending the battle.

#include "battle/control/hud/battle_hud.h"
#include "battle/control/hud/hud_lookup.h"
#include "battle/control/flow/battle_flow.h"
#include "platform/core/waits.h"

#include <string>

namespace {

// The kind picks the second text; `hide` skips it and closes the banner after the first wait.
enum class banner_kind { hide = 0, rival_king = 1, own_king = 2 };

constexpr double banner_seconds = 4.0;

void set_banner_text(control::battle_hud& h, const std::string& texto) {
    if (plat::text* t = h.infovs.get()) t->set_content(texto);
}

// cerrarinfointro: after 4 seconds the loss of attack strength, 4 seconds later hidden.
plat::routine cerrarinfointro(plat::handle<control::battle_hud> hud, banner_kind tipomei) {
    co_await plat::wait_seconds(banner_seconds);
    // The HUD can go away during a wait, so the handle is resolved again after each one and no raw
    // pointer is kept across it.
    control::battle_hud* h = hud.get();
    if (h == nullptr) co_return;
    if (tipomei == banner_kind::hide) {
        control::set_shown(h->infointro, false);
        co_return;
    }
    set_banner_text(*h, tipomei == banner_kind::rival_king ? "Rival loses attack strength" : "You lose attack strength");
    co_await plat::wait_seconds(banner_seconds);
    if (control::battle_hud* luego = hud.get()) control::set_shown(luego->infointro, false);
}

}  // namespace

// Shows the death notice at once and leaves the later steps to the routine, so the banner stays up
// for 8 seconds in all unless another king falls meanwhile.
void control::battle_flow::show_king_banner(int player) {
    control::battle_hud* h = hud.get();
    if (h == nullptr) return;
    const bool propio = player == session.playerid;
    set_banner_text(*h, propio ? std::string("Your King is dead") : control::slot_name(*this, player) + " King is dead");
    control::set_shown(h->infointro, true);
    // An earlier banner's routine must stop first, or its pending hide would cut this one short.
    cerrarinfointro_cor.stop();
    cerrarinfointro_cor = h->start_routine(cerrarinfointro(hud, propio ? banner_kind::own_king : banner_kind::rival_king));
}

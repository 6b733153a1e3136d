// The end of a battle: by elimination (the frame step's deaths), by the time limit or by a
// lost online link, all through `salirtiempo`.

#include "battle/control/orders/battle_controls.h"
#include "battle/control/hud/battle_hud.h"
#include "battle/control/flow/battle_rewards.h"
#include "battle/control/camera/camara.h"
#include "battle/sim/soldados.h"
#include "content/content_keys.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace {

constexpr float jingle_volume = 0.3f;

// The camera's start flag is the once-guard: whichever end runs first clears it.
bool battle_live(const soldados& b) { return b.playero != nullptr ? b.playero->start : b.playero_start; }

void stop_input(soldados& b) {
    b.playero_start = false;
    if (b.playero != nullptr) b.playero->start = false;
}

control::battle_outcome outcome_of(const soldados& b, bool gana) {
    return {gana, b.darpremio, b.anadirorowin, b.anadirorolost, b.modooffline, b.modocustom,
            b.loaded_against_machine};
}

void play_jingle(soldados& b, const char* nombre) {
    control::battle_hud* h = b.hud.get();
    if (!b.sonidos || h == nullptr) return;
    const auto clip = h->engine().content().builtin<plat::audio_clip>(content::sound_name(nombre));
    const plat::handle<plat::audio_source>& fuente = b.controls().source;
    if (clip && fuente) fuente->play_one_shot(clip, jingle_volume);
}

// The banner keeps the result: the king banner's routine no longer changes or hides it.
void show_result(soldados& b, const char* texto) {
    b.cerrarinfointro_cor.stop();
    control::battle_hud* h = b.hud.get();
    if (h == nullptr) return;
    if (plat::text* t = h->infovs.get()) t->set_content(texto);
}

}  // namespace

void soldados::end_battle() {
    if (!battle_live(*this)) return;
    stop_input(*this);
    const bool gana = playerganador == playerid;
    if (gana) {
        show_result(*this, "YOU WIN");
        play_jingle(*this, "music1");
        ganador = playerid;
    } else {
        show_result(*this, "YOU LOST");
        play_jingle(*this, "music3");
    }
    if (prefs != nullptr) {
        control::store_rewards(*prefs, outcome_of(*this, gana));
    } else {
        plat::log_warning("end of battle: no stored preferences, so no rewards are kept");
    }
    salirescribir();
}

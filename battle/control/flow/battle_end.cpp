// The end of a battle: decided by the simulation (one side left, or the time limit), the
// local player out of a battle that goes on, or a lost online link, all through
// `salirtiempo`. The end steps run once the battle is live, with the winner the end was
// decided with.

#include "battle/control/hud/battle_hud.h"
#include "battle/control/flow/battle_rewards.h"
#include "battle/control/camera/camara.h"
#include "battle/control/flow/battle_flow.h"
#include "battle/sim/soldados.h"
#include "content/content_keys.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace {

constexpr float jingle_volume = 0.3f;

// The camera's start flag is the once-guard: whichever end runs first clears it.
bool battle_live(const control::battle_flow& f) { return f.playero != nullptr && f.playero->start; }

void stop_input(control::battle_flow& f) {
    if (f.playero != nullptr) f.playero->start = false;
}

control::battle_outcome outcome_of(const control::battle_flow& f, bool gana) {
    return {gana, f.darpremio, f.anadirorowin, f.anadirorolost, f.session.modooffline, f.session.modocustom,
            f.loaded_against_machine};
}

void play_jingle(control::battle_flow& f, const char* nombre) {
    control::battle_hud* h = f.hud.get();
    if (!f.d.sonidos || h == nullptr) return;
    const auto clip = h->engine().content().builtin<plat::audio_clip>(content::sound_name(nombre));
    if (plat::audio_source* fuente = f.d.source.get(); clip && fuente) fuente->play_one_shot(clip, jingle_volume);
}

// The banner keeps the result: the king banner's routine no longer changes or hides it.
void show_result(control::battle_flow& f, const char* texto) {
    f.cerrarinfointro_cor.stop();
    control::battle_hud* h = f.hud.get();
    if (h == nullptr) return;
    if (plat::text* t = h->infovs.get()) t->set_content(texto);
}

}  // namespace

int control::battle_flow::decided_winner() const { return finpendiente ? ganadorpendiente : b.playerganador; }

void control::battle_flow::salirtiempo(int ganadorbatalla) {
    if (finpendiente) return;
    finpendiente = true;
    ganadorpendiente = ganadorbatalla;
    cifras_fin = control::figures_of(b);
    end_battle();
}

void control::battle_flow::end_battle() {
    if (!battle_live(*this)) return;
    stop_input(*this);
    const bool gana = decided_winner() == session.playerid;
    if (gana) {
        show_result(*this, "YOU WIN");
        play_jingle(*this, "music1");
        ganador = session.playerid;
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

// Once the drawing has loaded the battle: the win streak set aside, the battle counted,
// the records the flow keeps of each division made, the camera given the field, and
// offline the intro begun.

#include "battle/control/camera/camara.h"
#include "battle/control/flow/battle_flow.h"
#include "battle/control/orders/battle_controls.h"
#include "battle/sim/soldados.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/line_strip.h"
#include "profile/preference_keys.h"

namespace control {

namespace {

constexpr int four_army_field = 1200;

// A battle starts with the win streak set aside; the end of the battle restores or raises it.
void set_streaks_aside(battle_flow& f) {
    f.loaded_against_machine = f.session.against_machine();
    if (!f.loaded_against_machine) f.session.partidaonline = true;
    if (f.prefs == nullptr) return;
    plat::prefs_store& p = *f.prefs;
    if (!f.session.modocustom) {
        pref::write(p, pref::vicaux, pref::read(p, pref::vic));
        pref::write(p, pref::vic, 0);
    }
    if (f.loaded_against_machine) {
        f.vic1 = pref::read(p, pref::vicaux);
        f.vic2 = pref::read(p, pref::vicm);
        if (!f.session.modocustom) {
            pref::write(p, pref::vicauxm, pref::read(p, pref::vicm));
            pref::write(p, pref::vicm, 0);
        }
    }
    pref::write(p, pref::veces, pref::read(p, pref::veces) + 1);
    p.save();
}

// The markers follow each division's leader, and its standard-bearer from its first soldier.
void make_division_records(battle_flow& f) {
    const auto n = f.b.divisioneslista.size();
    f.marcadores.assign(n, {});
    for (std::size_t i = 0; i < n; ++i) f.marcadores[i].soldadobandera2 = f.b.divisioneslista[i].primero;
    f.ordenes.assign(n, 0);
}

void ready_the_camera(battle_flow& f) {
    if (f.playero != nullptr && f.session.modocuatro) f.playero->tamanomapa = four_army_field;
    if (plat::line_strip* circulo = f.controls().circleRenderer.get(); circulo != nullptr && f.d.circulo3) {
        circulo->set_shared_material(f.d.circulo3, 0);
    }
}

}  // namespace

void battle_flow::battle_loaded() {
    cargada = true;
    set_streaks_aside(*this);
    make_division_records(*this);
    ready_the_camera(*this);
    if (!session.partidaonline) finrungamef();
}

}  // namespace control

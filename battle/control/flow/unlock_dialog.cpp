// The post-battle dialog that shows one troop type the player can unlock with gold,
// turning its model; paging goes round the candidates.

#include "battle/control/flow/unlock_dialog.h"

#include <cstdint>
#include <numbers>

#include "battle/control/hud/battle_hud.h"
#include "battle/control/flow/dialog_view.h"
#include "platform/ui/model_view.h"
#include "battle/control/flow/unlock_offers.h"
#include "battle/control/hud/hud_lookup.h"
#include "battle/render/loading/battle_loads.h"
#include "battle/render/loading/team_material.h"
#include "battle/control/flow/battle_flow.h"
#include "content/content_keys.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/object_template.h"
#include "platform/core/waits.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/renderer.h"
#include "profile/preference_keys.h"

namespace {

using control::battle_hud;

constexpr float spin_degrees_a_second = 40.0f;
constexpr double spin_seconds = 30.0;
constexpr float model_scale = 130.0f;

plat::scene_object* dialog_object(battle_hud& h) {
    plat::rect_transform* r = h.dialogo.get();
    return r != nullptr ? &r->object() : nullptr;
}

plat::scene_object* part(battle_hud& h, std::string_view nombre) {
    return control::find_in_tree(dialog_object(h), nombre);
}

void set_text(plat::scene_object* o, const std::string& texto) { control::set_text_in_tree(o, texto); }

void fill_candidates(control::battle_flow& f) {
    // The list is filled once and then kept, so soldcons keeps pointing at the same candidates
    // while paging. Unlocked types are used only when there are no locked ones.
    if (!f.devolvergratis.empty() || f.catalogo_dialogo == nullptr) return;
    f.devolvergratis = f.catalogo_dialogo->devolver_gratis();
    if (f.devolvergratis.empty()) f.devolvergratis = f.catalogo_dialogo->devolver_gratis_desbloqueados();
    // -1 means that no model has been shown yet; verdialogo still needs to see it, so it is left
    // alone.
    if (!f.devolvergratis.empty() && f.soldcons != -1) f.soldcons = 0;
}

// The models shown before go, and their spinning with them: one model at a time.
void remove_models(battle_hud& h) {
    plat::scene_object* holder = part(h, "dialogomodelo");
    if (holder == nullptr) return;
    for (std::size_t i = 0; i < holder->child_count(); ++i) {
        plat::scene_object& modelo = holder->child(i);
        // Hides the model without relying on when destroy takes effect. Counting upward needs
        // destroy to leave the child list as it is until the loop ends.
        modelo.set_active(false);
        h.engine().destroy(modelo);
    }
}

// SpinObject: a quarter of a turn every 2.25 seconds, for as long as the model exists.
plat::routine SpinObject(plat::handle<plat::scene_object> go) {
    // The inner loop ends after 30 seconds and starts over; the turn is added to the current
    // rotation, so the restart causes no jump.
    while (true) {
        double girado = 0.0;
        while (girado < spin_seconds) {
            co_await plat::end_of_frame{};
            plat::scene_object* o = go.get();
            // Destroying the model is what ends this routine, so the handle must be resolved each
            // frame.
            if (o == nullptr) co_return;
            const float dt = o->engine()->time().delta_time();
            // Scaled by the frame time, so the speed does not depend on the frame rate: 0.05
            // seconds turn it 2 degrees.
            const plat::quat paso = plat::euler_degrees({0.0f, spin_degrees_a_second * dt, 0.0f});
            o->transform().set_local_rotation(o->transform().local_rotation() * paso);
            girado += dt;
        }
    }
}

// The model of candidate `fila` under the dialog's holder; an empty object when it does not load.
plat::task<> show_model(control::battle_flow& f, plat::handle<battle_hud> hud, const listasoldados::tiposoldado* fila) {
    plat::engine& e = hud->engine();
    auto load = load_for_battle<plat::object_template>(e, f.d, content::model_key(fila->modelo));
    const loaded<plat::object_template> plantilla = co_await load;
    battle_hud* h = hud.get();
    // The HUD or the dialog may have gone while the model loaded, so the holder is looked up only
    // now.
    plat::scene_object* holder = h != nullptr ? part(*h, "dialogomodelo") : nullptr;
    if (holder == nullptr) co_return;
    plat::scene_object& modelo = plantilla.asset ? e.instantiate(plantilla.asset->root(), holder)
                                                 : holder->create_child("modelo");
    modelo.set_active(true);
    // An escala3d of 1.5 gives a scale of 195.
    const float escala = model_scale * fila->escala3d;
    modelo.transform().set_local_scale(plat::vec3(escala));
    modelo.transform().set_local_position({0.0f, 0.0f, -100.0f});
    // The angle 45 taken as radians, as the dialog always showed its models.
    modelo.transform().set_local_rotation(plat::quat(std::cos(45.0f), 0.0f, std::sin(45.0f), 0.0f));
    plat::set_layer(modelo, control::dialog_model_layer);
    plat::frame_model_view(*dialog_object(*h), modelo);
    // Started before the texture is awaited, so the model already turns while that loads. It runs
    // as a routine of its own: stopping dialogo_cor does not stop it.
    h->start_routine(SpinObject(modelo));
    if (plantilla.asset) {
        auto color = metertextura(*fila, modelo);
        co_await color;
    }
}

}  // namespace

namespace control {

std::string unlock_line(const listasoldados::tiposoldado& c, const plat::prefs_store* prefs) {
    if (c.desbloqueado) return "Select this soldier in ARMY";
    // Added in 64 bits so that two large int amounts can't overflow. With 300 stored and 150
    // pending, a price of 500 shows "Unlock 500 Gold"; 200 pending meets it exactly and is enough.
    const std::int64_t oro = prefs != nullptr ? std::int64_t{pref::read(*prefs, pref::gold)} + pref::read(*prefs, pref::anadiroro) : 0;
    if (oro < c.precio) return "Unlock " + std::to_string(c.precio) + " Gold";
    return "You have gold to unlock";
}

}  // namespace control

void control::battle_flow::verdialogo() {
    fill_candidates(*this);
    const int cuantos = static_cast<int>(devolvergratis.size());
    // With nothing to offer the dialog stays closed.
    if (cuantos == 0) return;
    battle_hud* h = hud.get();
    if (h == nullptr) return;
    const bool paginas = cuantos > 1;
    for (const char* boton : {"dialogonextb", "dialogoprevb"}) {
        if (plat::scene_object* o = part(*h, boton)) o->set_active(paginas);
    }
    sevedialogo = true;
    // Closing the other panels goes through their own operations, which reset their flags as well;
    // closeonline also sets dialogoapc, so the tour makes no further offer.
    estadisticasclose();
    closeonline();
    control::set_shown(h->infointro, false);
    // On the first opening there is no model to remove; later openings clear the earlier one
    // before loading the next.
    if (soldcons == -1) {
        soldcons = 0;
    } else {
        remove_models(*h);
    }
    // Keeps the index inside the list before it is used below.
    if (soldcons < 0 || soldcons >= cuantos) soldcons = 0;
    const listasoldados::tiposoldado* c = devolvergratis[soldcons];
    set_text(part(*h, "dialogotitulo"), c->nombre);
    set_text(part(*h, "dialogotexto2"), control::unlock_line(*c, prefs));
    // One model shows: a model still loading for an earlier candidate is dropped.
    dialogo_cor.stop();
    dialogo_cor = h->start_task(show_model(*this, hud, c));
    control::set_shown(h->dialogo, true);
}

void control::battle_flow::verdialogoboton() { verdialogo(); }

void control::battle_flow::dialogonext() {
    const int cuantos = static_cast<int>(devolvergratis.size());
    // With three candidates the index goes 0, 1, 2, 0. An empty list gives 0, and verdialogo then
    // returns without opening.
    soldcons = cuantos > 0 && soldcons + 1 < cuantos ? soldcons + 1 : 0;
    verdialogo();
}

void control::battle_flow::dialogoprev() {
    const int cuantos = static_cast<int>(devolvergratis.size());
    // From 0 this wraps to the last candidate, 2 of three; a soldcons of -1 goes there too.
    soldcons = soldcons - 1 >= 0 ? soldcons - 1 : (cuantos > 0 ? cuantos - 1 : 0);
    verdialogo();
}

// Also called by the other panels when they open, so it must work with the dialog already hidden.
// The model stays under its holder until the next verdialogo removes it.
void control::battle_flow::dialogoclose() {
    sevedialogo = false;
    if (battle_hud* h = hud.get()) control::set_shown(h->dialogo, false);
    dialogoapc = true;
}

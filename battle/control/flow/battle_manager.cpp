/*
 * Runs the battle on two clocks. The fixed step advances the simulation, passes its events to the
 * flow and clears them; the frame step copies the controls into the drawing's input, draws, and
 * passes back what was seen. The flow's own loading work is started from the frame side, once the
 * drawing reports that it has loaded.
 */
#include "battle/control/flow/battle_manager.h"

#include "battle/control/camera/camara.h"
#include "battle/control/hud/markers.h"
#include "battle/control/orders/box_selection.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"

namespace control {

battle_manager::battle_manager() {
    dibujo.dueno = this;
    flujo.dueno = this;
}

float battle_manager::elapsed() const {
    if (tiempo_por_ticks) {
        // The ticks scale to the time limit: tick 7500 of 15000 gives half of tiempopartida. The
        // cast comes first, so the product is worked out in floating point.
        return static_cast<float>(batalla.tiempobucle) * soldados::tiempopartida / static_cast<float>(ticks_limite_online);
    }
    if (!dibujo.todocargado) return 0.0f;
    return engine().time().real_time_since_startup() - dibujo.tiempoinicio;
}

void battle_manager::fixed_update() { step_battle(); }

void battle_manager::step_battle() {
    // Kept from before the step, to tell below whether the step completed a tick.
    const int tick = batalla.tiempobucle;
    if (tick_gate && !tick_gate(tick)) return;
    // The wall clock is read here, once a fixed step: the tick itself reads no clock.
    batalla.fixed_step(elapsed());
    flujo.on_events(batalla.eventos.pending());
    batalla.eventos.clear();
    // Events go out even when no tick was completed; the time bar and on_tick wait for one.
    if (batalla.tiempobucle == tick) return;
    if (soldados::tipo_de_tick(tick) == soldados::tipo_tick::refresco) flujo.place_time_bar(elapsed());
    if (on_tick) on_tick(batalla.tiempobucle);
}

void battle_manager::update() {
    watch_loading();
    feed_the_frame();
    if (!dibujo.frame_step()) return;
    flujo.on_frame_report(dibujo.informe);
    // Without a battle camera the height last put in the drawing's input stands in.
    const float posyc = flujo.playero != nullptr ? flujo.playero->posyc : dibujo.entrada.posyc;
    if (posyc > leader_flag_height || flujo.divisvisi) flujo.movermarcadores();
}

void battle_manager::watch_loading() {
    // battle_loaded sets cargada, so this passes once.
    if (dibujo.todocargado && !flujo.cargada) flujo.battle_loaded();
}

void battle_manager::feed_the_frame() {
    battle_drawing::entrada_frame& en = dibujo.entrada;
    const camara* c = flujo.playero;
    en.vista = c != nullptr && c->camera != nullptr ? c->camera : plat::camera::main(engine());
    if (c != nullptr) {
        en.posyc = c->posyc;
        en.startMoving = c->startMoving;
        en.mostrarbanderas = c->mostrarbanderas;
    }
    en.commanded_slot = sesion.local_slot(battle_session::slot_field::commanded);
    en.amigosseleccionados = flujo.amigosseleccionados;
    en.enemigosseleccionados = flujo.enemigosseleccionados;
    en.divenemiga = flujo.divenemiga;
    // Cleared each frame, so a box never outlasts the selection that made it.
    en.cuadro.reset();
    if (flujo.seleccionarcuadro && c != nullptr && en.vista != nullptr) {
        en.cuadro = GetViewportBounds(*en.vista, c->cuadrop1, c->cuadrop2);
    }
}

battle_manager* battle_manager_of(const plat::engine& e) {
    const plat::scene_object* o = e.find_object("soldados");
    return o != nullptr ? o->get_component<battle_manager>() : nullptr;
}

}  // namespace control

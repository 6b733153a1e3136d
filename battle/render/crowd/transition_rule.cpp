#include "battle/render/battle_drawing.h"
#include "battle/render/crowd/animation_tables.h"
#include "battle/sim/soldados.h"

// A listed soldier's matrix sits under `estadosant`; the frame step moves it when the value
// returned here differs and then stores that value in `estadosant`. State changes wait
// for the wrap of the division's 9-frame transition, so every soldier of one transition
// list starts it at frame 0 and all share one baked mesh a frame.
int battle_drawing::follow_transition(int soldado, bool envuelta) {
    soldados::soldado& sold = b.soldiers[static_cast<std::size_t>(soldado)];
    soldier_drawing& sd = soldiers[static_cast<std::size_t>(soldado)];
    if (sd.preestados == 1) {
        // A transition is listed: it shows for one whole cycle, whatever the simulation
        // asked meanwhile.
        if (!envuelta) return sd.estadosant;
        sd.preestados = -1;
        if (animation_index::is_transition(sold.estados)) {
            sold.estados = animation_index::state_hash(animation_index::target(sold.estados));
        }
        // Otherwise the newer state is taken straight, without a second transition.
        return sold.estados;
    }
    if (sold.estados == sd.estadosant) return sold.estados;
    const auto desde = asociacionlistas.find(sd.estadosant);
    const auto hacia = asociacionlistas.find(sold.estados);
    const bool baked_pair = desde != asociacionlistas.end() && hacia != asociacionlistas.end() &&
                            desde->second < sim::estadosbase && hacia->second < sim::estadosbase;
    if (!baked_pair) return sold.estados;
    if (!envuelta) return sd.estadosant;
    const auto transicion = estadostransicion.find({sd.estadosant, sold.estados});
    if (transicion == estadostransicion.end()) return sold.estados;
    sold.estados = transicion->second;
    sd.preestados = 1;
    return sold.estados;
}

void battle_drawing::end_transition(int soldado) {
    soldados::soldado& sold = b.soldiers[static_cast<std::size_t>(soldado)];
    soldier_drawing& sd = soldiers[static_cast<std::size_t>(soldado)];
    if (sd.preestados != 1) return;
    sd.preestados = -1;
    if (animation_index::is_transition(sold.estados)) {
        sold.estados = animation_index::state_hash(animation_index::target(sold.estados));
    }
    if (vistas[static_cast<std::size_t>(soldado)].cerca) sold.activar = true;
}

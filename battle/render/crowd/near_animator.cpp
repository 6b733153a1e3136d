/*
 * Passes a soldier's state to its near animator, by trigger or by direct play, and does nothing
 * without one.
 */
#include "battle/render/battle_drawing.h"
#include "battle/sim/soldados.h"

void battle_drawing::Operar_animator(int soldado, bool trigger, float frame) {
    const auto i = static_cast<std::size_t>(soldado);
    if (i >= soldiers.size()) return;
    plat::animator* anim = soldiers[i].anim.get();
    if (!anim) return;
    const int estados = b.soldiers[i].estados;
    const int estadosant = soldiers[i].estadosant;
    if (trigger) {
        // Clears the previous state's trigger so it cannot fire later.
        if (estadosant != -1 && estadosant != estados) anim->reset_trigger(estadosant);
        anim->set_trigger(estados);
    } else {
        anim->play(estados, frame);
    }
}

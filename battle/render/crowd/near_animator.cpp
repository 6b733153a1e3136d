#include "battle/render/battle_drawing.h"

void soldados::Operar_animator(soldado& sold, bool trigger, float frame) {
    const auto i = static_cast<std::size_t>(sold.variable.soy);
    if (!drawing_ || i >= drawing_->soldiers.size()) return;
    plat::animator* anim = drawing_->soldiers[i].anim.get();
    if (!anim) return;
    if (trigger) {
        if (sold.estadosant != -1 && sold.estadosant != sold.estados) {
            anim->reset_trigger(sold.estadosant);
        }
        anim->set_trigger(sold.estados);
    } else {
        anim->play(sold.estados, frame);
    }
}

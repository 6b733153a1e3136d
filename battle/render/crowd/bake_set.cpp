/*
 * Tells whether a baked set can be drawn from, by record counts and the two very far meshes; the
 * death records are not required.
 */
#include "battle/render/crowd/bake_set.h"

bool bake_set::complete() const {
    const auto estados = static_cast<std::size_t>(sim::estadosbase);
    const auto transiciones = static_cast<std::size_t>(animacion_estado_trans::slots);
    return animaciones.size() == estados && animacioneslejos.size() == estados &&
           animacionestrans.frameactual.size() == transiciones &&
           animacionestranslejos.frameactual.size() == transiciones && muylejos &&
           muylejoscombate;
}

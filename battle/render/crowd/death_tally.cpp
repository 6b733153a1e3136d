// What a death changes of the drawing beyond the body, once, the frame after the
// simulation killed the soldier: a division left empty loses its flags and its pool of
// animated objects. The death is reported, in walk order, for the controls' counts, life
// bars, markers and destination indicators.

#include "battle/render/crowd/frame_walk.h"
#include "platform/core/engine.h"

namespace crowd {

namespace {

void destroy(plat::handle<plat::scene_object>& h) {
    if (plat::scene_object* o = h.get()) {
        if (plat::engine* e = o->engine()) e->destroy(*o);
    }
    h = {};
}

void destroy_pool(division_drawing& dd) {
    while (!dd.buffer.empty()) drain_pool(dd);
}

}  // namespace

void tally_death(paso_frame& p, division_en_curso& dv, const turno& t) {
    p.d.informe.muertes.push_back({t.s.variable.soy, dv.indice, dv.vivos_vistos});
    if (dv.td->soldados > 0) return;
    division_drawing& dd = *dv.dd;
    destroy(dd.bandera);
    destroy(dd.banderanueva);
    destroy_pool(dd);
}

}  // namespace crowd

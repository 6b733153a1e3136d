// Where the walk hands a dead soldier over, once: its body leaves the bands, the shadow
// list and the touch pick, and a visible body of a division with a baked death joins the
// dying group whose clip began last. The death effects of near and large soldiers and the
// rest of the death processing (markers, life totals, the end of the battle) plug in
// here when they arrive; until then a near soldier's animated object goes back to its
// pool and its body dies baked where the division has a baked death.

#include "battle/render/death_groups.h"
#include "battle/render/frame_walk.h"

namespace crowd {

void hand_over_death(paso_frame& p, division_en_curso& dv, turno& t) {
    soldados::soldado& s = t.s;
    const bool visible = s.visibles;
    keep_listed(dv.dd->listas, p.e.posiciones, t.sd.listado, lugar{}, false, {});
    t.sd.listado = {};
    keep_shadow(dv.dd->listas, p.e.posiciones, t.sd.sombra, false, false, {});
    t.sd.sombra = false;
    leave_touch_pick(p.b, s);
    if (s.cerca) give_back_near_object(dv, t);
    const bake_set* set = dv.dd->baked;
    if (visible && set != nullptr && set->dframes > 0) {
        const int grupo = death_group(set->dframes, p.e.contadores.contframe);
        const plat::mat4 cuerpo = instance_matrix(s.posicionesimp, s.rotacion, dv.inclinacion);
        dying_list(dv.dd->listas, grupo).push_back(cuerpo);
    }
    if (!visible) s.estados = soldados::death;
    s.visibles = s.cerca = s.precerca = s.lejos = s.muylejos = false;
    s.procesarmuerte = true;
}

}  // namespace crowd

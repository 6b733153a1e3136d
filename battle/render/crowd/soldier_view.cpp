// Steps 8 to 10 of the frame step: whether a soldier is in view, how far it is, which band
// draws it and whether it turns near. Distances and bands change only on refresh frames.

#include "battle/control/camera/camara.h"
#include "battle/render/crowd/frame_walk.h"
#include "platform/render/camera.h"

#include <algorithm>

namespace crowd {

namespace {

using soldado = soldados::soldado;

// The signed distance outside the nearest view plane, 0 when inside all six.
float outside_distance(const plat::frustum_planes& planes, plat::vec3 punto) {
    float d = 0.0f;
    for (const plat::plane& plano : planes) d = std::min(d, plano.signed_distance(punto));
    return d;
}

void join_touch_pick(soldados& b, soldado& s) {
    if (s.cercagirar) return;
    s.cercagirar = true;
    b.soldadoscerca.push_back(s.variable.soy);
}

void leave_near(division_en_curso& dv, turno& t) {
    if (!t.s.cerca) return;
    t.s.cerca = false;
    give_back_near_object(dv, t);
}

void goes_out_of_view(paso_frame& p, division_en_curso& dv, turno& t) {
    soldado& s = t.s;
    s.precerca = false;
    s.visibles = false;
    s.distan = 2.0f * p.b.distanciasonido;
    leave_touch_pick(p.b, s);
    leave_near(dv, t);
    p.b.end_transition(s);
    s.activar = false;
}

// A released selection box takes the local player's soldiers inside it whose division is
// not selected yet.
void select_in_box(paso_frame& p, const division_en_curso& dv, soldado& s) {
    camara* c = p.b.playero;
    if (c == nullptr || s.variable.fijo->player != c->local_slot(camara::slot_field::commanded)) {
        return;
    }
    const auto& elegidas = p.b.amigosseleccionados;
    if (std::find(elegidas.begin(), elegidas.end(), dv.indice) != elegidas.end()) return;
    if (!p.e.viewportBounds.contains(p.vista->world_to_viewport_point(to_plat(s.posicionesimp)))) {
        return;
    }
    c->tocadoaux = s.variable.soy;
    p.b.seleccionar(s.variable.soy);
}

void is_in_view(paso_frame& p, const division_en_curso& dv, turno& t) {
    soldado& s = t.s;
    s.distan = glm::distance(p.e.poscamaracentro, to_plat(s.posicionesimp));
    if (!s.visibles) {
        s.visibles = true;
        t.recien_visible = true;
        s.tiempoanimacion = p.b.tiempo;
    }
    if (p.b.seleccionarcuadro) select_in_box(p, dv, s);
    if (s.distan < dv.distancias.toque) {
        join_touch_pick(p.b, s);
    } else {
        leave_touch_pick(p.b, s);
    }
}

void see(paso_frame& p, division_en_curso& dv, turno& t) {
    const soldado& s = t.s;
    const soldados::vec3 punto = s.visibles ? s.posicionesimp : s.posicionesimpbuena;
    t.dmin = outside_distance(p.e.planes, to_plat(punto));
    if (t.dmin < static_cast<float>(p.e.refresco.distaplane)) {
        if (s.visibles) goes_out_of_view(p, dv, t);
        return;
    }
    is_in_view(p, dv, t);
}

void band(paso_frame& p, const division_en_curso& dv, turno& t) {
    soldado& s = t.s;
    const banda b = band_at(s.distan, dv.distancias);
    s.muylejos = b == banda::muy_lejana;
    s.lejos = b == banda::lejana;
    if (s.muylejos) p.b.end_transition(s);
}

// A soldier turning near without a turn in progress faces its heading at once when it
// stands, and turns to it at once when it moves.
void turn_near(paso_frame& p, division_en_curso& dv, turno& t) {
    soldado& s = t.s;
    s.cerca = true;
    t.recien_cerca = true;
    p.b.end_transition(s);
    if (s.girar == 0 && s.variable.tiempos >= 1) s.girar = -2;
    take_near_object(p, dv, t);
}

void near_band_eligible(paso_frame& p, division_en_curso& dv, turno& t) {
    soldado& s = t.s;
    if (p.refresco) {
        s.precerca = s.distan < dv.distancias.cerca && t.dmin >= p.e.refresco.mindista;
        if (s.cerca && !s.precerca) leave_near(dv, t);
    }
    if (!s.precerca || s.cerca) return;
    if (!p.refresco && !p.uno_cerca && s.distan <= p.e.mincerca) {
        p.uno_cerca = true;
        turn_near(p, dv, t);
        return;
    }
    p.cercano_esperando = std::min(p.cercano_esperando, s.distan);
}

}  // namespace

void leave_touch_pick(soldados& b, soldados::soldado& s) {
    if (!s.cercagirar) return;
    s.cercagirar = false;
    auto& lista = b.soldadoscerca;
    const auto it = std::find(lista.begin(), lista.end(), s.variable.soy);
    if (it != lista.end()) lista.erase(it);
}

void look_at(paso_frame& p, division_en_curso& dv, turno& t) {
    if (p.refresco) see(p, dv, t);
    if (!t.s.visibles) return;
    if (!dv.elegible) {
        if (!t.s.cerca) turn_near(p, dv, t);
        return;
    }
    if (p.refresco) band(p, dv, t);
    near_band_eligible(p, dv, t);
}

}  // namespace crowd

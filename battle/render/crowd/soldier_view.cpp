// Steps 8 to 10 of the frame step: whether a soldier is in view, how far it is, which band
// draws it and whether it turns near. Distances and bands change only on refresh frames.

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

void join_touch_pick(battle_drawing& d, soldado& s) {
    if (s.cercagirar) return;
    s.cercagirar = true;
    d.soldadoscerca.push_back(s.variable.soy);
}

void leave_near(division_en_curso& dv, turno& t) {
    if (!t.v.cerca) return;
    t.v.cerca = false;
    give_back_near_object(dv, t);
}

void goes_out_of_view(paso_frame& p, division_en_curso& dv, turno& t) {
    soldado& s = t.s;
    t.sd.precerca = false;
    t.v.visibles = false;
    t.v.distan = 2.0f * p.b.vista.distanciasonido;
    leave_touch_pick(p.d, s);
    leave_near(dv, t);
    p.d.end_transition(s.variable.soy);
    s.activar = false;
}

bool selected(std::span<const int> elegidas, int division) {
    return std::find(elegidas.begin(), elegidas.end(), division) != elegidas.end();
}

// A released selection box takes the local player's soldiers inside it whose division is
// not selected yet: the first of each is reported, and the controls select it.
void select_in_box(paso_frame& p, const division_en_curso& dv, const turno& t) {
    const soldado& s = t.s;
    if (s.variable.fijo->player != p.d.entrada.commanded_slot) return;
    if (selected(p.d.entrada.amigosseleccionados, dv.indice)) return;
    std::vector<int>& en_cuadro = p.d.informe.en_cuadro;
    const auto misma = [&](int otro) { return p.b.soldiers[otro].variable.fijo->division == dv.indice; };
    if (std::any_of(en_cuadro.begin(), en_cuadro.end(), misma)) return;
    if (!p.e.viewportBounds.contains(p.vista->world_to_viewport_point(to_plat(t.sd.posicionesimp)))) {
        return;
    }
    en_cuadro.push_back(s.variable.soy);
}

void is_in_view(paso_frame& p, const division_en_curso& dv, turno& t) {
    soldado& s = t.s;
    t.v.distan = glm::distance(p.e.poscamaracentro, to_plat(t.sd.posicionesimp));
    if (!t.v.visibles) {
        t.v.visibles = true;
        t.recien_visible = true;
        s.tiempoanimacion = p.b.tiempo;
    }
    if (p.aplicar_cuadro) select_in_box(p, dv, t);
    if (t.v.distan < dv.distancias.toque) {
        join_touch_pick(p.d, s);
    } else {
        leave_touch_pick(p.d, s);
    }
}

void see(paso_frame& p, division_en_curso& dv, turno& t) {
    const soldados::vec3 punto = t.v.visibles ? t.sd.posicionesimp : t.s.posicionesimpbuena;
    t.dmin = outside_distance(p.e.planes, to_plat(punto));
    if (t.dmin < static_cast<float>(p.e.refresco.distaplane)) {
        if (t.v.visibles) goes_out_of_view(p, dv, t);
        return;
    }
    is_in_view(p, dv, t);
}

void band(paso_frame& p, const division_en_curso& dv, turno& t) {
    const banda b = band_at(t.v.distan, dv.distancias);
    t.sd.muylejos = b == banda::muy_lejana;
    t.sd.lejos = b == banda::lejana;
    if (t.sd.muylejos) p.d.end_transition(t.s.variable.soy);
}

// A soldier turning near without a turn in progress faces its heading at once when it
// stands, and turns to it at once when it moves.
void turn_near(paso_frame& p, division_en_curso& dv, turno& t) {
    soldado& s = t.s;
    t.v.cerca = true;
    t.recien_cerca = true;
    p.d.end_transition(s.variable.soy);
    if (s.girar == 0 && s.variable.tiempos >= 1) s.girar = -2;
    take_near_object(p, dv, t);
}

void near_band_eligible(paso_frame& p, division_en_curso& dv, turno& t) {
    soldier_drawing& sd = t.sd;
    if (p.refresco) {
        sd.precerca = t.v.distan < dv.distancias.cerca && t.dmin >= p.e.refresco.mindista;
        if (t.v.cerca && !sd.precerca) leave_near(dv, t);
    }
    if (!sd.precerca || t.v.cerca) return;
    if (!p.refresco && !p.uno_cerca && t.v.distan <= p.e.mincerca) {
        p.uno_cerca = true;
        turn_near(p, dv, t);
        return;
    }
    p.cercano_esperando = std::min(p.cercano_esperando, t.v.distan);
}

}  // namespace

void leave_touch_pick(battle_drawing& d, soldados::soldado& s) {
    if (!s.cercagirar) return;
    s.cercagirar = false;
    auto& lista = d.soldadoscerca;
    const auto it = std::find(lista.begin(), lista.end(), s.variable.soy);
    if (it != lista.end()) lista.erase(it);
}

void look_at(paso_frame& p, division_en_curso& dv, turno& t) {
    if (p.refresco) see(p, dv, t);
    if (!t.v.visibles) return;
    if (!dv.elegible) {
        if (!t.v.cerca) turn_near(p, dv, t);
        return;
    }
    if (p.refresco) band(p, dv, t);
    near_band_eligible(p, dv, t);
}

}  // namespace crowd

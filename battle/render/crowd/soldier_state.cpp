// Steps 12 and 13 of the frame step: which animation state a soldier is drawn in. Baked
// soldiers follow the transition rule, so state changes wait for the division's wrap and
// every soldier of a transition list shares one baked frame; near soldiers' controllers
// blend by themselves. Standing soldiers near the camera now and then play an idle
// variation.

#include "battle/render/crowd/frame_walk.h"

#include <algorithm>

namespace crowd {

namespace {

using soldado = soldados::soldado;

int list_index(const battle_drawing& d, int valor) {
    const auto it = d.asociacionlistas.find(valor);
    if (it != d.asociacionlistas.end()) return it->second;
    const auto idle = d.asociacionlistas.find(soldados::entrada);
    return idle != d.asociacionlistas.end() ? idle->second : 0;
}

bool baked_band(banda b) { return b == banda::media || b == banda::lejana; }

bool in_an_idle(const soldado& s) {
    return s.estados == soldados::entrada || s.estados == soldados::entrada1 ||
           s.estados == soldados::entrada3;
}

// How long a soldier stands before an idle variation may play, ticks of the battle clock.
constexpr int ticks_sin_variar = 30;

int varied_idle(const soldados& b, const turno& t) {
    const soldado& s = t.s;
    if (!t.v.cerca) return soldados::entrada;
    if (s.parreal == b.parsegundo && s.estados != soldados::entrada3) return soldados::entrada3;
    return s.estados == soldados::entrada1 ? soldados::entrada : soldados::entrada1;
}

void vary_now(paso_frame& p, turno& t) {
    soldado& s = t.s;
    const int nuevo = varied_idle(p.b, t);
    s.activar = nuevo != s.estados;
    s.estados = nuevo;
    s.tiempoanimacion = p.b.tiempo;
}

bool picked_lately(const soldados& b, int soldado) {
    const auto& ultimos = b.soldadosnoentrada;
    return std::find(ultimos.begin(), ultimos.end(), soldado) != ultimos.end();
}

}  // namespace

void vary_idle(paso_frame& p, const division_en_curso& dv, turno& t) {
    soldado& s = t.s;
    if (!t.v.visibles || !dv.elegible || s.variable.tiempos != 0 || !in_an_idle(s)) return;
    if (s.activar || !(s.tiempoanimacion < p.b.tiempo - ticks_sin_variar)) return;
    const int soy = s.variable.soy;
    if (s.estados == soldados::entrada3 || soy == p.e.hacerentradasoldado) {
        if (soy == p.e.hacerentradasoldado) p.e.hacerentradasoldado = -1;
        vary_now(p, t);
        return;
    }
    if (!t.v.cerca || picked_lately(p.b, soy)) return;
    if (p.variedad_elegido == -1 || t.v.distan < p.variedad_distancia) {
        p.variedad_elegido = soy;
        p.variedad_distancia = t.v.distan;
    }
}

lugar hand_over(paso_frame& p, const division_en_curso& dv, turno& t) {
    soldado& s = t.s;
    if (!t.v.visibles || t.v.cerca) return {};
    if (t.sd.muylejos) return {banda::muy_lejana, 0, s.variable.combate};
    const banda b = t.sd.lejos ? banda::lejana : banda::media;
    const int valor = baked_band(t.sd.listado.en) ? p.d.follow_transition(s.variable.soy, dv.envuelta)
                                                  : s.estados;
    t.sd.estadosant = valor;
    return {b, list_index(p.d, valor), false};
}

}  // namespace crowd

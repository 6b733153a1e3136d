// movermarcadores: each frame the flags follow their soldiers and the selection's arrows
// follow its leaders.

#include "battle/control/hud/markers.h"

#include <algorithm>

#include "battle/control/orders/battle_controls.h"
#include "battle/control/camera/camara.h"
#include "battle/control/orders/order_arrow.h"
#include "battle/render/battle_drawing.h"
#include "battle/sim/game_codes.h"
#include "battle/sim/soldados.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/terrain/terrain.h"

namespace {

using plat::vec3;

// What a frame's flags need of the camera.
struct view {
    vec3 position{0.0f};
    plat::quat rotation = plat::identity_rotation();
    bool rests = true;  // neither panning nor turning, no intro running
};

vec3 to_plat(sim::vec3 v) { return {v.x, v.y, v.z}; }

bool valid_soldier(const soldados& b, int i) { return i >= 0 && i < static_cast<int>(b.soldiers.size()); }

// The unit vector from the camera to `p`.
vec3 from_camera(const view& v, vec3 p) {
    const vec3 d = p - v.position;
    const float n = glm::length(d);
    return n > 0.0f ? d / n : vec3(0.0f);
}

bool at_simulated_position(const soldados::soldado& s) {
    return s.posicionesimp.x == s.posicionesimpbuena.x && s.posicionesimp.z == s.posicionesimpbuena.z;
}

void place_flag(plat::scene_object& flag, const view& v, vec3 en, float sobre_altura) {
    flag.transform().set_position({en.x, sobre_altura, en.z});
    flag.transform().set_rotation(v.rotation);
}

void set_flag_shown(const plat::handle<plat::scene_object>& flag, bool& visible, bool shown) {
    visible = shown;
    if (plat::scene_object* f = flag.get()) f->set_active(shown);
}

// No wizards, dragons or giants, no kings, and soldiers to carry it.
bool carries_pennant(const soldados::tipo_division& d) {
    return d.tipobueno <= 6 && d.tipobueno != sim::troop::wizards && !d.soyrey && d.primero >= 0;
}

void standard_bearer_flag(soldados& b, soldados::tipo_division& d, division_drawing& dib, const view& v) {
    constexpr int bearer_minimum = 10;
    if (!valid_soldier(b, d.soldadobandera2)) return;
    if (!b.soldiers[d.soldadobandera2].variable.vivo && d.soldados > bearer_minimum && valid_soldier(b, d.soldado)) {
        d.soldadobandera2 = d.soldado;
        set_flag_shown(dib.banderanueva, d.visibles2, false);
    }
    const soldados::soldado& portador = b.soldiers[d.soldadobandera2];
    if (!portador.visibles || !portador.variable.vivo) {
        set_flag_shown(dib.banderanueva, d.visibles2, false);
        return;
    }
    plat::scene_object* flag = dib.banderanueva.get();
    if (flag == nullptr) return;
    const bool quieta = d.visibles2 && v.rests && at_simulated_position(portador);
    set_flag_shown(dib.banderanueva, d.visibles2, true);
    if (quieta) return;
    const vec3 p = to_plat(portador.posicionesimp);
    const vec3 u = from_camera(v, p);
    place_flag(*flag, v, p + u, portador.altura + 0.2f + u.y);
}

// How far toward the camera a leader's flag stands, and how high over the soldier.
struct flag_offset {
    float toward = 1.0f;
    float height = 0.5f;
};
flag_offset offset_for(int tipobueno) {
    if (tipobueno == sim::troop::giant) return {2.0f, 1.0f};
    if (tipobueno == sim::troop::dragon) return {3.0f, 3.0f};
    return {};
}

void leader_flag(soldados& b, soldados::tipo_division& d, division_drawing& dib, const view& v) {
    if (!valid_soldier(b, d.soldado2)) return;
    const soldados::soldado& lider = b.soldiers[d.soldado2];
    if (!lider.visibles || b.posyc <= control::leader_flag_height) {
        set_flag_shown(dib.bandera, d.visibles, false);
        return;
    }
    plat::scene_object* flag = dib.bandera.get();
    if (flag == nullptr) return;
    const bool quieta = d.visibles && v.rests && at_simulated_position(lider) && d.soldadobandera == d.soldado2;
    set_flag_shown(dib.bandera, d.visibles, true);
    b.divisvisi = true;
    if (quieta) return;
    const vec3 p = to_plat(lider.posicionesimp);
    const vec3 u = from_camera(v, p);
    const flag_offset o = offset_for(d.tipobueno);
    place_flag(*flag, v, p + o.toward * u, lider.altura + o.height + o.toward * u.y);
    const float escala = std::max(0.4f, (lider.distan / 6.0f + 10.0f) / 40.0f);
    flag->transform().set_local_scale(vec3(escala));
    d.soldadobandera = d.soldado2;
}

bool selected(const soldados& b, int division) {
    return std::find(b.amigosseleccionados.begin(), b.amigosseleccionados.end(), division) !=
           b.amigosseleccionados.end();
}

void empty_arrow(division_drawing& dib) {
    if (plat::line_strip* l = dib.lineRenderer.get()) l->set_point_count(0);
    if (plat::line_strip* l = dib.lineRenderer2.get()) l->set_point_count(0);
}

void use_material(division_drawing& dib, const std::shared_ptr<plat::material>& m) {
    if (plat::line_strip* l = dib.lineRenderer.get()) l->set_shared_material(m);
    if (plat::line_strip* l = dib.lineRenderer2.get()) l->set_shared_material(m);
}

enum class arrow_kind { none, move, attack };

// The arrow a selected division shows this frame, laid when it is drawn.
arrow_kind lay_arrow(soldados& b, soldados::tipo_division& d, division_drawing& dib) {
    plat::line_strip* body = dib.lineRenderer.get();
    plat::line_strip* head = dib.lineRenderer2.get();
    if (!valid_soldier(b, d.soldado) || body == nullptr || head == nullptr) return arrow_kind::none;
    const vec3 p1 = to_plat(b.soldiers[d.soldado].posicionesimpbuena);
    const bool ataque = d.divisione != -1 && d.player == b.playerid && valid_soldier(b, d.solddestino);
    vec3 destino;
    if (ataque) {
        destino = to_plat(b.soldiers[d.solddestino].posicionesimpbuena);
    } else {
        destino = to_plat(d.punto);
        destino.y = control::ground_of(b, destino.x, destino.z) + 0.07f;
    }
    if (glm::length(destino - p1) <= control::arrow_min_distance) return arrow_kind::none;
    const battle_drawing& dibujo = b.drawing();
    if (ataque) {
        use_material(dib, dibujo.circulo1);
        d.arrow1 = true;
    } else {
        if (!d.arrow3) use_material(dib, dibujo.circulo2);
        d.arrow3 = true;
    }
    const auto suelo = [&b](float x, float z) { return control::ground_of(b, x, z); };
    control::DrawQuadraticBezierCurve(p1, destino, destino, suelo, *body, *head);
    return ataque ? arrow_kind::attack : arrow_kind::move;
}

// A kind of arrow no longer drawn empties the lines.
void clear_undrawn_arrows(soldados::tipo_division& d, division_drawing& dib, arrow_kind dibujada) {
    if (dibujada != arrow_kind::attack && d.arrow1) {
        d.arrow1 = false;
        empty_arrow(dib);
    }
    if (dibujada != arrow_kind::move && d.arrow3) {
        d.arrow3 = false;
        empty_arrow(dib);
    }
}

view view_of(const soldados& b) {
    view v;
    v.rests = !b.startMoving && !b.haciendointro;
    if (b.playero != nullptr && b.playero->camera != nullptr) {
        const plat::transform& t = b.playero->camera->transform();
        v.position = t.position();
        v.rotation = t.rotation();
    }
    return v;
}

}  // namespace

namespace control {

float ground_of(soldados& b, float x, float z) {
    const plat::terrain* t = b.drawing().terreno.get();
    return t != nullptr ? t->height_at(x, z) : 0.0f;
}

void quitarmarcadod(soldados& b, int division) {
    if (division < 0 || division >= static_cast<int>(b.divisioneslista.size())) return;
    if (b.divisioneslista[division].soldados <= 0) return;
    battle_drawing& d = b.drawing();
    if (division >= static_cast<int>(d.divisiones.size())) return;
    division_drawing& dib = d.divisiones[division];
    plat::renderer* r = dib.rende.get();
    plat::material* m = r != nullptr ? r->material(0) : nullptr;
    if (m != nullptr) m->set_main_texture(dib.tex);
}

}  // namespace control

void soldados::movermarcadores() {
    battle_drawing& dibujo = drawing();
    const view v = view_of(*this);
    const int cuantas = std::min(static_cast<int>(divisioneslista.size()), static_cast<int>(dibujo.divisiones.size()));
    for (int i = 0; i < cuantas; ++i) {
        tipo_division& d = divisioneslista[i];
        division_drawing& dib = dibujo.divisiones[i];
        arrow_kind dibujada = arrow_kind::none;
        if (d.soldados > 0) {
            if (carries_pennant(d)) standard_bearer_flag(*this, d, dib, v);
            leader_flag(*this, d, dib, v);
            if (selected(*this, i) && !noquitar_marcador) dibujada = lay_arrow(*this, d, dib);
        }
        clear_undrawn_arrows(d, dib, dibujada);
    }
}

void soldados::marcard(int division) {
    if (division < 0 || division >= static_cast<int>(divisioneslista.size())) return;
    if (playero != nullptr) playero->vibrarduro();
    control::battle_controls& c = controls();
    if (sonidos && c.source && c.yesSound) c.source->play_one_shot(c.yesSound, 1.0f);
    battle_drawing& d = drawing();
    if (division >= static_cast<int>(d.divisiones.size())) return;
    division_drawing& dib = d.divisiones[division];
    plat::renderer* r = dib.rende.get();
    plat::material* m = r != nullptr ? r->material(0) : nullptr;
    if (m != nullptr) m->set_main_texture(dib.tex3);
}

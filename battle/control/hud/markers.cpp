// movermarcadores: each frame the flags follow their soldiers and the selection's arrows
// follow its leaders.

#include "battle/control/hud/markers.h"

#include <algorithm>

#include "battle/control/orders/battle_controls.h"
#include "battle/control/camera/camara.h"
#include "battle/control/orders/order_arrow.h"
#include "battle/render/battle_drawing.h"
#include "battle/sim/game_codes.h"
#include "battle/control/flow/battle_flow.h"
#include "battle/sim/soldados.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/terrain/terrain.h"

namespace {

using plat::vec3;
using marcador = control::battle_flow::marcador_division;

// What a frame's flags need of the camera.
struct view {
    // The position and rotation stay at these defaults when there is no camera to read.
    vec3 position{0.0f};
    plat::quat rotation = plat::identity_rotation();
    float posyc = 1.0f;  // the camera's height over the ground
    // While this holds, a shown flag whose soldier has not moved can stay where it is; otherwise
    // it has to be turned and placed again.
    bool rests = true;   // neither panning nor turning, no intro running
};

vec3 to_plat(sim::vec3 v) { return {v.x, v.y, v.z}; }

// Division fields that hold a soldier's index can be out of range, so every index is tested here
// before bearer uses it.
bool valid_soldier(const control::battle_flow& f, int i) { return i >= 0 && i < static_cast<int>(f.b.soldiers.size()); }

// The unit vector from the camera to `p`.
vec3 from_camera(const view& v, vec3 p) {
    const vec3 d = p - v.position;
    const float n = glm::length(d);
    // A point exactly at the camera gives the zero vector rather than a division by zero.
    return n > 0.0f ? d / n : vec3(0.0f);
}

// A soldier drawn where the simulation has it, with what the drawing keeps of it.
struct portador {
    // These are references into the battle's and the drawing's lists, good only while those lists
    // are not resized. They are taken afresh for each flag.
    const soldados::soldado& s;
    const soldier_drawing& sd;
    const sim::vista_soldado& v;
};
// The index must have passed valid_soldier. The two drawing lists are read with the same index and
// no check of their own, so they must be at least as long as the soldiers' list.
portador bearer(const control::battle_flow& f, int i) {
    const auto k = static_cast<std::size_t>(i);
    return {f.b.soldiers[k], f.d.soldiers[k], f.d.vistas[k]};
}

// True once the drawn soldier stands exactly where the simulation puts it, so its flag has nothing
// left to follow. The height is not compared.
bool at_simulated_position(const portador& p) {
    return p.sd.posicionesimp.x == p.s.posicionesimpbuena.x && p.sd.posicionesimp.z == p.s.posicionesimpbuena.z;
}

// The flag takes x and z from the point but its height from the last argument, and copies the
// camera's rotation so that it faces the view squarely.
void place_flag(plat::scene_object& flag, const view& v, vec3 en, float sobre_altura) {
    flag.transform().set_position({en.x, sobre_altura, en.z});
    flag.transform().set_rotation(v.rotation);
}

// `visible` mirrors the flag's state for the next frame and is written even when the flag object
// is gone.
void set_flag_shown(const plat::handle<plat::scene_object>& flag, bool& visible, bool shown) {
    visible = shown;
    if (plat::scene_object* f = flag.get()) f->set_active(shown);
}

// No wizards, dragons or giants, no kings, and soldiers to carry it.
bool carries_pennant(const soldados::tipo_division& d) {
    return d.tipobueno <= 6 && d.tipobueno != sim::troop::wizards && !d.soyrey && d.primero >= 0;
}

// Keeps the pennant on one soldier of the division, the bearer, and hands it to another when the
// bearer falls. The steps run in order: replace a dead bearer, hide the flag if he can't be shown,
// then place it unless nothing has moved.
void standard_bearer_flag(control::battle_flow& f, const soldados::tipo_division& d, marcador& m,
                          division_drawing& dib, const view& v) {
    constexpr int bearer_minimum = 10;
    if (!valid_soldier(f, m.soldadobandera2)) return;
    // A fallen bearer is replaced by the division's `soldado` only while more than 10 soldiers are
    // left; with 10 or fewer the flag stays down from then on.
    if (!f.b.soldiers[m.soldadobandera2].variable.vivo && d.soldados > bearer_minimum && valid_soldier(f, d.soldado)) {
        m.soldadobandera2 = d.soldado;
        // Hiding the flag clears visibles2, so the test for stillness below fails and the flag is
        // placed over the new bearer in this same frame.
        set_flag_shown(dib.banderanueva, m.visibles2, false);
    }
    const portador p = bearer(f, m.soldadobandera2);
    if (!p.v.visibles || !p.s.variable.vivo) {
        set_flag_shown(dib.banderanueva, m.visibles2, false);
        return;
    }
    plat::scene_object* flag = dib.banderanueva.get();
    if (flag == nullptr) return;
    // This must be read before the flag is shown, since showing it sets visibles2 and a flag that
    // has just appeared would pass for one already in place.
    const bool quieta = m.visibles2 && v.rests && at_simulated_position(p);
    set_flag_shown(dib.banderanueva, m.visibles2, true);
    if (quieta) return;
    const vec3 en = to_plat(p.sd.posicionesimp);
    const vec3 u = from_camera(v, en);
    // The unit vector runs from the camera to the soldier, so the flag stands one unit further
    // along the line of sight. Its height is the soldier's altura plus 0.2 plus the vertical part
    // of that unit.
    place_flag(*flag, v, en + u, p.sd.altura + 0.2f + u.y);
}

// How far toward the camera a leader's flag stands, and how high over the soldier.
struct flag_offset {
    float toward = 1.0f;
    float height = 0.5f;
};
// Larger troops need more room: a giant's flag is set 2 units along the line of sight and 1 above,
// a dragon's 3 and 3, the others' 1 and 0.5.
flag_offset offset_for(int tipobueno) {
    if (tipobueno == sim::troop::giant) return {2.0f, 1.0f};
    if (tipobueno == sim::troop::dragon) return {3.0f, 3.0f};
    return {};
}

// Works like the pennant's function, but follows soldado2 and shows only from a high camera. A
// camera at exactly leader_flag_height still hides the flag.
void leader_flag(control::battle_flow& f, const soldados::tipo_division& d, marcador& m, division_drawing& dib,
                 const view& v) {
    if (!valid_soldier(f, d.soldado2)) return;
    const portador lider = bearer(f, d.soldado2);
    if (!lider.v.visibles || v.posyc <= control::leader_flag_height) {
        set_flag_shown(dib.bandera, m.visibles, false);
        return;
    }
    plat::scene_object* flag = dib.bandera.get();
    if (flag == nullptr) return;
    // A change of leader also counts as movement: soldadobandera keeps the soldier the flag was
    // last placed over, and a different one forces a new placement.
    const bool quieta = m.visibles && v.rests && at_simulated_position(lider) && m.soldadobandera == d.soldado2;
    set_flag_shown(dib.bandera, m.visibles, true);
    // Set before the early return, so a flag that is standing still is reported as well.
    f.divisvisi = true;
    if (quieta) return;
    const vec3 en = to_plat(lider.sd.posicionesimp);
    const vec3 u = from_camera(v, en);
    const flag_offset o = offset_for(d.tipobueno);
    place_flag(*flag, v, en + o.toward * u, lider.sd.altura + o.height + o.toward * u.y);
    // The flag grows with `distan` so that it stays readable from afar: 90 gives (15 + 10) / 40 =
    // 0.625. Up to 36 the floor of 0.4 holds.
    const float escala = std::max(0.4f, (lider.v.distan / 6.0f + 10.0f) / 40.0f);
    flag->transform().set_local_scale(vec3(escala));
    m.soldadobandera = d.soldado2;
}

bool selected(const control::battle_flow& f, int division) {
    return std::find(f.amigosseleccionados.begin(), f.amigosseleccionados.end(), division) !=
           f.amigosseleccionados.end();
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
arrow_kind lay_arrow(control::battle_flow& f, const soldados::tipo_division& d, marcador& m, division_drawing& dib) {
    plat::line_strip* body = dib.lineRenderer.get();
    plat::line_strip* head = dib.lineRenderer2.get();
    // Returning none here also lets the caller empty an arrow left from an earlier frame.
    if (!valid_soldier(f, d.soldado) || body == nullptr || head == nullptr) return arrow_kind::none;
    const vec3 p1 = to_plat(f.b.soldiers[d.soldado].posicionesimpbuena);
    // An attack arrow needs a target division, a valid target soldier and the local player as
    // owner; in the other cases the arrow leads to the point in `punto`.
    const bool ataque = d.divisione != -1 && d.player == f.session.playerid && valid_soldier(f, d.solddestino);
    vec3 destino;
    if (ataque) {
        destino = to_plat(f.b.soldiers[d.solddestino].posicionesimpbuena);
    } else {
        destino = to_plat(d.punto);
        // The point's own height is replaced by the ground's, raised 0.07 so that the end of the
        // arrow doesn't sink into the terrain.
        destino.y = control::ground_of(f, destino.x, destino.z) + 0.07f;
    }
    if (glm::length(destino - p1) <= control::arrow_min_distance) return arrow_kind::none;
    const battle_drawing& dibujo = f.d;
    if (ataque) {
        use_material(dib, dibujo.circulo1);
        m.arrow1 = true;
    } else {
        // arrow3 tells that the lines already carry the move material. clear_undrawn_arrows resets
        // it once another kind is drawn, so the material is set again after an attack.
        if (!m.arrow3) use_material(dib, dibujo.circulo2);
        m.arrow3 = true;
    }
    const auto suelo = [&f](float x, float z) { return control::ground_of(f, x, z); };
    // Two of the curve's three points coincide, which makes it straight when seen from above.
    control::DrawQuadraticBezierCurve(p1, destino, destino, suelo, *body, *head);
    return ataque ? arrow_kind::attack : arrow_kind::move;
}

// A kind of arrow no longer drawn empties the lines.
void clear_undrawn_arrows(marcador& m, division_drawing& dib, arrow_kind dibujada) {
    // The flags make the emptying happen once, on the change, and not on each frame without an
    // arrow. arrow1 stands for the attack arrow and arrow3 for the move arrow.
    if (dibujada != arrow_kind::attack && m.arrow1) {
        m.arrow1 = false;
        empty_arrow(dib);
    }
    if (dibujada != arrow_kind::move && m.arrow3) {
        m.arrow3 = false;
        empty_arrow(dib);
    }
}

view view_of(const control::battle_flow& f) {
    view v;
    const camara* c = f.playero;
    v.rests = (c == nullptr || !c->startMoving) && !f.haciendointro;
    // Without a player camera the height stays at 1, below leader_flag_height, so no leader's flag
    // is shown.
    if (c != nullptr) v.posyc = c->posyc;
    if (c != nullptr && c->camera != nullptr) {
        const plat::transform& t = c->camera->transform();
        v.position = t.position();
        v.rotation = t.rotation();
    }
    return v;
}

}  // namespace

namespace control {

float ground_of(const battle_flow& f, float x, float z) {
    const plat::terrain* t = f.d.terreno.get();
    return t != nullptr ? t->height_at(x, z) : 0.0f;
}

// Undoes marcard by putting `tex` back on the first material. A division without soldiers is left
// with the texture it has.
void battle_flow::quitarmarcadod(int division) {
    if (division < 0 || division >= static_cast<int>(b.divisioneslista.size())) return;
    if (b.divisioneslista[division].soldados <= 0) return;
    if (division >= static_cast<int>(d.divisiones.size())) return;
    division_drawing& dib = d.divisiones[division];
    plat::renderer* r = dib.rende.get();
    plat::material* m = r != nullptr ? r->material(0) : nullptr;
    if (m != nullptr) m->set_main_texture(dib.tex);
}

}  // namespace control

// Reads the camera once, then takes each division through its flags and its arrow, so all of them
// are placed from the same view.
void control::battle_flow::movermarcadores() {
    const view v = view_of(*this);
    // The three lists share the division's index, so the loop stops at the shortest.
    const int cuantas = std::min({static_cast<int>(b.divisioneslista.size()), static_cast<int>(d.divisiones.size()),
                                  static_cast<int>(marcadores.size())});
    for (int i = 0; i < cuantas; ++i) {
        const soldados::tipo_division& division = b.divisioneslista[i];
        division_drawing& dib = d.divisiones[i];
        marcador& m = marcadores[static_cast<std::size_t>(i)];
        arrow_kind dibujada = arrow_kind::none;
        if (division.soldados > 0) {
            if (carries_pennant(division)) standard_bearer_flag(*this, division, m, dib, v);
            leader_flag(*this, division, m, dib, v);
            if (selected(*this, i) && !noquitar_marcador) dibujada = lay_arrow(*this, division, m, dib);
        }
        // Runs for dead and deselected divisions too: their kind is still none here, which removes
        // the arrow they had.
        clear_undrawn_arrows(m, dib, dibujada);
    }
}

// The vibration and the sound come before the drawing is looked up, so the player gets them even
// for a division that has none. The highlight itself is `tex3` on the first material.
void control::battle_flow::marcard(int division) {
    if (division < 0 || division >= static_cast<int>(b.divisioneslista.size())) return;
    if (playero != nullptr) playero->vibrarduro();
    control::battle_controls& c = controls();
    if (d.sonidos && d.source && c.yesSound) d.source->play_one_shot(c.yesSound, 1.0f);
    if (division >= static_cast<int>(d.divisiones.size())) return;
    division_drawing& dib = d.divisiones[division];
    plat::renderer* r = dib.rende.get();
    plat::material* m = r != nullptr ? r->material(0) : nullptr;
    if (m != nullptr) m->set_main_texture(dib.tex3);
}

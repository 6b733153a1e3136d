// tocar: the soldier under a touch. The soldiers' models are tried first (those drawn near
// a low camera, or the special troops from higher up), then the ground: a ring search in
// the contact grid around the touched point, in camera-aligned steps, nearest ring first.
#include <cmath>
#include <cstdint>

#include "battle/control/orders/battle_controls.h"
#include "battle/control/camera/camara.h"
#include "battle/control/camera/world_vectors.h"
#include "battle/sim/detmath.h"
#include "battle/sim/division_run.h"
#include "battle/sim/game_codes.h"
#include "battle/control/flow/battle_flow.h"
#include "platform/core/engine.h"
#include "platform/core/transform.h"
#include "platform/core/waits.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"

namespace {

using sim::troop::cavalry;
using sim::troop::dragon;
using sim::troop::giant;

constexpr float near_camera_height = 10.0f;  // below it the near soldiers' models are tried
constexpr float model_reach = 300.0f;
constexpr int near_ground_distance = 18;     // closer than this the ring has 2 cells
constexpr int ground_cells_per_ring_unit = 9;
constexpr int near_ring = 2;
// A ground point must lie this far inside the 600-unit field, plus a unit per ring, mm.
constexpr std::int64_t ground_band = 15000;
constexpr std::int64_t field_side = 600000;
constexpr std::int64_t band_per_ring = 1000;
constexpr float reach_per_ring = 0.8f;       // a soldier this near the point, per ring, is found
constexpr int circle_points = 30;
constexpr float circle_seconds = 0.15f;
constexpr float lift = camara::indicator_lift;

struct caja_modelo {
    plat::vec3 size;
    float centro_y;
};

// The box of a soldier's model by troop type, among the near soldiers or the special troops.
caja_modelo model_box(int tipo, bool especial) {
    if (tipo == dragon) return {plat::vec3(6.0f), 3.0f};
    if (especial) return {plat::vec3(2.0f), 1.0f};
    if (tipo == cavalry) return {{1.0f, 2.0f, 2.0f}, 1.0f};
    if (tipo == giant) return {plat::vec3(2.0f), 1.0f};
    return {plat::vec3(1.0f), 1.0f};
}

// What a pick may return: an own soldier always, an enemy only while a division is
// selected (its sound plays when it is taken).
struct eleccion {
    control::battle_flow& f;
    int jugador;
    bool takes(int indice) const {
        const soldados::soldado& s = f.b.soldiers[static_cast<std::size_t>(indice)];
        if (s.variable.fijo->player == jugador) return true;
        if (f.anteriordivision == -1) return false;
        if (f.d.sonidos) f.sonidoatacar();
        return true;
    }
};

plat::box_collider& pick_box(control::battle_flow& f, plat::engine& e) {
    control::battle_controls& c = f.controls();
    if (!c.caja) {
        plat::scene_object& o = e.create_object("toque");
        plat::add_box_collider(o).is_trigger = true;
        c.caja = o;
    }
    return *c.caja->get_component<plat::box_collider>();
}

int pick_model(control::battle_flow& f, const eleccion& quien, const plat::camera& cam, const plat::ray& rayo) {
    const bool especial = f.playero->posyc >= near_camera_height;
    const std::size_t cuantos =
        especial ? static_cast<std::size_t>(std::max(f.b.contespeciales, 0)) : f.d.soldadoscerca.size();
    plat::box_collider& caja = pick_box(f, cam.engine());
    for (std::size_t k = 0; k < cuantos; ++k) {
        const int i = especial ? (k < f.b.especiales.size() ? f.b.especiales[k] : -1) : f.d.soldadoscerca[k];
        if (!sim::valid_soldier(f.b, i)) continue;
        const auto k_soldado = static_cast<std::size_t>(i);
        const soldados::soldado& s = f.b.soldiers[k_soldado];
        if (!s.variable.vivo || !f.d.vistas[k_soldado].cerca || s.variable.fijo == nullptr) continue;
        const caja_modelo forma = model_box(s.variable.fijo->tipo, especial);
        caja.object().transform().set_position(control::to_plat(f.d.soldiers[k_soldado].posicionesimp));
        caja.object().transform().set_rotation(plat::identity_rotation());
        caja.center = {0.0f, forma.centro_y, 0.0f};
        caja.size = forma.size;
        if (caja.raycast(rayo, model_reach) && quien.takes(i)) return i;
    }
    return -1;
}

plat::routine hide_after(plat::handle<plat::scene_object> circulo) {
    co_await plat::wait_seconds(circle_seconds);
    if (circulo) circulo->set_active(false);
}

void draw_pick_circle(control::battle_flow& f, plat::vec2 centro, float radio) {
    control::battle_controls& c = f.controls();
    if (!c.circleRenderer || !c.circleline || f.playero == nullptr) return;
    std::array<plat::vec3, circle_points> puntos;
    for (int i = 0; i < circle_points; ++i) {
        const float a = static_cast<float>(i) / static_cast<float>(circle_points - 1) * 2.0f *
                        glm::pi<float>();
        const float x = centro.x + radio * std::cos(a);
        const float z = centro.y + radio * std::sin(a);
        puntos[static_cast<std::size_t>(i)] = {x, f.playero->ground_height(x, z) + lift, z};
    }
    c.circleRenderer->set_points(puntos);
    c.circlelinecor.stop();
    c.circleline->set_active(true);
    c.circlelinecor = f.playero->start_routine(hide_after(c.circleline));
}

// The code of the first occupant of the contact cell under a millimetre point: a soldier's
// index, or a negative code for a free slot, an obstacle or a point off the grid.
std::int32_t first_occupant(const control::battle_flow& f, float x, float z) {
    if (x < 0.0f || z < 0.0f) return soldados::libre;
    const int cx = sim::to_int(x / static_cast<float>(soldados::espacsold));
    const int cz = sim::to_int(z / static_cast<float>(soldados::espacsold));
    if (cx >= static_cast<int>(f.b.posiciones2.size()) || cz >= soldados::celdasposiciones2) {
        return soldados::libre;
    }
    const soldados::celdaocupantes* celda = f.b.posiciones2[static_cast<std::size_t>(cx)]
                                                         [static_cast<std::size_t>(cz)];
    return celda != nullptr ? (*celda)[0] : soldados::libre;
}

struct anillo {
    std::int32_t gx = 0;  // the touched point, whole millimetres
    std::int32_t gz = 0;
    int c = 0;            // rings beyond the centre cell
    plat::vec3 f{0.0f};   // the camera's forward and right axes
    plat::vec3 r{0.0f};
};

// The live soldier standing first in the cell k rows ahead and l columns right, within
// reach of the touched point; -1 for none.
int soldier_at(control::battle_flow& f, const anillo& a, const eleccion& quien, int k, int l) {
    const float paso = static_cast<float>(soldados::espacsold);
    const float fk = static_cast<float>(k);
    const float fl = static_cast<float>(l);
    const std::int32_t codigo =
        first_occupant(f, static_cast<float>(a.gx) + paso * (fk * a.f.x + fl * a.r.x),
                       static_cast<float>(a.gz) + paso * (fk * a.f.z + fl * a.r.z));
    if (!sim::valid_soldier(f.b, codigo)) return -1;
    const soldados::soldado& s = f.b.soldiers[static_cast<std::size_t>(codigo)];
    if (!s.variable.vivo) return -1;
    const float x = static_cast<float>(a.gx) / soldados::milfloat;
    const float z = static_cast<float>(a.gz) / soldados::milfloat;
    const plat::vec3 punto{x, f.playero->ground_height(x, z) + lift, z};
    const plat::vec3 dibujado = control::to_plat(f.d.soldiers[static_cast<std::size_t>(codigo)].posicionesimp);
    if (glm::distance(dibujado, punto) > reach_per_ring * static_cast<float>(a.c)) {
        return -1;
    }
    return quien.takes(codigo) ? codigo : -1;
}

// Ring i, rows back to front and columns left to right, its border cells only.
int search_ring(control::battle_flow& f, const anillo& a, const eleccion& quien, int i) {
    for (int k = -i; k <= i; ++k) {
        const bool borde = k == -i || k == i;
        const int salto = borde ? 1 : 2 * i;
        for (int l = -i; l <= i; l += salto) {
            if (const int s = soldier_at(f, a, quien, k, l); s >= 0) return s;
        }
    }
    return -1;
}

int pick_ground(control::battle_flow& f, const eleccion& quien, const plat::camera& cam, sim::vec3 pp) {
    const int entero = sim::to_int(sim::distance(f.d.poscamara, pp));
    anillo a;
    a.c = entero < near_ground_distance ? near_ring : entero / ground_cells_per_ring_unit;
    a.gx = sim::round_to_int(pp.x * soldados::milfloat);
    a.gz = sim::round_to_int(pp.z * soldados::milfloat);
    const std::int64_t borde = ground_band + band_per_ring * a.c;
    const auto inside = [&](std::int64_t g) { return borde < g && g < field_side - borde; };
    if (!inside(a.gx) || !inside(a.gz)) return -1;
    draw_pick_circle(f, {static_cast<float>(a.gx) / soldados::milfloat,
                         static_cast<float>(a.gz) / soldados::milfloat},
                     reach_per_ring * static_cast<float>(a.c));
    a.f = cam.transform().forward();
    a.r = cam.transform().right();
    for (int i = 0; i <= a.c; ++i) {
        if (const int s = search_ring(f, a, quien, i); s >= 0) return s;
    }
    return -1;
}

}  // namespace

int control::battle_flow::tocar(sim::vec3 pp, sim::vec3 mouspos, int PlayerId) {
    if (!b.empezada || playero == nullptr || playero->camera == nullptr) return -1;
    const plat::camera& cam = *playero->camera;
    const eleccion quien{*this, PlayerId};
    const plat::ray rayo = cam.screen_point_to_ray({mouspos.x, mouspos.y, 0.0f});
    const int modelo = pick_model(*this, quien, cam, rayo);
    return modelo >= 0 ? modelo : pick_ground(*this, quien, cam, pp);
}

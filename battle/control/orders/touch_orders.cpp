// The touch sequence: after the camera's steps of a touch frame, a long press or a quick
// tap picks a soldier and selects or deselects its division; with a selection, a press on
// the ground or an enemy, or a drag from a selected division, starts an order drag whose
// destination follows the finger; the release or the quick tap gives the orders.
#include <algorithm>

#include "battle/control/camera/camara.h"
#include "battle/control/flow/battle_flow.h"
#include "battle/control/camera/world_vectors.h"
#include "battle/sim/division_run.h"
#include "battle/sim/soldados.h"
#include "platform/core/transform.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"

namespace {

// A drag from a freshly selected division turns into an order drag past this many pixels.
constexpr float drag_from_selection_squared = 900.0f;

bool selected(const control::battle_flow& f, int division) {
    return std::find(f.amigosseleccionados.begin(), f.amigosseleccionados.end(), division) !=
           f.amigosseleccionados.end();
}

}  // namespace

void camara::touch_sequence(const touch_frame& gesto) {
    if (selection_step_due(gesto)) selection_step();
    const bool arrastre = isZooming && !moverte && isPanning && toques->pointer_down();
    if (arrastre || selecrapido) update_destination();
    if ((gesto.soltado_largo && isZooming) || selecrapido) release_order();
}

bool camara::selection_step_due(const touch_frame& gesto) const {
    const bool abajo = toques->pointer_down();
    if (selecrapido) return true;
    if (moverte || !abajo) return false;
    if (gesto.pulsado) return true;
    if (!despsold || touchi.phase != plat::touch_phase::moved) return false;
    // Once the order drag has begun this field holds a ground point, so every moving frame
    // passes and restarts the drag: the order then leads from the previous frame's
    // destination and faces the way the finger last moved.
    const plat::vec3 d = imposition - mouseOrigin2aux2;
    return glm::dot(d, d) > drag_from_selection_squared;
}

void camara::selection_step() {
    if (isMove) {
        if (!despsold) return;
        auxtocado = -1;
        start_order_drag();
        return;
    }
    pick_under_touch();
}

// The soldier under the touch: an own one toggles its division, anything else with a
// selection starts an order drag (an attack when it is an enemy soldier).
void camara::pick_under_touch() {
    control::battle_flow& f = *flujo;
    auxtocado = -1;
    if (!despsold) {
        auxtocado = f.tocar(control::to_sim(hitoriginal), control::to_sim({mouseOrigin, 0.0f}),
                            sesion().local_slot(battle_session::slot_field::commanded));
    }
    const soldados::soldado* elegido =
        sim::valid_soldier(f.b, auxtocado) ? &f.b.soldiers[static_cast<std::size_t>(auxtocado)] : nullptr;
    if (elegido != nullptr && elegido->variable.fijo != nullptr &&
        elegido->variable.fijo->player == sesion().local_slot(battle_session::slot_field::commanded)) {
        vibrar();
        selecrapido = false;
        isZooming = false;
        toggle_division(elegido->variable.fijo->division);
        isMove = true;
        return;
    }
    if (tocadoaux == -1) {
        restart_touch_timing();
        return;
    }
    start_order_drag();
}

// A division not selected joins the selection; after an order, a tap on one of several
// selected divisions selects it alone; otherwise the tap drops it.
void camara::toggle_division(int division) {
    control::battle_flow& f = *flujo;
    if (!selected(f, division) || (accionhecha && f.amigosseleccionados.size() > 1)) {
        esdivisionaux = true;
        tocadoaux = auxtocado;
        f.seleccionar(tocadoaux);
        despsold = true;
        return;
    }
    esdivisionaux = false;
    tocadoaux = -1;
    f.deseleccionar(division);
    if (!f.amigosseleccionados.empty()) {
        esdivisionaux = true;
        tocadoaux = f.b.divisioneslista[static_cast<std::size_t>(f.amigosseleccionados.back())].soldado;
    }
}

// Nothing picked and nothing selected: a finger held still repeats the pick.
void camara::restart_touch_timing() {
    selecrapido = false;
    TouchTime = now();
    mouseOrigin = plat::vec2(imposition);
    mouseOrigin2aux2 = {imposition.x, imposition.y, 0.0f};
}

void camara::start_order_drag() {
    if (!despsold) vibrar();
    isZooming = true;
    mouseOrigin2aux2 = mouseOrigin2aux;
    isMove = true;
}

// The ground under the finger, pushed ahead of and beside it the farther it lies; a quick
// tap orders to the tapped point itself.
void camara::update_destination() {
    toucha = touchi;
    if (const std::optional<plat::raycast_hit> suelo = screen_ray_hit(imposition)) {
        const float empuje = selecrapido ? 0.0f : (suelo->distance - posyc) * 3.0f;
        const int ancho = plat::screen::width();
        const int alto = plat::screen::height();
        const float u = ancho > 0 ? (toucha.position.x - static_cast<float>(ancho / 2)) /
                                        static_cast<float>(ancho)
                                  : 0.0f;
        const float v = alto > 0 ? toucha.position.y / static_cast<float>(alto) : 0.0f;
        const plat::transform& t = camera->transform();
        mouseOrigin2aux = suelo->point + t.right() * (u * empuje) + t.forward() * (v * empuje);
    }
    if (auxtocado == -1) preview_move();
}

void camara::release_order() {
    selecrapido = false;
    if (tocadoaux < 0) return;
    control::battle_flow& f = *flujo;
    mouseOrigin2aux.y = 0.0f;
    const bool ataque = auxtocado != -1;
    if (!sesion().jugar) f.ordenar(tocadoaux);
    isPanning = false;
    isZooming = false;
    moverte = false;

    const int objetivo = ataque ? f.quedivision(auxtocado) : -1;
    const sim::vec3 destino = control::to_sim(mouseOrigin2aux);
    int k = 0;
    int tomadas = 0;
    for (const int indice : f.amigosseleccionados) {
        soldados::tipo_division& d = f.b.divisioneslista[static_cast<std::size_t>(indice)];
        sim::typed_order o;
        o.tocado = d.soldado;
        if (ataque) {
            o.kind = sim::order_kind::attack;
            o.punto = destino;
            o.objetivo = auxtocado;
        } else {
            // Each division keeps its place relative to the selection's mean point.
            o.punto = destino + (d.punto - f.amigospuntomedio);
            o.origen = control::to_sim(mouseOrigin2aux2);
        }
        // Only an order the sink takes changes the division's marked target.
        if (!send_gesture_order(o, k++)) continue;
        ++tomadas;
        if (d.divisionefutura != -1) {
            f.quitarmarcadod(d.divisionefutura);
            d.divisionefutura = -1;
        }
        if (ataque) {
            d.divisionefutura = objetivo;
            f.marcard(objetivo);
        }
    }
    if (tomadas == 0) return;
    if (!ataque && !unsonido) {
        f.sonidomover();
        unsonido = true;
        vibrarduro();
    }
    f.marcarenemigos();
    accionhecha = true;
}

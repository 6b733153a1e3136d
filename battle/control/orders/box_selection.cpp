// Box selection: a HUD button arms it, the next touch draws the box on the screen, and its
// release hands the box to the frame step, which selects the local player's soldiers
// inside it at its next band refresh.
#include "battle/control/orders/box_selection.h"

#include <algorithm>

#include "battle/control/orders/battle_controls.h"
#include "battle/control/camera/camara.h"
#include "battle/control/hud/hud_touch.h"
#include "battle/control/flow/battle_flow.h"
#include "platform/core/transform.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/ui/rect_transform.h"

namespace {

void show(const plat::handle<plat::scene_object>& o, bool visible) {
    if (o) o->set_active(visible);
}

}  // namespace

namespace control {

// Sorting each axis lets the two points come in either order, whichever way the box was dragged:
// viewport points (0.7, 0.2) and (0.3, 0.6) give x 0.3 to 0.7 and y 0.2 to 0.6. The converted
// points' own depth is not used.
plat::bounds GetViewportBounds(const plat::camera& camera, plat::vec3 punto1, plat::vec3 punto2) {
    const plat::vec3 a = camera.screen_to_viewport_point(punto1);
    const plat::vec3 b = camera.screen_to_viewport_point(punto2);
    return plat::bounds::from_min_max({std::min(a.x, b.x), std::min(a.y, b.y), camera.near_clip},
                                      {std::max(a.x, b.x), std::max(a.y, b.y), camera.far_clip});
}

}  // namespace control

// Both corners start on the touch, so a release without a drag leaves a box of no size. The
// drawing is scaled to zero before it is activated, or the previous size could show.
void camara::start_box_drag() {
    control::battle_flow& f = *flujo;
    f.sonidoseleccion();
    vibrarduro();
    cuadrop1 = imposition;
    cuadrop2 = imposition;
    if (cuadro) {
        cuadro->transform().set_local_scale(plat::vec3(0.0f));
        cuadro->set_active(true);
    }
    show(f.controls().cuadroicono, false);
}

void camara::drag_box() {
    const int dedos = toques->touch_count();
    if (dedos == 0) return;
    plat::vec2 puntero{imposition};
    // Two fingers set both corners afresh; otherwise the first touch moves only the second corner,
    // and one that has not moved leaves the box as it was.
    if (dedos == 2) {
        mouseOrigin = toques->get_touch(0).position;
        puntero = toques->get_touch(1).position;
        toucha = toques->get_touch(1);
        cuadrop1 = {mouseOrigin, 0.0f};
        cuadrop2 = {puntero, 0.0f};
    } else {
        toucha = toques->get_touch(0);
        if (toucha.phase != plat::touch_phase::moved) return;
        cuadrop2 = imposition;
    }
    // The corners are already stored here, so the selection does not depend on the drawn
    // rectangle.
    if (!cuadro) return;
    const plat::vec2 centro{static_cast<float>(plat::screen::width()) / 2.0f,
                            static_cast<float>(plat::screen::height()) / 2.0f};
    if (auto* rect = cuadro->get_component<plat::rect_transform>()) {
        // The position is measured from the screen's centre: on a 1000 by 600 screen, corners
        // (200, 100) and (600, 300) have their middle at (400, 200), which becomes (-100, -100),
        // with a scale of 400 by 200.
        rect->set_anchored_position((mouseOrigin + puntero) / 2.0f - centro);
    }
    const plat::vec2 lado = glm::abs(puntero - mouseOrigin);
    cuadro->transform().set_local_scale({lado.x, lado.y, 1.0f});
}

void camara::end_box_drag() {
    if (cuadro) {
        cuadro->transform().set_local_scale(plat::vec3(0.0f));
        cuadro->set_active(false);
    }
    // cuadrop1 and cuadrop2 are left untouched, since the frame step still has to read them once
    // it sees this flag.
    flujo->seleccionarcuadro = true;
    hacercuadro = false;
    flujo->hacercuadroof();
}

void control::battle_flow::controlhacercuadro() {
    // The touch is taken before the tests, so a press that changes nothing is still claimed by the
    // button.
    control::take_touch_for_control(*this);
    if (control::touches_down(*this) == 2 || playero == nullptr) return;
    if (playero->hacercuadro) {
        hacercuadroof();
    } else {
        hacercuadroon();
    }
}

void control::battle_flow::hacercuadroon() {
    show(controls().bhacercuadroclose, true);
    show(controls().cuadroicono, true);
    if (playero != nullptr) playero->hacercuadro = true;
}

void control::battle_flow::hacercuadroof() {
    show(controls().bhacercuadroclose, false);
    show(controls().cuadroicono, false);
    if (playero != nullptr) playero->hacercuadro = false;
}

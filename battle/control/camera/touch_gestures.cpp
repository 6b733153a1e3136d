// moverraton2: one frame of touch handling. The camera's steps classify the touch (a HUD
// control's, a pan, a two-finger gesture, a long press, a quick tap or a held release);
// the touch sequence then selects and orders from what they found.
#include "battle/control/camera/camara.h"
#include "battle/control/flow/battle_flow.h"
#include "battle/control/camera/gesture_rules.h"
#include "battle/control/camera/playable_square.h"
#include "battle/sim/soldados.h"
#include "platform/core/transform.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"

namespace control {

release_kind classify_release(float segundos, bool isrotar, bool moverte) {
    if (isrotar || moverte) return release_kind::neither;
    if (segundos > camara::pulsars) return release_kind::held;
    if (segundos < camara::pulsars) return release_kind::quick_tap;
    return release_kind::neither;
}

}  // namespace control

void camara::late_update() {
    if (!start || !moverya) return;
    moverraton2();
}

void camara::moverraton2() {
    if (toques == nullptr || camera == nullptr || flujo == nullptr) return;
    const bool abajo = toques->pointer_down();
    if (abajo) {
        if (toques->touch_count() > 0) touchi = toques->get_touch(0);
        imposition = {toques->pointer_position(), 0.0f};
    }
    if (control_took_touch()) return;
    if (abajo && !isPanning) begin_touch();
    touch_frame gesto;
    if (abajo) gesto.pulsado = hold_touch();
    if (!abajo && isPanning) gesto.soltado_largo = release_touch();
    run_two_fingers();
    if (moverte && isPanning) {
        if (hacercuadro) {
            drag_box();
        } else {
            pan_step();
        }
    }
    touch_sequence(gesto);
}

// A HUD control's handler, or the UI claiming a touch that began on a widget, takes the
// touch from the camera until it is released.
bool camara::control_took_touch() {
    control::battle_flow& b = *flujo;
    const bool abajo = toques->pointer_down();
    if (abajo && touchi.taken && !b.accionando) {
        b.accionando = true;
        isPanning = false;
        isZooming = false;
    }
    if (!b.accionando) return false;
    if (!abajo) {
        b.accionando = false;
        isPanning = false;
    }
    return true;
}

void camara::begin_touch() {
    moverte = false;
    const std::optional<plat::raycast_hit> suelo = screen_ray_hit(imposition);
    // A touch that meets no ground, or meets it outside the playable square, only steers
    // the camera: it has no ground point of its own to select or order with.
    if (!suelo || control::outside_playable(suelo->point, tamanomapa)) {
        moverte = true;
    } else {
        mouseOrigin2aux = suelo->point;
        hitoriginal = suelo->point;
    }
    isPanning = true;
    isZooming = false;
    isMove = false;
    selecrapido = false;
    isrotar = false;
    unsonido = false;
    despsold = false;
    mouseOrigin = plat::vec2(imposition);
    TouchTime = now();
    move2 = camaraposicionbuena;
    mouseOrigin2aux2 = {mouseOrigin, 0.0f};
    posrc = plat::to_euler_degrees(camera->transform().rotation()).y;
    if (hacercuadro) {
        start_box_drag();
        moverte = true;
    }
}

// A finger that moves far enough starts a pan; one held still past a quick tap is a long
// press on this frame.
bool camara::hold_touch() {
    if (isMove || moverte || isrotar || isZooming) return false;
    const bool movido = touchi.phase == plat::touch_phase::moved;
    if (movido && glm::distance(plat::vec2(imposition), mouseOrigin) > mindista) {
        move2 = camaraposicionbuena;
        moverte = true;
        startMoving = true;
        return false;
    }
    return now() - TouchTime > pulsars;
}

// Returns whether the touch ended as a held release; a quick tap sets `selecrapido`.
bool camara::release_touch() {
    const control::release_kind fin = control::classify_release(now() - TouchTime, isrotar, moverte);
    if (fin == control::release_kind::quick_tap) selecrapido = true;
    if (hacercuadro) end_box_drag();
    moverte = false;
    isMove = false;
    isrotar = false;
    isPanning = false;
    despsold = false;
    startMoving = false;
    TouchTime = now();
    move2 = camaraposicionbuena;
    return fin == control::release_kind::held;
}

void camara::run_two_fingers() {
    const int dedos = toques->touch_count();
    if (!isrotar) {
        if (dedos == 2 && isPanning && !isZooming && !hacercuadro) start_two_fingers();
        return;
    }
    if (!isPanning) return;
    if (dedos == 2) {
        Calculate();
    } else {
        two_fingers_to_pan();
    }
}

void camara::start_two_fingers() {
    isZooming = false;
    isMove = false;
    moverte = false;
    isrotar = true;
    startMoving = true;
    mouseOrigin = plat::vec2(imposition);
    TouchTime = now();
    posrc2 = posrc;
    posyc2 = posyc;
    sample_orbit_centre();
    rotation = plat::euler_degrees({posrxc, posrc, 0.0f});
    primermovimiento = true;
}

// A finger lifted: the one left pans from where it is.
void camara::two_fingers_to_pan() {
    isrotar = false;
    moverte = true;
    startMoving = true;
    primermovimiento = true;
    mouseOrigin = plat::vec2(imposition);
    move2 = camaraposicionbuena;
    posrc2 = posrc;
    posyc2 = posyc;
}

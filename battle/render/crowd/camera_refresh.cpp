/*
 * Decides on which frames visibility is refreshed and how wide the margins around the view are.
 * The two flags in refresco_camara remember which set-up is in force, so the period and margins
 * are rewritten only when the camera starts or stops, and kept in between.
 */
#include "battle/render/crowd/camera_refresh.h"

#include <algorithm>

namespace crowd {

namespace {

constexpr int periodo_moviendo = 2;
constexpr int periodo_quieto = 7;
// Soldiers at the edge of the view may turn near this far outside it, so none pops in
// late: while the intro's first seconds run, and while resting low over the field.
constexpr int tiempo_intro = 9;
constexpr float mindista_intro = -0.3f;
constexpr float mindista_bajo = -0.2f;
constexpr float mindista_medio = -0.1f;
constexpr float altura_baja = 5.0f;
constexpr float altura_media = 10.0f;
constexpr float encoge = 2.0f;
constexpr float crece = 0.5f;

float resting_near_margin(float posyc) {
    if (posyc < altura_baja) return mindista_bajo;
    return posyc < altura_media ? mindista_medio : 0.0f;
}

}  // namespace

int plane_margin(bool moviendo, float posyc) {
    // At rest the margin is 1; moving at height 10 it is 5 + 10 / 4, with integer division, so -7.
    return moviendo ? -5 - static_cast<int>(posyc) / 4 : -1;
}

bool refresh_frame(refresco_camara& r, bool moviendo, float posyc, int tiempo,
                   int contadorframe) {
    // Both flags start false, so the first call applies a set-up and refreshes whatever the
    // counter says.
    if (moviendo && !r.moverpanta) {
        r.conframe = periodo_moviendo;
        r.moverpanta = true;
        r.reducido = false;
        r.mindista = tiempo <= tiempo_intro ? mindista_intro : 0.0f;
    } else if (!moviendo && !r.reducido) {
        r.conframe = periodo_quieto;
        r.moverpanta = false;
        r.reducido = true;
        r.mindista = resting_near_margin(posyc);
    } else {
        return contadorframe % r.conframe == 0;
    }
    r.distaplane = plane_margin(moviendo, posyc);
    return true;
}

void adjust_near_distances(distancias_calidad& q, bool moviendo) {
    if (moviendo) {
        // The halved limit is an integer division: with a limit of 15 the distance steps 15, 13,
        // 11, 9, 7 and stays at 7.
        q.discerca = std::max(q.discerca - encoge, static_cast<float>(q.discercamax / 2));
        q.discercac = std::max(q.discercac - encoge, static_cast<float>(q.discercacmax / 2));
    } else {
        q.discerca = std::min(q.discerca + crece, static_cast<float>(q.discercamax));
        q.discercac = std::min(q.discercac + crece, static_cast<float>(q.discercacmax));
    }
}

}  // namespace crowd

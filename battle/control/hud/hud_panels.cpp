/*
 * Slides three HUD panels in and out from the left edge. Each public method picks one
 * sliding_panel member of battle_hud; show() and hide() guard it with `seve` and start a slide()
 * routine on the HUD.
 */
#include <algorithm>

#include "battle/control/hud/battle_hud.h"
#include "battle/control/flow/battle_flow.h"
#include "platform/core/engine.h"
#include "platform/core/waits.h"

namespace {

// The panels stand 58 reference pixels right of the screen's left edge when shown and as
// far left of it when hidden.
constexpr float panel_offset = 58.0f;
// A slide lasts 1 / 5 seconds.
constexpr float slides_per_second = 5.0f;

// Eases both ends of the slide: a quarter of the time covers about 0.16 of the way, half covers
// 0.5. The clamp makes an overshooting last frame land exactly on the target.
float smoothstep(float t) {
    const float s = std::clamp(t, 0.0f, 1.0f);
    return 3.0f * s * s - 2.0f * s * s * s;
}

// From where the panel stands to `destino`; a slide out hides the panel once there.
plat::routine slide(control::rect_ref panel, float destino, bool ocultar_al_llegar) {
    plat::rect_transform* r = panel.get();
    if (r == nullptr) co_return;
    // Starting from the current place lets a reversed slide continue without a jump.
    const float x0 = r->anchored_position().x;
    r->object().set_active(true);
    float t = 0.0f;
    while (t < 1.0f) {
        // Fetched again after every wait, since the panel may be destroyed between frames.
        plat::rect_transform* p = panel.get();
        if (p == nullptr) co_return;
        t += slides_per_second * p->engine().time().delta_time();
        const float e = smoothstep(t);
        p->set_anchored_position({x0 * (1.0f - e) + destino * e, 0.0f});
        co_await plat::next_frame{};
    }
    if (ocultar_al_llegar) control::set_shown(panel, false);
}

void show(control::battle_flow& f, control::sliding_panel control::battle_hud::*cual) {
    control::battle_hud* h = f.hud.get();
    if (h == nullptr) return;
    control::sliding_panel& p = h->*cual;
    if (p.seve) return;
    p.seve = true;
    // Both routines stop first: a slide out left running would fight over the position and finally
    // hide the reopened panel.
    p.mostrar_cor.stop();
    p.quitar_cor.stop();
    p.mostrar_cor = h->start_routine(slide(p.rect, panel_offset * f.auypmnn, false));
}

void hide(control::battle_flow& f, control::sliding_panel control::battle_hud::*cual) {
    control::battle_hud* h = f.hud.get();
    if (h == nullptr) return;
    control::sliding_panel& p = h->*cual;
    if (!p.seve) return;
    // Cleared when the slide starts, not when it ends, so show() can reverse it midway.
    p.seve = false;
    p.mostrar_cor.stop();
    p.quitar_cor.stop();
    p.quitar_cor = h->start_routine(slide(p.rect, -panel_offset * f.auypmnn, true));
}

}  // namespace

void control::battle_flow::mostrar_botondesel() { show(*this, &control::battle_hud::botondesel); }
void control::battle_flow::quitar_botondesel() { hide(*this, &control::battle_hud::botondesel); }
void control::battle_flow::mostrar_controldivision() { show(*this, &control::battle_hud::controldivision); }
void control::battle_flow::quitar_controldivision() { hide(*this, &control::battle_hud::controldivision); }
void control::battle_flow::mostrar_controldivisiones() {
    show(*this, &control::battle_hud::controldivisiones);
}
void control::battle_flow::quitar_controldivisiones() {
    hide(*this, &control::battle_hud::controldivisiones);
}

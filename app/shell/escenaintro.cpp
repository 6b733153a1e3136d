/*
 * Plays the start scene's intro as a chain of routines, each starting the next. empezar fits the
 * images to the screen and fades in the logo; fundido then clears fondonegro, aparecer_objeto1
 * slides in one soldier after the other, and two zoom_objeto1 routines run side by side. proceso
 * tells fundido which stage it is in. The routines read their handles again after a wait, because
 * an object may have gone in the meantime.
 */
#include "app/shell/escenaintro.h"

#include <algorithm>

#include "app/shell/tienda.h"
#include "platform/core/engine.h"
#include "platform/core/waits.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/screen.h"
#include "platform/ui/rect_transform.h"
#include "profile/preference_keys.h"

namespace {

constexpr double pause_seconds = 2.0;
constexpr double slide_delay = 0.25;
constexpr float slide_seconds = 0.5f;
constexpr float zoom_seconds = 20.0f;
constexpr float frame_time_limit = 0.1f;

plat::rect_transform* rect_of(plat::scene_object* o) {
    return o != nullptr ? o->get_component<plat::rect_transform>() : nullptr;
}

template <class C>
plat::rect_transform* rect_of(const plat::handle<C>& c) {
    C* p = c.get();
    return p != nullptr ? rect_of(&p->object()) : nullptr;
}

void multiply_scale(plat::scene_object* o, float s) {
    if (o != nullptr) o->transform().set_local_scale(o->transform().local_scale() * s);
}

void place(plat::rect_transform* r, plat::vec2 at) {
    if (r != nullptr) r->set_anchored_position(at);
}

}  // namespace

// A stalled frame of 2 seconds counts as 0.1, so a fade or slide does not leap ahead after a
// hitch.
float escenaintro::clamped_frame_time() const { return std::min(engine().time().delta_time(), frame_time_limit); }

void escenaintro::empezar() {
    if (prefs != nullptr) {
        pref::write(*prefs, pref::publicidadveces, 0);
        prefs->save();
    }
    const float alto = static_cast<float>(plat::screen::height());
    // The larger ratio wins, so neither dimension falls short: a 1920 x 1080 screen gives
    // max(2.47, 1.88) = 2.47.
    const float s = std::max(alto / 438.0f, static_cast<float>(plat::screen::width()) / 1024.0f);
    // Scales are multiplied in place, so a second call of empezar would enlarge the images again.
    multiply_scale(imagencarga.get(), s);
    for (const auto& soldado : {soldado1, soldado2}) {
        if (plat::image* img = soldado.get()) multiply_scale(&img->object(), s);
    }
    auypm2 = s;
    // Recorded after the scaling above, because the zoom's target is computed from these values.
    if (plat::image* img = soldado1.get()) soldado1escala = img->object().transform().local_scale();
    if (plat::image* img = soldado2.get()) soldado2escala = img->object().transform().local_scale();
    place(rect_of(soldado1), {-225.0f * s, 178.0f * s});
    place(rect_of(soldado2), {150.0f * s, 216.5f * s});
    const plat::vec3 pequeno(alto / 1000.0f);
    if (plat::scene_object* t = objetotxt.get()) t->transform().set_local_scale(pequeno);
    if (plat::image* l = logo.get()) l->object().transform().set_local_scale(pequeno);
    empezada = true;
    start_routine(fundido(logo, true));
}

void escenaintro::cargar() {
    if (!empezada || cargahecha) return;
    // Set before the scene change is requested, so further taps are ignored. The tap is used up
    // even when tiendaa is null.
    cargahecha = true;
    if (tiendaa != nullptr) tiendaa->cargarescena0();
}

plat::routine escenaintro::fundido(plat::handle<plat::image> img, bool oscurecer) {
    if (proceso == 0) co_await plat::wait_seconds(pause_seconds);
    float c = 0.0f;
    float a = oscurecer ? 0.0f : 1.0f;
    if (oscurecer) {
        if (plat::image* i = img.get()) i->object().set_active(true);
    }
    while (true) {
        if (plat::image* i = img.get()) i->set_alpha(a);
        // The rate c grows each frame, so the fade speeds up. At 0.02 s a frame the steps are
        // 0.002, 0.004, 0.006 and so on, and alpha passes 1 on the 32nd.
        c += sumacontador;
        const float t = clamped_frame_time();
        co_await plat::next_frame{};
        a += oscurecer ? t * c : -t * c;
        if (oscurecer ? a > 1.0f : a < 0.0f) break;
    }
    plat::image* i = img.get();
    if (oscurecer) {
        // The loop ends before the overshot value is applied, so the exact end value is written
        // here.
        if (i != nullptr) i->set_alpha(1.0f);
        // Only the first fade-in leads on to the cover; a later one stops here.
        if (proceso != 0) co_return;
        proceso = 1;
        co_await plat::wait_seconds(pause_seconds);
        start_routine(fundido(fondonegro, false));
        co_return;
    }
    if (i != nullptr) {
        i->set_alpha(0.0f);
        i->object().set_active(false);
    }
    if (proceso == 1) start_routine(aparecer_objeto1(soldado1, -aumdist));
}

plat::routine escenaintro::aparecer_objeto1(plat::handle<plat::image> objeto, float val) {
    plat::rect_transform* r = rect_of(objeto);
    if (r == nullptr) co_return;
    // The place set by empezar is the slide's destination, so it must be set before this runs.
    // With auypm2 at 2, soldado1 rests at x = -450 and starts 100 further left, at -550.
    const plat::vec2 destino = r->anchored_position();
    float x = destino.x + val * auypm2;
    r->set_anchored_position({x, destino.y});
    co_await plat::wait_seconds(slide_delay);
    if (plat::image* i = objeto.get()) i->object().set_active(true);
    float p = 0.0f;
    // Fixed once for the whole slide. At 0.02 s a frame velo is 2.5, so each frame covers 40% of
    // the distance left.
    const float velo = 0.5f / clamped_frame_time() / 10.0f;
    while (p < slide_seconds) {
        plat::image* i = objeto.get();
        if (i == nullptr) co_return;
        x += (destino.x - x) / velo;
        i->object().get_component<plat::rect_transform>()->set_anchored_position({x, destino.y});
        // The soldier is black on the first frame and at full brightness once p exceeds 1/510,
        // while alpha rises as 2p: 0.5 at p = 0.25.
        const float luz = std::min(510.0f * p, 1.0f);
        i->set_color({luz, luz, luz, 2.0f * p});
        p += clamped_frame_time();
        co_await plat::next_frame{};
    }
    // The slide only closes in on its destination by shares, so the exact position is set at the
    // end.
    if (plat::rect_transform* fin = rect_of(objeto)) fin->set_anchored_position(destino);
    // The sign of val marks the first soldier. The exact comparison holds because val is passed on
    // unchanged; aumdist must be non-zero and stay the same during the slide, or the chain would
    // not move on correctly.
    if (val == -aumdist) {
        start_routine(aparecer_objeto1(soldado2, aumdist));
        co_return;
    }
    if (plat::scene_object* t = objetotxt.get()) t->set_active(true);
    // Both zooms start together and drift towards each other, soldado1 to the right and soldado2
    // to the left.
    start_routine(zoom_objeto1(soldado1, soldado1escala * factorzoom, movx * auypm2));
    start_routine(zoom_objeto1(soldado2, soldado2escala * factorzoom, -movx * auypm2));
}

plat::routine escenaintro::zoom_objeto1(plat::handle<plat::image> objeto, plat::vec3 escala, float desplazamiento) {
    plat::rect_transform* r = rect_of(objeto);
    if (r == nullptr) co_return;
    const plat::vec3 escala0 = r->object().transform().local_scale();
    const plat::vec2 pos0 = r->anchored_position();
    const plat::vec2 pos1 = pos0 + plat::vec2(desplazamiento, 0.0f);
    float u = 0.0f;
    while (u < 1.0f) {
        // A 0.02 s frame adds 0.001, so the zoom takes about 1000 such frames. The cap applies to
        // the fraction here, and so takes effect only for frames longer than 2 seconds.
        u += std::min(engine().time().delta_time() / zoom_seconds, frame_time_limit);
        // Limiting k to 1 makes the last pass land exactly on the target scale and position.
        const float k = std::min(u, 1.0f);
        plat::rect_transform* z = rect_of(objeto);
        if (z == nullptr) co_return;
        z->object().transform().set_local_scale(escala0 + (escala - escala0) * k);
        z->set_anchored_position(pos0 + (pos1 - pos0) * k);
        co_await plat::next_frame{};
    }
}

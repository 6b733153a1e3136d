/*
 * Plays the transition scene: start() chooses a pair and sizes it to the screen, then show() runs
 * over many frames through wipe, fade and text. Its last act sets `cargahecha` on the app manager,
 * the flag tienda::run_change() waits for, so a scene change goes no further until this sequence
 * has ended.
 */
#include "app/shell/escenatransicion.h"

#include <algorithm>

#include "app/shell/tienda.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/core/waits.h"
#include "platform/render/screen.h"
#include "platform/ui/rect_transform.h"

namespace {

constexpr double text_seconds = 2.0;

void multiply_scale(plat::component* c, float s) {
    if (c != nullptr) c->object().transform().set_local_scale(c->object().transform().local_scale() * s);
}

}  // namespace

void escenatransicion::start() {
    lel = plat::random::app().range(0, pares);
    loading = loadings[static_cast<std::size_t>(lel)];
    txt = txts[static_cast<std::size_t>(lel)];
    const float f = static_cast<float>(plat::screen::height()) / 720.0f;
    multiply_scale(loading.get(), f);
    multiply_scale(txt.get(), f);
    if (plat::text* t = txt.get()) {
        if (auto* r = t->object().get_component<plat::rect_transform>()) r->set_anchored_position({0.0f, -155.0f * f});
    }
    start_routine(show());
}

plat::routine escenatransicion::show() {
    const bool de_lado = wipes_sideways(lel);
    float i = 0.0f;
    while (i < 1.0f) {
        const float dt = engine().time().delta_time();
        // Each frame covers 8 * dt of the distance left, but at least dt / 8, without which i
        // would only creep towards 1. The floor takes over for the last 1/64, which then lasts
        // 0.125 seconds.
        i = std::min(i + std::max((1.0f - i) * 8.0f * dt, dt / 8.0f), 1.0f);
        if (plat::image* f = fondo.get()) {
            f->object().transform().set_local_scale(de_lado ? plat::vec3(i, 1.0f, 1.0f) : plat::vec3(1.0f, i, 1.0f));
        }
        co_await plat::next_frame{};
    }
    if (plat::image* l = loading.get()) l->object().set_active(true);
    i = 0.0f;
    float r = 0.0f;
    while (i < 1.0f) {
        // The step itself grows, so the fade speeds up: at a steady 60 frames a second r gains
        // 1/900 a frame and i reaches 1 on about frame 42.
        r += engine().time().delta_time() / 15.0f;
        i = std::min(i + r, 1.0f);
        if (plat::image* l = loading.get()) l->set_color({1.0f, 1.0f, 1.0f, i});
        co_await plat::next_frame{};
    }
    if (plat::text* t = txt.get()) t->object().set_active(true);
    co_await plat::wait_seconds(text_seconds);
    if (tienda* t = tienda_of(engine())) t->cargahecha = true;
}

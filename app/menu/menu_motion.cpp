/*
 * Two routines that bring a hidden object on screen, one by growing it and one by sliding it down.
 * Both set the starting state before activating the object, then close a fixed share of the
 * remaining gap in each frame for half a second.
 */
#include "app/menu/menu_motion.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/waits.h"
#include "platform/ui/rect_transform.h"

namespace menu_motion {

namespace {

constexpr float frame_time_limit = 0.1f;
constexpr float pop_seconds = 0.5f;
constexpr float pop_divisor = 10.0f;
constexpr float slide_height = 75.0f;

float clamped(const plat::component& c) { return std::min(c.engine().time().delta_time(), frame_time_limit); }

}  // namespace

plat::routine pop_in(plat::component& dueno, plat::handle<plat::scene_object> objeto) {
    plat::scene_object* o = objeto.get();
    if (o == nullptr) co_return;
    // The present scale is taken as the final one, so the object must be at rest when this starts.
    const plat::vec3 lleno = o->transform().local_scale();
    plat::vec3 s = lleno * 0.5f;
    o->transform().set_local_scale(s);
    o->set_active(true);
    // Measured once, from the first frame. At 60 frames a second it is 0.5 * 60 / 10 = 3, so each
    // frame closes a third of the gap.
    const float velo = pop_seconds / clamped(dueno) / pop_divisor;
    float t = 0.0f;
    while (t < pop_seconds) {
        s += (lleno - s) / velo;
        // Fetched again after each wait, as the object may have been destroyed meanwhile.
        if (plat::scene_object* p = objeto.get()) p->transform().set_local_scale(s);
        t += clamped(dueno);
        co_await plat::next_frame{};
    }
    if (plat::scene_object* p = objeto.get()) p->transform().set_local_scale(lleno);
}

plat::routine slide_down(plat::component& dueno, plat::handle<plat::scene_object> objeto, float divisor,
                         float auypm) {
    plat::scene_object* o = objeto.get();
    plat::rect_transform* r = o != nullptr ? o->get_component<plat::rect_transform>() : nullptr;
    if (r == nullptr) co_return;
    const plat::vec2 destino = r->anchored_position();
    // With auypm at 1 the slide starts 75 above its goal.
    float y = destino.y + slide_height * auypm;
    r->set_anchored_position({destino.x, y});
    o->set_active(true);
    const float velo = pop_seconds / clamped(dueno) / divisor;
    float t = 0.0f;
    while (t < pop_seconds) {
        y += (destino.y - y) / velo;
        if (plat::scene_object* p = objeto.get()) p->get_component<plat::rect_transform>()->set_anchored_position({destino.x, y});
        t += clamped(dueno);
        co_await plat::next_frame{};
    }
    // The steps only approach the goal, so the exact position is set at the end.
    if (plat::scene_object* p = objeto.get()) p->get_component<plat::rect_transform>()->set_anchored_position(destino);
}

}  // namespace menu_motion

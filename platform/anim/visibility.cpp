/*
 * Tests each enabled renderer under a root against each active camera's layers and frustum, and
 * stops at the first pair that matches.
 */
#include "platform/anim/visibility.h"

#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/scene_walk.h"

namespace plat {

namespace {

bool seen_by(const camera& c, const frustum_planes& view, const renderer& r) {
    return c.draws_layer(r.layer) && bounds_in_frustum(view, r.world_bounds());
}

}  // namespace

bool any_renderer_visible(const scene_object& root) {
    const engine* e = root.engine();
    // A tree without an engine has no cameras to ask, so it counts as unseen.
    if (!e) return false;
    const auto renderers = root.get_components_in_children<renderer>();
    for (const camera* c : active_components<camera>(*e)) {
        const frustum_planes view = c->planes();
        for (const renderer* r : renderers) {
            if (r->enabled() && seen_by(*c, view, *r)) return true;
        }
    }
    return false;
}

}  // namespace plat

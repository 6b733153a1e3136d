/*
 * Casts the ray at each active terrain and then each non-trigger box collider, keeping the
 * smallest distance seen so far.
 */
#include "platform/physics/scene_raycast.h"

#include "platform/physics/box_collider.h"
#include "platform/physics/terrain_raycast.h"
#include "platform/render/scene_walk.h"
#include "platform/terrain/terrain.h"

namespace plat {

namespace {

// The strict comparison keeps the earlier hit on a tie, so a terrain wins over a box at equal
// distance.
void keep_nearer(std::optional<raycast_hit>& best, const std::optional<raycast_hit>& found) {
    if (found && (!best || found->distance < best->distance)) best = found;
}

}  // namespace

std::optional<raycast_hit> raycast(const engine& e, const ray& r, float max_distance) {
    std::optional<raycast_hit> best;
    for (const terrain* t : active_components<terrain>(e)) keep_nearer(best, raycast(*t, r, max_distance));
    for (const box_collider* c : active_components<box_collider>(e)) {
        if (!c->is_trigger) keep_nearer(best, c->raycast(r, max_distance));
    }
    return best;
}

}  // namespace plat

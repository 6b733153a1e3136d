/*
 * Flattens the canvases' object trees into one list, working out each node's rectangle, screen
 * matrix, clip and alpha from its parent's. visit() lists a parent before its children and
 * siblings in order, so later nodes draw on top, and hit() walks the list backwards to find the
 * topmost. The nodes point at live scene objects but keep the geometry of the last build().
 */
#include "platform/ui/ui_frame.h"

#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_mask.h"

#include <algorithm>
#include <cmath>

namespace plat {

namespace {

// All four corners are needed because rotation can make any of them the outermost. The box is
// upright, so a square of side 100 turned by 45 degrees gives one about 141 wide.
pixel_rect screen_box(const mat4& to_screen, const ui_rect& r) {
    const vec2 corners[4] = {r.min, {r.max.x, r.min.y}, r.max, {r.min.x, r.max.y}};
    vec2 low{INFINITY}, high{-INFINITY};
    for (const vec2& c : corners) {
        const vec2 p = vec2(to_screen * vec4(c, 0.0f, 1.0f));
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

pixel_rect overlap(const pixel_rect& a, const pixel_rect& b) {
    const float x = std::max(a.x, b.x);
    const float y = std::max(a.y, b.y);
    const float right = std::min(a.x + a.width, b.x + b.width);
    const float top = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that do not meet give a size of zero, not a negative one.
    return {x, y, std::max(right - x, 0.0f), std::max(top - y, 0.0f)};
}

bool inside(const pixel_rect& r, vec2 p) {
    return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

// Screen point to the node's own frame; nullopt when the node is squashed flat.
std::optional<vec2> to_local(const ui_node& n, vec2 screen) {
    const glm::mat2 axes(vec2(n.to_screen[0]), vec2(n.to_screen[1]));
    const float det = glm::determinant(axes);
    // With no area on the screen the matrix has no inverse to map the point back with.
    if (std::abs(det) < 1e-12f) return std::nullopt;
    return glm::inverse(axes) * (screen - vec2(n.to_screen[3]));
}

}  // namespace

void ui_frame::build(const engine& e) {
    nodes_.clear();
    for (canvas* c : canvases_of(e)) {
        c->fit_to_screen();
        visit(c->object(), *c, {ui_rect{}, mat4(1.0f), std::nullopt, 1.0f}, true);
    }
}

void ui_frame::visit(scene_object& o, rect_transform& rt, const placement& from, bool is_root) {
    if (!is_root) rt.place_in(from.parent_rect);
    const ui_rect own = rt.rect_in(from.parent_rect);
    placement children{own, from.parent_to_screen * o.transform().local_matrix(), from.clip, from.alpha};
    // Alphas multiply down the tree: a group at 0.5 inside another at 0.5 leaves 0.25.
    if (const auto* group = o.get_component<canvas_group>()) children.alpha *= group->alpha();
    graphic* drawn = o.get_component<graphic>();
    // The node takes the clip from above, so a mask cuts its descendants but not its own graphic.
    // Objects without a graphic are listed too, which lets node_of() find them.
    nodes_.push_back({&o, own, children.parent_to_screen, from.clip, children.alpha,
                      drawn && drawn->enabled() ? drawn : nullptr});
    if (o.get_component<rect_mask>()) {
        const pixel_rect box = screen_box(children.parent_to_screen, own);
        children.clip = from.clip ? overlap(*from.clip, box) : box;
    }
    for (std::size_t i = 0; i < o.child_count(); ++i) {
        scene_object& child = o.child(i);
        if (!child.active_self()) continue;
        // A child without a rect_transform ends its branch: nothing below it is visited.
        if (auto* child_rt = child.get_component<rect_transform>()) visit(child, *child_rt, children, false);
    }
}

const ui_node* ui_frame::hit(vec2 screen) const {
    for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it) {
        const ui_node& n = *it;
        // Activity is asked again because an object may have been switched off since build().
        if (!n.drawn || !n.drawn->raycast_target() || !n.object->active_in_hierarchy()) continue;
        if (n.clip && !inside(*n.clip, screen)) continue;
        const std::optional<vec2> local = to_local(n, screen);
        // The pointer leads into nodes_, so the next build() invalidates it.
        if (local && n.rect.contains(*local)) return &n;
    }
    return nullptr;
}

const ui_node* ui_frame::node_of(const scene_object& o) const {
    for (const ui_node& n : nodes_) {
        if (n.object == &o) return &n;
    }
    return nullptr;
}

}  // namespace plat

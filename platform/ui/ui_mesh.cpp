/*
 * Turns rectangles in an object's frame into screen triangles, grouped into batches.
 * set_placement() fixes the frame and clip for the add_quad() calls after it. batch_for() compares
 * with the last batch only, which keeps the drawing order: a texture that returns after another
 * one starts a new batch. take() hands the batches over and remembers their sizes for the next
 * frame.
 */
#include "platform/ui/ui_mesh.h"

#include <algorithm>
#include <utility>

namespace plat {

namespace {

bool same_clip(const std::optional<pixel_rect>& a, const std::optional<pixel_rect>& b) {
    if (a.has_value() != b.has_value()) return false;
    if (!a) return true;
    return a->x == b->x && a->y == b->y && a->width == b->width && a->height == b->height;
}

// Wholly outside the clip, so nothing of it would show.
bool clipped_away(const vec2 (&corners)[4], const std::optional<pixel_rect>& clip) {
    if (!clip) return false;
    float low_x = corners[0].x, high_x = corners[0].x, low_y = corners[0].y, high_y = corners[0].y;
    for (const vec2& c : corners) {
        low_x = std::min(low_x, c.x);
        high_x = std::max(high_x, c.x);
        low_y = std::min(low_y, c.y);
        high_y = std::max(high_y, c.y);
    }
    // Tests the quad's upright bounding box, so a rotated quad near a corner of the clip may be
    // kept although none of it shows.
    return high_x < clip->x || low_x > clip->x + clip->width || high_y < clip->y ||
           low_y > clip->y + clip->height;
}

}  // namespace

void ui_mesh::set_placement(const mat4& to_screen, const std::optional<pixel_rect>& clip) {
    // The overlay is flat: the frame's z only shifts points along the view.
    x_axis_ = vec2(to_screen[0]);
    y_axis_ = vec2(to_screen[1]);
    // The fourth column is the translation: where the frame's origin lands on the screen.
    origin_ = vec2(to_screen[3]);
    clip_ = clip;
}

void ui_mesh::add_quad(vec2 min, vec2 max, uv_rect uv, vec4 color,
                       const std::shared_ptr<texture>& texture) {
    // Rejected here and below before batch_for() is called, so a quad that would not show never
    // starts a batch or splits a run.
    if (color.a <= 0.0f || min.x == max.x || min.y == max.y) return;
    const auto at = [&](float x, float y) { return origin_ + x_axis_ * x + y_axis_ * y; };
    const vec2 corners[4] = {at(min.x, min.y), at(max.x, min.y), at(max.x, max.y), at(min.x, max.y)};
    if (clipped_away(corners, clip_)) return;
    const vec2 uvs[4] = {uv.min, {uv.max.x, uv.min.y}, uv.max, {uv.min.x, uv.max.y}};
    std::vector<overlay_vertex>& v = batch_for(texture).vertices;
    const std::size_t used = v.size();
    v.resize(used + 6);
    overlay_vertex* out = v.data() + used;
    // Two triangles that share the diagonal from corner 0 to corner 2, written as six full
    // vertices.
    for (int i : {0, 1, 2, 0, 2, 3}) *out++ = {corners[i], uvs[i], color};
}

overlay_batch& ui_mesh::batch_for(const std::shared_ptr<texture>& texture) {
    if (batches_.empty() || batches_.back().texture != texture || !same_clip(batches_.back().clip, clip_)) {
        batches_.push_back({texture, {}, clip_});
        // Frames look alike: the last frame's batch at this place tells how much to expect.
        const std::size_t at = batches_.size() - 1;
        if (at < last_sizes_.size()) batches_.back().vertices.reserve(last_sizes_[at]);
    }
    return batches_.back();
}

std::vector<overlay_batch> ui_mesh::take() {
    last_sizes_.clear();
    for (const overlay_batch& b : batches_) last_sizes_.push_back(b.vertices.size());
    // Leaves a new empty vector behind, since a merely moved-from one has no guaranteed contents.
    return std::exchange(batches_, {});
}

}  // namespace plat
